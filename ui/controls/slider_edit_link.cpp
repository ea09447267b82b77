/*
 * Implements the rule for typed text and the link that applies it. OnEditChange parses the edit
 * with FollowTypedText and moves the slider; OnScroll and ShowPosition write the slider's position
 * back. m_bWriting is set around each write to the edit, so OnEditChange ignores the change notice
 * those writes raise instead of parsing the link's own text again.
 */
#include "ui/controls/slider_edit_link.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "platform/controls/edit.h"
#include "platform/controls/trackbar.h"

std::optional<TypedPosition> FollowTypedText(std::string_view text, int low, int high) {
  long long value = 0;
  const char* last = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), last, value);
  // from_chars takes a leading minus but no plus or spaces, and stop != last rejects trailing
  // characters, so "12a" and "-" give nothing.
  if (text.empty() || stop != last) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // An overflowing number still parsed fully and is saturated by sign: "99999999999999999999" in
    // range 0..100 becomes 100 and is replaced in the edit.
    value = text.front() == '-' ? std::numeric_limits<long long>::min()
                                : std::numeric_limits<long long>::max();
  }
  if (value > high) return TypedPosition{high, std::to_string(high)};
  // A value below the range moves the slider to low but keeps the text: "-5" in 0..100 gives
  // position 0 and no replacement.
  return TypedPosition{static_cast<int>(std::max<long long>(value, low)), std::nullopt};
}

void CSliderEditLink::Attach(plat::Hwnd slider, plat::Hwnd edit) {
  m_hSlider = slider;
  m_hEdit = edit;
}

bool CSliderEditLink::OnScroll(const plat::Scroll& scroll) {
  if (!m_hSlider || scroll.control != m_hSlider) return false;
  ShowPosition();
  return true;
}

void CSliderEditLink::OnEditChange() {
  if (m_bWriting || !m_hEdit) return;
  const plat::Trackbar slider(m_hSlider);
  const auto typed =
      FollowTypedText(plat::GetWindowText(m_hEdit), slider.GetRangeMin(), slider.GetRangeMax());
  if (!typed) return;
  slider.SetPos(typed->position);
  if (typed->replacement) {
    m_bWriting = true;
    plat::SetWindowText(m_hEdit, typed->replacement->c_str());
    m_bWriting = false;
    // Typing goes on after the number, not before it.
    const int length = static_cast<int>(typed->replacement->size());
    plat::Edit(m_hEdit).SetSel(length, length);
  }
}

void CSliderEditLink::ShowPosition() {
  const std::string text = std::to_string(plat::Trackbar(m_hSlider).GetPos());
  // Equal text is left alone, so the edit is not rewritten when nothing changed.
  if (plat::GetWindowText(m_hEdit) == text) return;
  m_bWriting = true;
  plat::SetWindowText(m_hEdit, text.c_str());
  m_bWriting = false;
}
