// The authentication status lines: 200 lines of 256 bytes that the agent
// and its worker threads write while a connection authenticates, and that
// the authentication status view shows. A writer copies its text into the
// line at the writer index, posts the line's slot to the view and moves the
// index on, back to 0 after the last line. Lines are written only while
// the view exists. Any thread may write; one lock keeps the store whole.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/types.h"

class AuthStatusLines {
 public:
  static constexpr std::size_t kLines = 200;
  static constexpr std::size_t kLineBytes = 256;

  // The view that shows the lines; null when there is none.
  void AttachView(plat::Hwnd view);
  void DetachView(plat::Hwnd view);

  // Adds a line (cut to 255 bytes). Returns false when no view exists.
  bool Add(std::string_view text);
  // Posts the line at the writer index again, without new text.
  bool RepostCurrent();
  // Adds a last line and starts the next run at line 0.
  bool Finish(std::string_view text);
  // Starts over at line 0 (the view clears its list).
  void Reset();

  std::string Line(std::size_t slot) const;
  std::size_t WriterIndex() const;

 private:
  bool ViewExists() const;
  void PostLocked(std::size_t slot) const;

  mutable std::mutex mutex_;
  plat::Hwnd view_ = nullptr;
  std::size_t index_ = 0;
  char lines_[kLines][kLineBytes] = {};
};

extern AuthStatusLines g_AuthStatusLines;

// Back to the start of a process: no view, every line empty, line 0 next.
void ResetAuthStatusLines();
