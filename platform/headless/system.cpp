// HEADLESS BACKEND: no Windows headers, no operating-system services.
//
// Clocks, sleeping, threads, debug output, the program's path and
// arguments, language and desktop of the simulated machine.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/clock.h"
#include "platform/debug_output.h"
#include "platform/headless/kernel.h"
#include "platform/headless/kernel_objects.h"
#include "platform/headless/machine.h"
#include "platform/locale.h"
#include "platform/process.h"
#include "platform/thread.h"
#include "platform/window.h"

namespace headless {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls last. Trace for 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and
  // 4*146097+135080-719468 gives 0.
  y -= m <= 2;
  // The division is floored, so a negative year lands in the era before it rather than in era 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

constexpr std::int64_t kFileTimeOfUnixEpoch = 116444736000000000LL;

}  // namespace

std::int64_t UnixMillisecondsFromDate(int year, int month, int day, int hour, int minute,
                                      int second) {
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // Example: 1970-01-02 00:00:01 gives days 1, then (1*24+0)*60+0 = 1440 minutes, times 60000 plus
  // 1000 = 86401000. No field is range-checked.
  return ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL;
}

}  // namespace headless

namespace plat {

using headless::Kernel;
using headless::Machine;

LocalTime GetLocalTime() {
  const std::int64_t ms = Kernel::Get().Now();
  // Floor division keeps inDay in 0..86399999 for times before 1970. For example, ms -1 gives days
  // -1 and inDay 86399999, which is 23:59:59.999 of the day before. No time-zone offset is
  // applied.
  const std::int64_t days = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
  const std::int64_t inDay = ms - days * 86400000;
  // Civil date from days since 1970-01-01.
  const std::int64_t z = days + 719468;
  // The inverse of DaysFromCivil: eras of 146097 days counted from year 0, March 1, floored for
  // negative values.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so 10 and 11 are January and February; the year computed next
  // adds one for them.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  LocalTime t;
  t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  // days % 7 lies in -6..6, so adding 11 keeps the sum positive. Day 0 gives 4, so Sunday is 0,
  // and day -1 gives 10 % 7 = 3.
  t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  t.hour = static_cast<int>(inDay / 3600000);
  t.minute = static_cast<int>(inDay / 60000 % 60);
  t.second = static_cast<int>(inDay / 1000 % 60);
  t.milliseconds = static_cast<int>(inDay % 1000);
  return t;
}

std::uint64_t GetUtcFileTime() {
  // Now is taken as milliseconds, and each millisecond is 10000 ticks of 100 ns, added to the tick
  // count of the Unix epoch.
  return static_cast<std::uint64_t>(headless::kFileTimeOfUnixEpoch +
                                    Kernel::Get().Now() * 10000);
}

std::int64_t GetUnixTime() {
  const std::int64_t ms = Kernel::Get().Now();
  // Rounds toward negative infinity, so -1 ms gives -1 s, not 0.
  return ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
}

void BusyWaitPause() { Kernel::Get().PauseOneMillisecond(); }

void Sleep(std::uint32_t milliseconds) {
  Kernel& kernel = Kernel::Get();
  kernel.Current();
  auto lock = kernel.Acquire();
  // There is no object to wait for, so the thread blocks only until the deadline
  // Now()+milliseconds; Sleep(0) sets the deadline to the current time.
  kernel.BlockUntil(lock, nullptr, kernel.Now() + milliseconds);
}

KernelHandle StartThread(std::function<void()> body) {
  headless::ThreadRecord* record = Kernel::Get().StartThread(std::move(body), -1);
  return headless::NewThreadHandle(record);
}

void OutputDebugText(const char* text) {
  Machine& machine = Machine::Get();
  // Guarded by the machine's own debug mutex, not the kernel lock. A null text is recorded as an
  // empty line.
  std::lock_guard guard(machine.debugMutex);
  machine.debugLines.emplace_back(text ? text : "");
  if (machine.echoDebug) std::fputs(text ? text : "", stderr);
}

std::string GetModuleFileName() {
  auto lock = Kernel::Get().Acquire();
  return Machine::Get().modulePath;
}

std::string GetCommandArguments() {
  const int process = Kernel::Get().Current().processId;
  auto lock = Kernel::Get().Acquire();
  const auto& arguments = Machine::Get().processArguments;
  auto it = arguments.find(process);
  return it == arguments.end() ? std::string() : it->second;
}

bool RunProgram(const char* commandLine, int) {
  auto lock = Kernel::Get().Acquire();
  // Nothing is started: the command line is recorded for tests to read, and the call always
  // reports success.
  Machine::Get().programsRun.emplace_back(commandLine ? commandLine : "");
  return true;
}

bool OpenDocument(const char* path, const char*) {
  auto lock = Kernel::Get().Acquire();
  // Recorded as "open " followed by the path; the second argument is ignored.
  Machine::Get().programsRun.emplace_back(std::string("open ") + (path ? path : ""));
  return true;
}

std::uint16_t GetSystemDefaultLanguage() {
  auto lock = Kernel::Get().Acquire();
  return Machine::Get().languageId;
}

std::string GetSystemLanguageText() {
  char text[8];
  // Four lower-case hex digits, zero-padded, so 0x1a gives "001a". A 16-bit value needs at most
  // four digits plus the terminator, which fits the 8-byte buffer.
  std::snprintf(text, sizeof text, "%04x", GetSystemDefaultLanguage());
  return text;
}

Rect GetDesktopRect() {
  auto lock = Kernel::Get().Acquire();
  return Machine::Get().desktop;
}

}  // namespace plat

namespace plat {

void InitControls() {}

}  // namespace plat
