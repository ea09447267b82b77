// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// What the default processing of several window classes shares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/win_constants.h"

namespace headless {

// Copies a text into a caller's buffer of `size` bytes (WM_GETTEXT).
plat::LResult CopyText(const std::string& text, plat::WParam size, plat::LParam buffer);

// Paints an owner-drawn control: its parent draws it in answer to
// WM_DRAWITEM, and what it drew becomes the control's display list. The
// item fills the client area unless `area` says where it is.
void PaintOwnerDrawn(plat::Hwnd hwnd, std::uint32_t type, std::uint32_t itemId, std::uint32_t state,
                     std::uintptr_t itemData, const plat::Rect* area = nullptr);

// The first item after `after` whose text is `text`, ignoring case,
// wrapping round; -1 when there is none.
int FindExact(const std::vector<std::string>& items, int after, const char* text);

// Queues a paint of a window that changed how it looks.
void Repaint(plat::Hwnd hwnd);

// What Edit::ShowBalloonTip sends with EM_SHOWBALLOONTIP here.
struct BalloonRecord {
  const char* title;
  const char* text;
  std::uint32_t icon;
};

}  // namespace headless
