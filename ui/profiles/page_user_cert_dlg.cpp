/*
 * Builds the user certificate sub-page from the shared cert_page pieces, with this page's heading.
 * The browse button is its only command. Browsing and showing a stored path both go through
 * cert_page with the user kind and share m_texts.
 */
#include "ui/profiles/page_user_cert_dlg.h"

#include "app/language_table.h"

namespace {

using P = CPageUserCertDlg;

const auto kControls = cert_page::Controls(P::IDC_HEADING, &g_Language.IDS_USE_USER_CERT);

const plat::DialogTemplate kTemplate{
    P::IDD, cert_page::kWidth, cert_page::kHeight, "", "Trebuchet MS", 8, WS_CHILD, kControls,
    WS_EX_CONTROLPARENT};

}  // namespace

const ui::Command<CPageUserCertDlg> CPageUserCertDlg::kCommands[] = {
    {cert_page::IDC_BROWSE, BN_CLICKED, &CPageUserCertDlg::OnBrowse},
};

CPageUserCertDlg::CPageUserCertDlg() : CPage(kTemplate, {kCommands}) {}

void CPageUserCertDlg::OnInitPage() { cert_page::SetFont(GetHwnd(), kControls, m_font); }

void CPageUserCertDlg::OnBrowse() { cert_page::Browse(GetHwnd(), cert_page::kUser, m_texts); }

// The WAPI page calls this with an empty path to clear the page.
void CPageUserCertDlg::ShowPath(const std::string& path) {
  cert_page::ShowStored(GetHwnd(), cert_page::kUser, path, m_texts);
}
