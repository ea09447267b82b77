// Clocks. On the headless backend every one of them reads the one virtual
// clock that tests move.
#pragma once

#include <cstdint>

namespace plat {

// Local wall time, with the fields of SYSTEMTIME.
struct LocalTime {
  int year = 0;
  int month = 0;
  int dayOfWeek = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int milliseconds = 0;
};

LocalTime GetLocalTime();

// UTC as a FILETIME: 100-nanosecond intervals since 1601-01-01.
std::uint64_t GetUtcFileTime();

// Seconds since 1970-01-01 UTC.
std::int64_t GetUnixTime();

// Called on every turn of a busy wait. The headless backend moves its
// clock one millisecond forward, so that a busy wait ends there too.
void BusyWaitPause();

}  // namespace plat
