#include "ui/profiles/peap_setting_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPeapSettingDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPeapSettingDlg::CPeapSettingDlg() : CPage(kTemplate, {}) {}
