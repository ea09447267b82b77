/*
 * Builds the AS certificate sub-tab from the shared certificate-page controls under its own
 * heading. Browse and ShowPath both go through the shared certificate routines with the authority
 * kind and write into m_texts, so Path and Texts report the latest browse or stored path.
 */
#include "ui/profiles/page_as_cert_dlg.h"

#include "app/language_table.h"

namespace {

using P = CPageASCertDlg;

const auto kControls = cert_page::Controls(P::IDC_HEADING, &g_Language.IDS_USE_AS_CERT);

const plat::DialogTemplate kTemplate{
    P::IDD, cert_page::kWidth, cert_page::kHeight, "", "Trebuchet MS", 8, WS_CHILD, kControls,
    WS_EX_CONTROLPARENT};

}  // namespace

const ui::Command<CPageASCertDlg> CPageASCertDlg::kCommands[] = {
    {cert_page::IDC_BROWSE, BN_CLICKED, &CPageASCertDlg::OnBrowse},
};

CPageASCertDlg::CPageASCertDlg() : CPage(kTemplate, {kCommands}) {}

void CPageASCertDlg::OnInitPage() { cert_page::SetFont(GetHwnd(), kControls, m_font); }

void CPageASCertDlg::OnBrowse() { cert_page::Browse(GetHwnd(), cert_page::kAuthority, m_texts); }

void CPageASCertDlg::ShowPath(const std::string& path) {
  cert_page::ShowStored(GetHwnd(), cert_page::kAuthority, path, m_texts);
}
