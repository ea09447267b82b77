// The delete-Block-Ack view: lower view 3. Tears down the Block Ack
// sessions with a peer chosen from the available ones: of one TID, or all
// of them (then the TID list is hidden).
// A frameless child of the configuration window's lower frame, 529 x 150
// dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CDeleteBlockAckDlg : public CPage<CDeleteBlockAckDlg> {
 public:
  enum {
    IDD = 177,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
    IDC_TID = 1373,
    IDC_PEERS = 1374,
    IDC_TID_LABEL = 1375,
    IDC_PEERS_TITLE = 1377,
  };

  CDeleteBlockAckDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
