#include "ui/survey/link_status_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CLinkStatusDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CLinkStatusDlg::CLinkStatusDlg() : CPage(kTemplate, {}) {}
