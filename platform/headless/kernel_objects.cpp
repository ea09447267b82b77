// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/kernel_objects.h"

#include <map>
#include <memory>
#include <string>

#include "platform/kernel_objects.h"
#include "platform/win_constants.h"

namespace headless {
namespace {

// A mutex here carries only a name and a handle count; no thread ever owns it.
enum class ObjectKind { Mutex, Event, Thread };

// One object can sit behind many handles: `references` counts the open handles, and Close frees
// the object when the count reaches zero. `thread` is set only for the Thread kind, and `signaled`
// and `manualReset` are read only for events.
struct KernelObject {
  ObjectKind kind;
  std::string name;
  bool signaled = false;
  bool manualReset = false;
  ThreadRecord* thread = nullptr;
  int references = 0;
};

// Keeps the process of the thread that opened the handle, so that CloseProcessHandles can close
// everything that process left open.
struct HandleEntry {
  KernelObject* object;
  int processId;
};

// `objects` owns every object, and `named` points into it by name. A name stays taken until the
// last handle to its object closes. Handle values start above 0x100 and grow by 4.
struct ObjectTable {
  std::map<std::string, KernelObject*> named;
  std::map<std::uintptr_t, HandleEntry> handles;
  std::map<KernelObject*, std::unique_ptr<KernelObject>> objects;
  std::uintptr_t lastHandle = 0x100;

  // Every call makes a fresh handle value and adds one reference, even for an object that is
  // already open. For example, the first handle is 0x104 and the next is 0x108. A handle opened by
  // a thread the kernel has not seen is recorded as process 0.
  plat::KernelHandle NewHandle(KernelObject* object) {
    lastHandle += 4;
    ++object->references;
    const ThreadRecord* opener = Kernel::Get().CurrentIfKnown();
    handles[lastHandle] = {object, opener ? opener->processId : 0};
    return reinterpret_cast<plat::KernelHandle>(lastHandle);
  }

  // Null for an unknown or already closed handle; callers report that as ERROR_INVALID_HANDLE.
  KernelObject* Lookup(plat::KernelHandle handle) {
    auto it = handles.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == handles.end() ? nullptr : it->second.object;
  }

  // The object has no references until NewHandle is called on it. An empty name keeps it out of
  // `named`. The shown callers look the name up first, so only names not yet present are added
  // here.
  KernelObject* Create(ObjectKind kind, const std::string& name) {
    auto owned = std::make_unique<KernelObject>();
    owned->kind = kind;
    owned->name = name;
    KernelObject* object = owned.get();
    objects.emplace(object, std::move(owned));
    if (!name.empty()) named[name] = object;
    return object;
  }

  // Unknown handles are ignored. When the last handle closes, the name is freed, so a later create
  // with that name makes a fresh object.
  void Close(std::uintptr_t handle) {
    auto it = handles.find(handle);
    if (it == handles.end()) return;
    KernelObject* object = it->second.object;
    handles.erase(it);
    if (--object->references > 0) return;
    if (!object->name.empty()) named.erase(object->name);
    objects.erase(object);
  }
};

// Function-local static, built on first use.
ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

// Per thread, like the Windows last error; each thread starts at 0.
thread_local std::uint32_t lastError = 0;

}  // namespace

void SetLastErrorCode(std::uint32_t code) { lastError = code; }

// Takes the kernel lock itself. A wait on the returned handle ends once the record's `finished`
// flag is set.
plat::KernelHandle NewThreadHandle(ThreadRecord* thread) {
  auto lock = Kernel::Get().Acquire();
  KernelObject* object = Table().Create(ObjectKind::Thread, "");
  object->thread = thread;
  return Table().NewHandle(object);
}

// Takes no lock, so the caller must already hold the kernel lock. Handles are gathered first
// because Close erases entries from the map being walked.
void CloseProcessHandles(int processId) {
  ObjectTable& table = Table();
  std::vector<std::uintptr_t> owned;
  for (const auto& [handle, entry] : table.handles) {
    if (entry.processId == processId) owned.push_back(handle);
  }
  for (std::uintptr_t handle : owned) table.Close(handle);
}

void ClearKernelObjects() {
  auto lock = Kernel::Get().Acquire();
  // Handles are never handed out twice: one kept from before the reset (by
  // a library that outlives the machine, say) finds no object.
  const std::uintptr_t lastHandle = Table().lastHandle;
  // Assigning a fresh table frees every object and drops every handle and name at once.
  Table() = ObjectTable();
  Table().lastHandle = lastHandle;
}

}  // namespace headless

