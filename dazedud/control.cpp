// The control interface (control.h).
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "dazedud/call_log.h"
#include "dazedud/control.h"
#include "dazedud/exports.h"
#include "dazedud/host.h"
#include "dazedud/simulator.h"

namespace {

// Copies at most size - 1 bytes of the message and always terminates it when size > 0. For
// example, a 19-character message with size 8 copies 7 bytes and writes NUL at out[7]. A null out
// or a size of 0 writes nothing. The result depends only on loaded.
std::int32_t Report(bool loaded, const std::string& error, char* out, std::uint32_t size) {
  if (out && size > 0) {
    const std::size_t copied = error.size() < size ? error.size() : size - 1;
    std::memcpy(out, error.data(), copied);
    out[copied] = '\0';
  }
  return loaded ? QEDZ_OK : QEDZ_FAILED;
}

}  // namespace

extern "C" QE_EXPORT std::int32_t QEDZ_SetHost(const QEDZ_HOST* host) {
  dz::Host::Replace(host);
  return QEDZ_OK;
}

// A null text fails before the simulator's lock is taken. On success, problem stays empty, so
// error receives an empty string.
extern "C" QE_EXPORT std::int32_t QEDZ_LoadScenario(const char* text, char* error,
                                                    std::uint32_t errorSize) {
  std::string problem;
  if (!text) return Report(false, "no scenario text", error, errorSize);
  dz::Simulator& sim = dz::Simulator::Get();
  auto lock = sim.Acquire();
  const bool loaded = sim.LoadScenario(text, problem);
  return Report(loaded, problem, error, errorSize);
}

extern "C" QE_EXPORT std::int32_t QEDZ_LoadScenarioFile(const char* path, char* error,
                                                        std::uint32_t errorSize) {
  // A null path opens "", which fails, and the message then reads "cannot read (null)".
  std::ifstream file(path ? path : "", std::ios::binary);
  if (!file) return Report(false, std::string("cannot read ") + (path ? path : "(null)"), error, errorSize);
  // The file is read whole in binary. Passing it on through c_str means an embedded NUL ends the
  // scenario there.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return QEDZ_LoadScenario(text.c_str(), error, errorSize);
}

extern "C" QE_EXPORT void QEDZ_AdvanceClock(std::uint32_t milliseconds) {
  dz::Host::Get().AdvanceClock(milliseconds);
}

extern "C" QE_EXPORT std::uint32_t QEDZ_ReadCallLog(char* buffer, std::uint32_t size) {
  const std::string text = dz::CallLog::Get().Text();
  if (buffer && size > 0) {
    const std::size_t copied = text.size() < size ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
  }
  // Returns the full size even when the buffer was too small or null, so a caller can ask with
  // size 0 first and then call again.
  return static_cast<std::uint32_t>(text.size() + 1);
}

extern "C" QE_EXPORT void QEDZ_ClearCallLog() { dz::CallLog::Get().Clear(); }
