#include "ui/radio/page_advance_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageAdvanceDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageAdvanceDlg::CPageAdvanceDlg() : CPage(kTemplate, {}) {}
