#include "ui/extras/ext_ap_mac_table_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CExtAPMACTableDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CExtAPMACTableDlg::CExtAPMACTableDlg() : CPage(kTemplate, {}) {}
