#include "ui/extras/page_about_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageAboutDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageAboutDlg::CPageAboutDlg() : CPage(kTemplate, {}) {}
