// HEADLESS BACKEND: no Windows headers, no operating-system window services.
#include "platform/headless/edit_field.h"

#include <algorithm>

namespace headless {
namespace {

// Windows' default limit of what a user can type into an edit box.
constexpr int kDefaultLimit = 32767;

}  // namespace

// A textLimit of zero or less means no limit was set, so the field falls back to 32767 characters.
int Limit(const WindowNode& node) { return node.textLimit > 0 ? node.textLimit : kDefaultLimit; }

void ClampSelection(WindowNode& node) {
  const int length = static_cast<int>(node.text.size());
  // The start is clamped first so the end can be clamped against it. A reversed or out-of-range
  // selection collapses: with text length 3, start 5 and end 2 both become 3.
  node.selectionStart = std::clamp(node.selectionStart, 0, length);
  node.selectionEnd = std::clamp(node.selectionEnd, node.selectionStart, length);
}

bool ReplaceSelection(WindowNode& node, const std::string& text) {
  ClampSelection(node);
  const auto start = static_cast<std::size_t>(node.selectionStart);
  const auto selected = static_cast<std::size_t>(node.selectionEnd - node.selectionStart);
  const std::size_t kept = node.text.size() - selected;
  const auto limit = static_cast<std::size_t>(Limit(node));
  // Room is what the limit leaves once the selection is gone. For example, limit 10, text 9,
  // selection 2 gives kept 7 and room 3, so typing "abcd" inserts only "abc". A text already at or
  // over the limit gets no room.
  const std::size_t room = kept >= limit ? 0 : limit - kept;
  const std::string fitting = text.substr(0, room);
  node.text.replace(start, selected, fitting);
  // The caret ends just after the inserted text with an empty selection.
  node.selectionStart = node.selectionEnd = static_cast<int>(start + fitting.size());
  return fitting.size() == text.size();
}

Typed TypeIntoField(WindowNode& node, std::uint32_t character) {
  // Backspace removes the selection if there is one, otherwise the character before the caret. At
  // position 0 with no selection it does nothing.
  if (character == VK_BACK) {
    ClampSelection(node);
    if (node.selectionStart == node.selectionEnd) {
      if (node.selectionStart == 0) return Typed::Nothing;
      --node.selectionStart;
    }
    node.text.erase(static_cast<std::size_t>(node.selectionStart),
                    static_cast<std::size_t>(node.selectionEnd - node.selectionStart));
    node.selectionEnd = node.selectionStart;
    return Typed::Changed;
  }
  if (character < 0x20 || character > 0xFF) return Typed::Nothing;
  // With no room the selection is still removed, and Full is returned.
  return ReplaceSelection(node, std::string(1, static_cast<char>(character))) ? Typed::Changed
                                                                               : Typed::Full;
}

}  // namespace headless
