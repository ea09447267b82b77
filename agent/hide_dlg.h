// The agent: the hidden main window of the process. It binds the driver
// library, keeps the adapter connected, owns the tray icon and opens the
// configuration window on demand.
#pragma once

#include <cstdint>

#include "platform/dialog.h"
#include "ui/window/message_box_dlg.h"

class CHideDlg : public plat::Dialog {
 public:
  static constexpr int IDD = 103;

  CHideDlg();
  ~CHideDlg() override;

  // Open the configuration window once the adapter is initialised.
  bool bShowUIAtStart = true;
  // True while the agent runs a modal step of its own: timers and tray
  // clicks stand still meanwhile.
  bool m_bDialogRunning = false;
  // The program's message dialog.
  CMessageBoxDlg m_dlgMessage;

  // Stops every agent timer with an id from 0 to 16.
  bool KillAllTimer();

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  void OnTimer(std::uintptr_t id) override;
  void OnPaint() override;
  void OnDestroy() override;

 private:
  void OnTrayLaunch();
  void OnTrayExit();
  void CloseHelpWindows();
};

// The agent, once its start-up has bound the driver library.
extern CHideDlg* g_pHideDlg;
