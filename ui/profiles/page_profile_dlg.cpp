#include "ui/profiles/page_profile_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageProfileDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageProfileDlg::CPageProfileDlg() : CPage(kTemplate, {}) {}
