// The calling thread's message loop. Modal dialogs, message boxes and modal
// loops on existing windows all run through it, so timers, posted messages
// and messages sent from other threads keep arriving inside every nested
// loop.
#pragma once

#include <functional>

namespace plat {

// Dispatches the calling thread's messages until `done` returns true. `done`
// is checked before waiting and after every dispatched message.
void RunMessageLoop(const std::function<bool()>& done);

}  // namespace plat
