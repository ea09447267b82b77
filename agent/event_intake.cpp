/*
 * Carries events from the driver library's callback thread to the agent window. The callback
 * copies the event's data into a shared LibraryEvent, queues it in the global inbox and posts
 * WM_LIBRARY_EVENT. For requests it then blocks until the window thread answers or 300000 ms, five
 * minutes, pass. The window thread takes events and answers requests, and clearing the inbox's
 * target answers every queued request with empty text.
 */
#include "agent/event_intake.h"

#include <algorithm>
#include <cstring>

#include "agent/agent_messages.h"
#include "app/debug_log.h"
#include "app/renew.h"
#include "platform/kernel_objects.h"
#include "platform/window.h"

LibraryEventInbox g_LibraryEvents;

namespace {

// How long the library's thread waits for an answer: a user types a new
// password in that time.
constexpr std::uint32_t kAnswerWaitMs = 300000;

// Reply buffers of the library: a password takes 128 bytes, a PAC path 256.
constexpr std::size_t kPasswordReplyBytes = 128;
constexpr std::size_t kPacPathReplyBytes = 256;

struct EventShape {
  std::uint32_t code;
  const char* name;
  std::size_t dataBytes;  // copied from the event's data
  std::size_t replyBytes;  // 0: no answer awaited
};

constexpr EventShape kEvents[] = {
    {QS_CBS_FAST_SAVE_PAC, "QS_CBS_FAST_SAVE_PAC", 1040, 0},
    {QS_CBS_CHANGE_PASSWORD_SUCCESS, "QS_CBS_CHANGE_PASSWORD_SUCCESS", 0, 0},
    {QS_CBS_AU_STATUS_LINK_DOWN, "QS_CBS_AU_STATUS_LINK_DOWN", 0, 0},
    {QS_CBS_AU_STATUS_START, "QS_CBS_AU_STATUS_START", 0, 0},
    {QS_CBS_AU_STATUS_LINK_UP, "QS_CBS_AU_STATUS_LINK_UP", 0, 0},
    {QS_CBS_AU_STATUS_AUTHENTICATING, "QS_CBS_AU_STATUS_AUTHENTICATING", 0, 0},
    {QS_CBS_AU_STATUS_AUTHENTICATED, "QS_CBS_AU_STATUS_AUTHENTICATED", 0, 0},
    {QS_CBS_AU_STATUS_FAST_PROVISIONING_SUCCESS, "QS_CBS_AU_STATUS_FAST_PROVISIONING_SUCCESS", 0,
     0},
    {QS_CBS_AU_STATUS_CLIENT_IDENTITY_REJECTED, "QS_CBS_AU_STATUS_CLIENT_IDENTITY_REJECTED", 0,
     0},
    {QS_CBS_AU_STATUS_AUTH_TIMEOUT, "QS_CBS_AU_STATUS_AUTH_TIMEOUT", 0, 0},
    {QS_CBS_CHANGE_PASSWORD_REQUEST, "QS_CBS_CHANGE_PASSWORD_REQUEST", 0, kPasswordReplyBytes},
    {QS_CBS_FAST_PAC_AID_INFO, "QS_CBS_FAST_PAC_AID_INFO", 128, 0},
    {QS_CBS_FAST_INVALID_PAC_OPAQUE, "QS_CBS_FAST_INVALID_PAC_OPAQUE", 0, 0},
    {QS_CBS_FAST_LOAD_PAC, "QS_CBS_FAST_LOAD_PAC", 0, kPacPathReplyBytes},
    {QS_CCX_DIAG_PROFILE, "QS_CCX_DIAG_PROFILE", 4, 0},
    {QS_CCX_AIRONET_MSG_STR, "QS_CCX_AIRONET_MSG_STR", 1024, 0},
    {QS_CBS_AU_STATUS_MEDIA_CONNECT, "QS_CBS_AU_STATUS_MEDIA_CONNECT", 0, 0},
    {QS_CBS_AU_STATUS_MEDIA_DISCONNECT, "QS_CBS_AU_STATUS_MEDIA_DISCONNECT", 0, 0},
    {QS_CBS_ICV_ERROR, "QS_CBS_ICV_ERROR", 0, 0},
    {QS_CBS_PORT_SECURED, "QS_CBS_PORT_SECURED", 0, 0},
};

// Linear search of kEvents; an unlisted code gives null, and the callback then drops the event.
const EventShape* ShapeOf(std::uint32_t code) {
  for (const EventShape& shape : kEvents) {
    if (shape.code == code) return &shape;
  }
  return nullptr;
}

// Copies `text` into a reply buffer of `capacity` bytes, cut and terminated.
void FillReply(char* reply, std::size_t capacity, const std::string& text) {
  // capacity must be at least 1. For example, a 200-character password in the 128-byte buffer
  // keeps 127 characters plus the terminator.
  const std::size_t length = std::min(text.size(), capacity - 1);
  std::memcpy(reply, text.data(), length);
  reply[length] = '\0';
}

}  // namespace

