// The authentication status lines: 200 lines of 256 bytes that the agent
// and its worker threads write while a connection authenticates, and that
// the authentication status view shows. A writer copies its text into the
// line at the writer index, posts the line's slot to the view and moves the
// index on, back to 0 after the last line. Lines are written only while
// the view exists. Any thread may write; one lock keeps the store whole.
// Each post also leaves the view its own copy of the line, taken in the
// order posted, so a writer that runs ahead of the view by more than the
// store holds loses nothing; copies the view has not taken are bounded.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

class AuthStatusLines {
 public:
  static constexpr std::size_t kLines = 200;
  static constexpr std::size_t kLineBytes = 256;
  // Copies kept for the view at most; beyond, the oldest go.
  static constexpr std::size_t kMaxPosted = 1000;

  // The view that shows the lines; null when there is none.
  void AttachView(plat::Hwnd view);
  void DetachView(plat::Hwnd view);

  // Adds a line (cut to 255 bytes). Returns false when no view exists.
  bool Add(std::string_view text);
  // Posts the line at the writer index again, without new text.
  bool RepostCurrent();
  // Adds a last line and starts the next run at line 0.
  bool Finish(std::string_view text);
  // Starts over at line 0 (the view clears its list); copies not yet
  // taken are dropped.
  void Reset();
  // The view's copy of the oldest posted line it has not taken; none when
  // every copy was taken (or dropped).
  std::optional<std::string> TakePosted();

  std::string Line(std::size_t slot) const;
  std::size_t WriterIndex() const;

 private:
  bool ViewExists() const;
  void PostLocked(std::size_t slot);

  mutable std::mutex mutex_;
  plat::Hwnd view_ = nullptr;
  std::size_t index_ = 0;
  char lines_[kLines][kLineBytes] = {};
  std::deque<std::string> posted_;
};

extern AuthStatusLines g_AuthStatusLines;

// Back to the start of a process: no view, every line empty, line 0 next.
void ResetAuthStatusLines();
