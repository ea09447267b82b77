/*
 * Waits by polling the local time of day.
 */
#include "app/delay_time.h"

#include "platform/clock.h"

namespace {

std::uint32_t MillisecondOfDay(const plat::LocalTime& t) {
  return static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 1000 +
                                    t.milliseconds);
}

}  // namespace

void DelayTime(std::uint32_t milliseconds) {
  // Unsigned subtraction: after midnight the difference wraps to a huge value and ends the loop;
  // start 1000 with 50 ends at 1051.
  const std::uint32_t start = MillisecondOfDay(plat::GetLocalTime());
  while (MillisecondOfDay(plat::GetLocalTime()) - start <= milliseconds) plat::BusyWaitPause();
}
