#include "ui/profiles/authen_status_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CAuthenStatusDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CAuthenStatusDlg::CAuthenStatusDlg() : CPage(kTemplate, {}) {}
