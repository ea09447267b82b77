#include "ui/controls/menu_button.h"

#include <utility>

#include "platform/messages.h"
#include "platform/painter.h"

namespace {

// The drop-down arrow: a triangle this wide, and the room it takes at the
// right of the button.
constexpr int kArrowWidth = 7;
constexpr int kArrowColumn = 16;
constexpr int kTextIndent = 6;

// Ends the wait for the click that closed the menu: input comes before
// timers, so that click, if there was one, has arrived by then.
constexpr std::uintptr_t kPressTimer = 1;

// The raised (or, pressed, sunken) edge of a push button.
void DrawButtonEdge(plat::Painter& painter, const plat::Rect& r, bool pressed) {
  if (pressed) {
    painter.Frame(r, plat::SystemColor(COLOR_3DDKSHADOW));
    painter.Frame(r.Inflate(-1, -1), plat::SystemColor(COLOR_BTNSHADOW));
    return;
  }
  const plat::ColorRef light = plat::SystemColor(COLOR_BTNHIGHLIGHT);
  const plat::ColorRef dark = plat::SystemColor(COLOR_3DDKSHADOW);
  const plat::ColorRef shadow = plat::SystemColor(COLOR_BTNSHADOW);
  painter.Line({r.left, r.bottom - 1}, {r.left, r.top}, light);
  painter.Line({r.left, r.top}, {r.right - 1, r.top}, light);
  painter.Line({r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, dark);
  painter.Line({r.left, r.bottom - 1}, {r.right, r.bottom - 1}, dark);
  painter.Line({r.right - 2, r.top + 1}, {r.right - 2, r.bottom - 2}, shadow);
  painter.Line({r.left + 1, r.bottom - 2}, {r.right - 1, r.bottom - 2}, shadow);
}

// A triangle pointing down, its top edge centred at `top`.
void DrawArrow(plat::Painter& painter, plat::Point top, plat::ColorRef colour) {
  for (int row = 0; row <= kArrowWidth / 2; ++row) {
    const int half = kArrowWidth / 2 - row;
    painter.Line({top.x - half, top.y + row}, {top.x + half + 1, top.y + row}, colour);
  }
}

}  // namespace

void CMenuButton::SetMenu(std::span<const plat::MenuItem> items) {
  bitmapMenu_.reset();
  plainMenu_ = plat::Menu(items);
  choice_ = 0;
}

void CMenuButton::SetMenu(std::unique_ptr<CBitmapMenu> menu) {
  bitmapMenu_ = std::move(menu);
  plainMenu_ = plat::Menu();
  choice_ = 0;
}

plat::Menu& CMenuButton::Menu() { return bitmapMenu_ ? bitmapMenu_->Menu() : plainMenu_; }

const plat::Menu& CMenuButton::Menu() const {
  return bitmapMenu_ ? bitmapMenu_->Menu() : plainMenu_;
}

bool CMenuButton::SetChoice(int command) {
  const auto item = command ? Menu().ItemOf(command) : std::nullopt;
  if (!item || (item->flags & MF_POPUP)) return false;
  choice_ = command;
  plat::SetWindowText(GetHwnd(), item->text.c_str());
  return true;
}

int CMenuButton::ChoicePosition() const {
  if (!choice_) return -1;
  const plat::Menu& menu = Menu();
  for (int position = 0; position < menu.ItemCount(); ++position) {
    const auto item = menu.ItemAt(position);
    if (item && !item->Separator() && item->command == choice_) return position;
  }
  return -1;
}

void CMenuButton::Open() {
  if (open_ || !Menu().Valid()) return;
  const plat::Hwnd self = GetHwnd();
  plat::SetFocus(self);
  if (requestMessage_) {
    plat::SendMessage(Parent(), requestMessage_, static_cast<plat::WParam>(Id()),
                      reinterpret_cast<plat::LParam>(self));
  }
  open_ = true;
  plat::InvalidateWindow(self, false);
  plat::UpdateWindow(self);
  const plat::Point below = plat::ClientToScreen(self, {0, plat::GetClientRect(self).bottom});
  const int command = bitmapMenu_ ? bitmapMenu_->Track(*this, below)
                                  : plainMenu_.Track(self, below, TPM_LEFTALIGN | TPM_RETURNCMD);
  // The page may have closed while the menu was up, and the button with it.
  if (!plat::IsWindow(self)) return;
  open_ = false;
  plat::InvalidateWindow(self, false);
  if (!SetChoice(command)) {
    if (plat::GetWindowRect(self).Contains(plat::GetCursorPos())) {
      ignorePress_ = true;
      plat::SetTimer(self, kPressTimer, USER_TIMER_MINIMUM);
    }
    return;
  }
  // As a menu tells its owner; the button's window as the sender.
  plat::SendMessage(Parent(), WM_COMMAND, plat::MakeWParam(static_cast<unsigned>(command), 0),
                    reinterpret_cast<plat::LParam>(self));
}

void CMenuButton::OnTimer(std::uintptr_t id) {
  if (id != kPressTimer) return;
  plat::KillTimer(GetHwnd(), kPressTimer);
  ignorePress_ = false;
}

bool CMenuButton::OnLButtonDown(plat::Point) {
  if (ignorePress_) {
    OnTimer(kPressTimer);
    return true;
  }
  Open();
  return true;
}

bool CMenuButton::OnLButtonDblClk(plat::Point at) { return OnLButtonDown(at); }

bool CMenuButton::OnKeyDown(std::uint32_t key) {
  if (key != VK_SPACE) return false;
  // Opens once the key's character has gone by, so that the menu does not
  // take it for the first letter of an item.
  plat::PostMessage(GetHwnd(), BM_CLICK, 0, 0);
  return true;
}

std::optional<plat::LResult> CMenuButton::OnMessage(std::uint32_t msg, plat::WParam, plat::LParam) {
  if (msg != BM_CLICK) return std::nullopt;
  Open();
  return 0;
}

bool CMenuButton::OnReflectedDrawItem(plat::DrawItem& item) {
  plat::Painter& painter = item.painter();
  const plat::Rect bounds = item.Bounds();
  const bool pressed = item.Selected() || open_;
  painter.Fill(bounds, plat::SystemColor(COLOR_BTNFACE));
  DrawButtonEdge(painter, bounds, pressed);

  // Pressed, the face's contents move down and right by a pixel.
  const int shift = pressed ? 1 : 0;
  const plat::Rect face = bounds.Inflate(-2, -2).Offset(shift, shift);
  const plat::ColorRef ink = plat::SystemColor(item.Disabled() ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
  const plat::Rect textArea{face.left + kTextIndent, face.top, face.right - kArrowColumn,
                            face.bottom};
  painter.Text(textArea, plat::GetWindowText(GetHwnd()), nullptr, ink,
               plat::text_format::kLeft | plat::text_format::kVCenter |
                   plat::text_format::kSingleLine | plat::text_format::kEndEllipsis);
  DrawArrow(painter,
            {face.right - kArrowColumn / 2, face.top + (face.Height() - kArrowWidth / 2) / 2}, ink);
  if (item.Focused() && !open_) painter.FocusRect(bounds.Inflate(-3, -3));
  return true;
}
