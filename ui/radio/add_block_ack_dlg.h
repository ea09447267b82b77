// The add-Block-Ack view: lower view 2. Sets up an immediate Block Ack
// session with a peer chosen from the available ones, for a TID and with a
// limit on the Block Ack window.
// A frameless child of the configuration window's lower frame, 529 x 150
// dialog units.
#pragma once

#include "ui/window/resize_dlg.h"

class CAddBlockAckDlg : public CPage<CAddBlockAckDlg> {
 public:
  enum {
    IDD = 175,
    IDC_WINDOW_SIZE = 1245,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
    IDC_TID = 1373,
    IDC_PEERS = 1374,
    IDC_TID_LABEL = 1375,
    IDC_WINDOW_SIZE_LABEL = 1376,
    IDC_PEERS_TITLE = 1377,
  };

  CAddBlockAckDlg();

 private:
  static const plat::ControlTemplate kControls[];
  static const plat::DialogTemplate kTemplate;

  void OnInitPage() override;
};
