#include "ui/survey/hidden_ssid_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CHiddenSsidDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CHiddenSsidDlg::CHiddenSsidDlg() : CPage(kTemplate, {}) {}
