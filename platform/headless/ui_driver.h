// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// The UI driver over a simulated machine that a test already has, for tests
// that also read what only the Harness knows (display lists, messages
// received). The driver answers modal things through the Harness's modal
// idle hook, so the test leaves that hook to it.
#pragma once

#include <memory>

#include "platform/headless/harness.h"
#include "platform/ui_driver.h"

namespace headless {

std::unique_ptr<plat::UiDriver> MakeUiDriver(Harness& machine);

}  // namespace headless
