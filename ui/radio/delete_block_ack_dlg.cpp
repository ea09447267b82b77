/*
 * Describes a frameless 529 x 150 child dialog with no controls, and constructs the view's page
 * from kTemplate.
 */
#include "ui/radio/delete_block_ack_dlg.h"

namespace {

const plat::DialogTemplate kTemplate{
    CDeleteBlockAckDlg::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, {}, WS_EX_CONTROLPARENT};

}  // namespace

CDeleteBlockAckDlg::CDeleteBlockAckDlg() : CPage(kTemplate, {}) {}
