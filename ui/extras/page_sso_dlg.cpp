#include "ui/extras/page_sso_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageSSODlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageSSODlg::CPageSSODlg() : CPage(kTemplate, {}) {}
