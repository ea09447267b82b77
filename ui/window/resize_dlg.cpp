#include "ui/window/resize_dlg.h"

#include "agent/agent_globals.h"
#include "platform/painter.h"

CResizeDlg::CResizeDlg(const plat::DialogTemplate& tpl) : plat::Dialog(tpl) {}

bool CResizeDlg::CreatePage(plat::Hwnd parent) {
  if (plat::GetDesktopRect().Height() < kSmallDesktopHeight) {
    SetTemplateFont(kSmallFontFace, kSmallFontPoints);
  }
  return Create(parent);
}

void CResizeDlg::SetRefreshTimer(std::uintptr_t id, std::uint32_t periodMs) {
  m_nRefreshTimer = id;
  m_nRefreshPeriod = periodMs;
}

bool CResizeDlg::OnInitDialog() {
  LoadingScope loading(*this);
  OnInitPage();
  return true;
}

bool CResizeDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // Enter and Escape never end a page.
  if (id == IDOK || id == IDCANCEL) return true;
  // A notification from a control while the page puts its values in is not
  // the user's doing.
  if (IsLoading()) return true;
  const bool changes = code == BN_CLICKED || code == EN_CHANGE || code == CBN_SELCHANGE;
  if (control && changes && HoldsValue(id)) m_bChanged = true;
  return RunCommand(id, code);
}

bool CResizeDlg::OnPaint() {
  plat::PaintScope paint(GetHwnd());
  const plat::Rect& client = paint.Client();
  paint.painter().EtchedEdge({client.left, client.top, client.right, client.top + 2},
                             plat::edge::kTop);
  return true;
}

bool CResizeDlg::OnLButtonDown(plat::Point at) {
  if (!G_bHideTabIcon) return false;
  // Without a caption the user moves the window by dragging any page: the
  // press goes to the top-level window as a press on its caption.
  plat::Hwnd root = GetHwnd();
  while (plat::GetStyle(root) & WS_CHILD) root = plat::GetParent(root);
  const plat::Point screen = plat::ClientToScreen(GetHwnd(), at);
  plat::SendMessage(root, WM_NCLBUTTONDOWN, static_cast<plat::WParam>(HTCAPTION),
                    plat::MakeLParam(screen.x, screen.y));
  return true;
}

void CResizeDlg::OnShowWindow(bool show) {
  if (m_nRefreshPeriod) {
    if (show) {
      plat::SetTimer(GetHwnd(), m_nRefreshTimer, m_nRefreshPeriod);
    } else {
      plat::KillTimer(GetHwnd(), m_nRefreshTimer);
    }
  }
  if (show) {
    OnShown();
  } else {
    OnHidden();
  }
}

void CResizeDlg::OnTimer(std::uintptr_t id) {
  if (m_nRefreshPeriod && id == m_nRefreshTimer) {
    OnRefresh();
  } else {
    OnPageTimer(id);
  }
}

std::optional<plat::LResult> CResizeDlg::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                  plat::LParam lParam) {
  if (msg == MSG_LIST_CELL && lParam) {
    OnListCell(static_cast<int>(wParam), *reinterpret_cast<ui::ListCell*>(lParam));
    return 0;
  }
  return plat::Dialog::OnMessage(msg, wParam, lParam);
}
