// The intake of the driver library's events. The library calls
// qsCallBackFunc on a thread of its own; the callback logs the event and
// hands it to the agent's window thread, which acts on it (the agent's
// state and the configuration window belong to that thread). The two
// requests that need an answer, a new password and a PAC file, wait for the
// window thread's answer, for a bounded time.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/types.h"

// Event codes (the low byte of the callback's code).
enum LibraryEventCode : std::uint32_t {
  QS_CBS_FAST_SAVE_PAC = 2,
  QS_CBS_CHANGE_PASSWORD_SUCCESS = 3,
  QS_CBS_AU_STATUS_LINK_DOWN = 4,
  QS_CBS_AU_STATUS_START = 5,
  QS_CBS_AU_STATUS_LINK_UP = 6,
  QS_CBS_AU_STATUS_AUTHENTICATING = 7,
  QS_CBS_AU_STATUS_AUTHENTICATED = 14,
  QS_CBS_AU_STATUS_FAST_PROVISIONING_SUCCESS = 15,
  QS_CBS_AU_STATUS_CLIENT_IDENTITY_REJECTED = 16,
  QS_CBS_AU_STATUS_AUTH_TIMEOUT = 17,
  QS_CBS_CHANGE_PASSWORD_REQUEST = 20,
  QS_CBS_FAST_PAC_AID_INFO = 21,
  QS_CBS_FAST_INVALID_PAC_OPAQUE = 22,
  QS_CBS_FAST_LOAD_PAC = 23,
  QS_CCX_DIAG_PROFILE = 25,
  QS_CCX_AIRONET_MSG_STR = 26,
  QS_CBS_AU_STATUS_MEDIA_CONNECT = 29,
  QS_CBS_AU_STATUS_MEDIA_DISCONNECT = 30,
  QS_CBS_ICV_ERROR = 31,
  QS_CBS_PORT_SECURED = 32,
};

// The callback the agent registers with the adapter selection.
void qsCallBackFunc(std::uint32_t nCode, void* pData, char* pReply);

// One event of the library, with a copy of its data.
struct LibraryEvent {
  std::uint32_t code = 0;
  std::vector<std::uint8_t> data;
  // For requests: the event the library's thread waits on.
  plat::KernelHandle answered = nullptr;

  ~LibraryEvent();
  // The window thread's answer to a request.
  void Answer(std::string text);
  std::string Reply() const;

 private:
  mutable std::mutex mutex_;
  std::string reply_;
};

// Events on their way from the library's threads to the agent's window.
class LibraryEventInbox {
 public:
  // The agent window that takes the events; null ends the intake.
  void SetTarget(plat::Hwnd agent);
  // Queues an event and wakes the agent window. False when no agent takes
  // events.
  bool Deliver(std::shared_ptr<LibraryEvent> event);
  // The next waiting event, or null.
  std::shared_ptr<LibraryEvent> Take();

 private:
  std::mutex mutex_;
  plat::Hwnd target_ = nullptr;
  std::deque<std::shared_ptr<LibraryEvent>> events_;
};

extern LibraryEventInbox g_LibraryEvents;

// Back to the start of a process: no agent takes events, none wait.
void ResetLibraryEvents();

// The name the log gives an event code, or null for a code that is not
// handled.
const char* LibraryEventName(std::uint32_t code);
