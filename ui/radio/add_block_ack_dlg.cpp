#include "ui/radio/add_block_ack_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CAddBlockAckDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CAddBlockAckDlg::CAddBlockAckDlg() : CPage(kTemplate, {}) {}
