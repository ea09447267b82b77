// Keeps a slider and an edit beside it in step: typing a number in the
// edit moves the slider there, moving the slider writes its position into
// the edit. The page hands the link its WM_HSCROLL and the edit's
// EN_CHANGE (a row of its command table).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "platform/types.h"

// What a text typed into the edit of a slider with the range low..high
// does: the slider goes to the number, kept within the range; a number
// above the range is also replaced in the edit by the top of the range,
// while one below it stays as typed (it is for the page to reject it).
struct TypedPosition {
  int position = 0;
  std::optional<std::string> replacement;
  friend bool operator==(const TypedPosition&, const TypedPosition&) = default;
};

// Nothing when the text is not a number (empty, "-", "12a"): the slider
// stays where it is.
std::optional<TypedPosition> FollowTypedText(std::string_view text, int low, int high);

class CSliderEditLink {
 public:
  void Attach(plat::Hwnd slider, plat::Hwnd edit);

  // WM_HSCROLL: a move of this slider is written into the edit. True when
  // the message was about this slider.
  bool OnScroll(const plat::Scroll& scroll);
  // The edit's EN_CHANGE: the slider follows the typed number.
  void OnEditChange();
  // Writes the slider's position into the edit (after the page set it).
  void ShowPosition();

 private:
  plat::Hwnd m_hSlider = nullptr;
  plat::Hwnd m_hEdit = nullptr;
  // The link is writing the edit: its change notice is the link's own.
  bool m_bWriting = false;
};
