#include "ui/survey/ap_detail_info_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CAPDetailInfoDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CAPDetailInfoDlg::CAPDetailInfoDlg() : CPage(kTemplate, {}) {}
