// The host the tests give the substitute driver library: the headless
// machine's clock, threads, events and message queues, so that the
// library's own schedule runs on the virtual clock.
#pragma once

#include "dazedud/control.h"

namespace qe::test {

QEDZ_HOST HeadlessDazedudHost();

}  // namespace qe::test