const char* LibraryEventName(std::uint32_t code) {
  const EventShape* shape = ShapeOf(code);
  return shape ? shape->name : nullptr;
}

LibraryEvent::~LibraryEvent() {
  if (answered) plat::CloseKernelHandle(answered);
}

// The reply is stored under the lock before the event is signalled, so the waiting thread reads it
// whole once it wakes.
void LibraryEvent::Answer(std::string text) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    reply_ = std::move(text);
  }
  if (answered) plat::SetEvent(answered);
}

std::string LibraryEvent::Reply() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reply_;
}

void LibraryEventInbox::SetTarget(plat::Hwnd agent) {
  std::deque<std::shared_ptr<LibraryEvent>> dropped;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    target_ = agent;
    // Only a null target empties the queue. Swapping under the lock and answering outside it means
    // Answer never runs while the inbox mutex is held.
    if (!agent) dropped.swap(events_);
  }
  // Requests still waiting get an empty answer.
  for (const auto& event : dropped) event->Answer({});
}

bool LibraryEventInbox::Deliver(std::shared_ptr<LibraryEvent> event) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The event is queued before the post, so the window finds it when the message arrives. With no
  // target the callback skips waiting.
  if (!target_) return false;
  events_.push_back(std::move(event));
  return plat::PostMessage(target_, WM_LIBRARY_EVENT, 0, 0);
}

std::shared_ptr<LibraryEvent> LibraryEventInbox::Take() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (events_.empty()) return nullptr;
  auto event = std::move(events_.front());
  events_.pop_front();
  return event;
}

void qsCallBackFunc(std::uint32_t nCode, void* pData, char* pReply) {
  const DebugLogScope scope("qsCallBackFunc");
  // Only the low byte selects the event; for example, 0x117 maps to 0x17, QS_CBS_FAST_LOAD_PAC.
  const EventShape* shape = ShapeOf(nCode & 0xFFu);
  if (shape) {
    DebugPrint("[QeUI] >>%s<<\n", shape->name);
    // The event is shared with the inbox, so an Answer that comes after a timeout still finds it
    // alive.
    auto event = std::make_shared<LibraryEvent>();
    event->code = shape->code;
    if (shape->dataBytes && pData) {
      const auto* bytes = static_cast<const std::uint8_t*>(pData);
      // The copy uses the table's fixed size, so the library's buffer for that code must hold at
      // least that many bytes.
      event->data.assign(bytes, bytes + shape->dataBytes);
    }
    // A request with a null reply buffer is delivered like a notice and is not waited for.
    const bool awaitsAnswer = shape->replyBytes != 0 && pReply != nullptr;
    if (awaitsAnswer) event->answered = plat::CreateNamedEvent(nullptr, nullptr, false, false);
    if (g_LibraryEvents.Deliver(event) && awaitsAnswer && event->answered) {
      plat::WaitForObject(event->answered, kAnswerWaitMs);
    }
    // After a timeout or a refused delivery, the reply holds whatever was answered so far, empty
    // if nothing, and it is still written to the library's buffer.
    if (awaitsAnswer) FillReply(pReply, shape->replyBytes, event->Reply());
  }
}

void ResetLibraryEvents() { Renew(g_LibraryEvents); }
