#include "ui/survey/page_statistics_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CPageStatisticsDlg::IDD, 529, 130, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CPageStatisticsDlg::CPageStatisticsDlg() : CPage(kTemplate, {}) {}
