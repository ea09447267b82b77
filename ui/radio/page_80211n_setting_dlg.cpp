#include "ui/radio/page_80211n_setting_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPage80211nSettingDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPage80211nSettingDlg::CPage80211nSettingDlg() : CPage(kTemplate, {}) {}
