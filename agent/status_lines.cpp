/*
 * Keeps the authentication status lines in a ring of kLines fixed slots, guarded by mutex_. Add
 * copies the text into the slot at index_, queues a copy in posted_, posts WM_AUTH_STATUS_LINE
 * with the slot number to the attached view, then advances; with no live view nothing is stored.
 * Finish adds its line and rewinds to slot 0. TakePosted hands out the queued copies oldest first.
 */
#include "agent/status_lines.h"

#include <algorithm>
#include <cstring>

#include "agent/agent_messages.h"
#include "app/renew.h"
#include "platform/window.h"

AuthStatusLines g_AuthStatusLines;

void AuthStatusLines::AttachView(plat::Hwnd view) {
  std::lock_guard<std::mutex> lock(mutex_);
  view_ = view;
}

void AuthStatusLines::DetachView(plat::Hwnd view) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Only the currently attached view is cleared, so detaching an older window cannot drop a newer
  // one.
  if (view_ == view) view_ = nullptr;
}

// Called only with mutex_ held.
bool AuthStatusLines::ViewExists() const { return view_ && plat::IsWindow(view_); }

void AuthStatusLines::PostLocked(std::size_t slot) {
  posted_.emplace_back(lines_[slot], strnlen(lines_[slot], kLineBytes));
  // posted_ keeps at most kMaxPosted copies, dropping the oldest.
  if (posted_.size() > kMaxPosted) posted_.pop_front();
  plat::PostMessage(view_, WM_AUTH_STATUS_LINE, slot, 0);
}

bool AuthStatusLines::Add(std::string_view text) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ViewExists()) return false;
  char* line = lines_[index_];
  const std::size_t length = std::min(text.size(), kLineBytes - 1);
  std::memcpy(line, text.data(), length);
  line[length] = '\0';
  PostLocked(index_);
  // After the last slot the index wraps to 0, and that slot is overwritten next.
  index_ = (index_ + 1) % kLines;
  return true;
}

bool AuthStatusLines::RepostCurrent() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ViewExists()) return false;
  // Reposts the slot the next Add will write, without advancing index_.
  PostLocked(index_);
  return true;
}

bool AuthStatusLines::Finish(std::string_view text) {
  const bool added = Add(text);
  std::lock_guard<std::mutex> lock(mutex_);
  if (added) index_ = 0;
  return added;
}

void AuthStatusLines::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  index_ = 0;
  posted_.clear();
}

std::optional<std::string> AuthStatusLines::TakePosted() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (posted_.empty()) return std::nullopt;
  std::string line = std::move(posted_.front());
  posted_.pop_front();
  return line;
}

std::string AuthStatusLines::Line(std::size_t slot) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (slot >= kLines) return {};
  return std::string(lines_[slot], strnlen(lines_[slot], kLineBytes));
}

std::size_t AuthStatusLines::WriterIndex() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return index_;
}

void ResetAuthStatusLines() { Renew(g_AuthStatusLines); }
