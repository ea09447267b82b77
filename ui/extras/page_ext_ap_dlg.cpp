#include "ui/extras/page_ext_ap_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageExtAPDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageExtAPDlg::CPageExtAPDlg() : CPage(kTemplate, {}) {}
