#include "ui/radio/page_wmm_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageWMMDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageWMMDlg::CPageWMMDlg() : CPage(kTemplate, {}) {}
