// The authentication status view: lower view 8.
// A frameless child of the configuration window's lower frame, 529 x 150 dialog units: a
// heading, the adapter and profile lines, the time-stamped list of status lines and a centred
// Cancel (the template's OK stays hidden).
// The agent's status lines (agent/status_lines.h) post the slot of each new line; the view
// takes its own copy of each posted line, in order, and lists it with the local time. The line
// "OK" ends the run: the window returns to view 0 when this view is shown. The list
// keeps the newest kMaxRows lines. Cancel stops the authentication and drops the association.
#pragma once

#include <deque>
#include <string>

#include "agent/ports/auth_status_view_port.h"
#include "ui/window/resize_dlg.h"

class CAuthenStatusDlg : public CPage<CAuthenStatusDlg>, public AuthStatusViewPort {
 public:
  enum {
    IDD = 432,
    IDC_HEADING = 1498,
    IDC_CARD = 1027,
    IDC_PROFILE = 1499,
    IDC_STATUS_LIST = 1497,
    IDC_OK = 1331,
    IDC_CANCEL = 1372,
  };
  static constexpr std::size_t kMaxRows = 1000;

  CAuthenStatusDlg();

  plat::Hwnd GetHwnd() const override { return plat::Dialog::GetHwnd(); }

  // Lists `text` with the local time; an empty text as "NULL STRING".
  void AddStatusLine(const std::string& text);
  // Empties the list and starts the store over.
  void ResetStatusList();

 private:
  struct Row {
    std::string time;
    std::string text;
  };
  static const ui::Command<CAuthenStatusDlg> kCommands[];

  void OnInitPage() override;
  void OnRefresh() override;
  void OnListCell(int id, ui::ListCell& cell) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;
  void OnStatusLine(plat::WParam slot);
  void OnCancel();
  // Reads the adapter and the active profile into the labels.
  void UpdateLabels() const;

  std::deque<Row> m_rows;
};