namespace plat {

using headless::Kernel;
using headless::KernelObject;
using headless::ObjectKind;
using headless::SetLastErrorCode;
using headless::Table;

// A null or empty name always makes a new unnamed mutex. An existing name gives a new handle to
// the same object, sets `alreadyExisted` and sets ERROR_ALREADY_EXISTS. A name held by an event
// returns null with ERROR_INVALID_HANDLE.
KernelHandle CreateNamedMutex(const char* name, bool& alreadyExisted) {
  // Called before the lock is taken, so the calling thread is known to the kernel by the time
  // NewHandle records the opener's process.
  Kernel::Get().Current();
  auto lock = Kernel::Get().Acquire();
  alreadyExisted = false;
  const std::string key = name ? name : "";
  auto it = Table().named.find(key);
  if (!key.empty() && it != Table().named.end()) {
    if (it->second->kind != ObjectKind::Mutex) {
      SetLastErrorCode(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    alreadyExisted = true;
    SetLastErrorCode(ERROR_ALREADY_EXISTS);
    return Table().NewHandle(it->second);
  }
  SetLastErrorCode(ERROR_SUCCESS);
  return Table().NewHandle(Table().Create(ObjectKind::Mutex, key));
}

bool CheckSecurityDescriptor(const char* sddl) {
  // The backend grants every access; it only insists on a descriptor text.
  const bool valid = sddl && *sddl;
  SetLastErrorCode(valid ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER);
  return valid;
}

// The descriptor argument is ignored. When the name already exists, `manualReset` and
// `initialState` are not applied to the existing event.
KernelHandle CreateNamedEvent(const char* name, const char*, bool manualReset,
                              bool initialState) {
  Kernel::Get().Current();
  auto lock = Kernel::Get().Acquire();
  const std::string key = name ? name : "";
  auto it = Table().named.find(key);
  if (!key.empty() && it != Table().named.end()) {
    if (it->second->kind != ObjectKind::Event) {
      SetLastErrorCode(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    SetLastErrorCode(ERROR_ALREADY_EXISTS);
    return Table().NewHandle(it->second);
  }
  KernelObject* event = Table().Create(ObjectKind::Event, key);
  event->manualReset = manualReset;
  event->signaled = initialState;
  SetLastErrorCode(ERROR_SUCCESS);
  return Table().NewHandle(event);
}

// Null names, unknown names and names of non-event objects all fail with ERROR_FILE_NOT_FOUND. On
// success the last error is left as it was.
KernelHandle OpenNamedEvent(const char* name) {
  Kernel::Get().Current();
  auto lock = Kernel::Get().Acquire();
  auto it = Table().named.find(name ? name : "");
  if (it == Table().named.end() || it->second->kind != ObjectKind::Event) {
    SetLastErrorCode(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  return Table().NewHandle(it->second);
}

namespace {

// Shared by SetEvent and ResetEvent. WakeReady makes blocked threads evaluate their conditions
// again after the change.
bool SetSignaled(KernelHandle handle, bool signaled) {
  Kernel& kernel = Kernel::Get();
  auto lock = kernel.Acquire();
  KernelObject* object = Table().Lookup(handle);
  if (!object || object->kind != ObjectKind::Event) {
    SetLastErrorCode(ERROR_INVALID_HANDLE);
    return false;
  }
  object->signaled = signaled;
  kernel.WakeReady();
  return true;
}

}  // namespace

bool SetEvent(KernelHandle event) { return SetSignaled(event, true); }
bool ResetEvent(KernelHandle event) { return SetSignaled(event, false); }

// An event is waited on until it is signaled and a thread until its record is finished; a mutex
// counts as signaled at once. The timeout is in virtual milliseconds: with Now at 1000 and a
// timeout of 250, the deadline is 1250, while INFINITE means no deadline.
std::uint32_t WaitForObject(KernelHandle handle, std::uint32_t timeoutMs) {
  Kernel& kernel = Kernel::Get();
  kernel.Current();
  auto lock = kernel.Acquire();
  KernelObject* object = Table().Lookup(handle);
  if (!object) {
    SetLastErrorCode(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  // The object stays alive while this handle is open; a wait on a handle
  // that another thread closes meanwhile is the caller's fault, as on
  // Windows.
  const auto signaled = [object] {
    switch (object->kind) {
      case ObjectKind::Event:
        return object->signaled;
      case ObjectKind::Thread:
        return object->thread->finished;
      case ObjectKind::Mutex:
        return true;
    }
    return false;
  };
  const std::int64_t deadline =
      timeoutMs == INFINITE ? headless::kNoDeadline : kernel.Now() + timeoutMs;
  if (!kernel.BlockUntil(lock, signaled, deadline)) return WAIT_TIMEOUT;
  // An auto-reset event is cleared while the lock is still held, so a waiter evaluated after this
  // one sees it unsignaled.
  if (object->kind == ObjectKind::Event && !object->manualReset) object->signaled = false;
  return WAIT_OBJECT_0;
}

// Closing the last handle of an object frees it. On success the last error is left unchanged.
bool CloseKernelHandle(KernelHandle handle) {
  auto lock = Kernel::Get().Acquire();
  if (!Table().Lookup(handle)) {
    SetLastErrorCode(ERROR_INVALID_HANDLE);
    return false;
  }
  Table().Close(reinterpret_cast<std::uintptr_t>(handle));
  return true;
}

// Reads the calling thread's own value.
std::uint32_t LastError() { return headless::lastError; }

}  // namespace plat
