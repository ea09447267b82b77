#include "ui/extras/page_ccx_config_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageCCXConfigDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageCCXConfigDlg::CPageCCXConfigDlg() : CPage(kTemplate, {}) {}
