#include "ui/profiles/page_as_cert_dlg.h"

#include "app/language_table.h"

namespace {

using P = CPageASCertDlg;

const auto kControls = cert_page::Controls(P::IDC_HEADING, &g_Language.IDS_USE_AS_CERT);

const plat::DialogTemplate kTemplate{
    P::IDD, cert_page::kWidth, cert_page::kHeight, "", "Trebuchet MS", 8, WS_CHILD, kControls,
    WS_EX_CONTROLPARENT};

}  // namespace

CPageASCertDlg::CPageASCertDlg() : CPage(kTemplate, {}) {}
