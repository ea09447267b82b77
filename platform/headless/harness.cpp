// HEADLESS BACKEND: no Windows headers, no operating-system services.
#include "platform/headless/harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/headless/file_system.h"
#include "platform/headless/kernel.h"
#include "platform/headless/kernel_objects.h"
#include "platform/headless/system_libraries.h"
#include "platform/headless/graphics.h"
#include "platform/headless/menu_records.h"
#include "platform/headless/window_tree.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace headless {

// Shared by the `Process` handle and the program's thread. `id` is set before the thread starts
// and never changes. `exited` and `exitCode` are written under the kernel lock by the program's
// thread once `EndProcess` has finished.
struct ProcessState {
  int id = 0;
  bool exited = false;
  int exitCode = 0;
};

// Takes the kernel lock because the program's thread writes `exited` while the test reads it.
bool Process::Exited() const {
  auto lock = Kernel::Get().Acquire();
  return state_->exited;
}

int Process::ExitCode() const {
  auto lock = Kernel::Get().Acquire();
  return state_->exitCode;
}

// No lock is needed: `id` is written once, before the program's thread exists.
int Process::Id() const { return state_->id; }

namespace {

// `mkdtemp` replaces the trailing XXXXXX in the buffer with unique characters and creates that
// folder, so the returned path already exists. Writing through `data()` is allowed for a
// `std::string`. A failure throws instead of handing back the unmodified pattern.
std::filesystem::path MakeTemporaryRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "qe-machine-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a machine folder");
  return pattern;
}

// Removes what is left of a process that ended: its windows (without
// messages; their objects are gone with the process) and its handles.
void EndProcess(int processId) {
  Kernel& kernel = Kernel::Get();
  auto lock = kernel.Acquire();
  // Marks every other thread of the process as killed. The calling thread (the process's own main
  // thread, when called from `StartProcess`) is excluded so it can finish this cleanup.
  kernel.KillProcessThreads(processId, kernel.CurrentIfKnown());
  CloseProcessHandles(processId);
  WindowTree& tree = WindowTree::Get();
  for (plat::Hwnd hwnd : tree.TopLevel()) {
    WindowNode* node = tree.Find(hwnd);
    if (node->thread->processId != processId) continue;
    // `doomed` grows while it is walked, so it ends up listing the window and all its descendants,
    // parents before children. For a top-level A with children B and C, and D under B, it becomes
    // A, B, C, D. Indexing by `i` keeps the loop valid when `insert` reallocates.
    std::vector<plat::Hwnd> doomed{hwnd};
    for (std::size_t i = 0; i < doomed.size(); ++i) {
      WindowNode* each = tree.Find(doomed[i]);
      doomed.insert(doomed.end(), each->children.begin(), each->children.end());
    }
    for (plat::Hwnd each : doomed) {
      WindowNode* gone = tree.Find(each);
      // Detaching the window's object before removal means no destruction messages reach an object
      // of the ended process.
      if (gone->object) gone->object->Detach();
      tree.Remove(each);
    }
  }
  Machine::Get().processArguments.erase(processId);
  // Threads blocked on something the ended process held re-check whether they can run now.
  kernel.WakeReady();
}

}  // namespace

// The folder is created before `ResetMachine`, which points the machine's file root at it.
Harness::Harness() : root_(MakeTemporaryRoot()) { ResetMachine(); }

// The machine is reset first, so every simulated thread is ended before its files are deleted. The
// `error_code` overload keeps the destructor from throwing.
Harness::~Harness() {
  ResetMachine();
  std::error_code error;
  std::filesystem::remove_all(root_, error);
}

void Harness::ResetMachine() {
  Kernel& kernel = Kernel::Get();
  // `Reset` kills and joins every other simulated thread and sets the clock to the start time. The
  // calling thread then becomes the controller, the one whose lone wait is reported as a deadlock.
  kernel.Reset(UnixMillisecondsFromDate(kStartYear, kStartMonth, kStartDay, kStartHour, 0, 0));
  kernel.SetControllerThread(&kernel.Current());
  // The handles go before the libraries: a library that ends its threads
  // as it unloads finds them gone with the machine.
  ClearKernelObjects();
  ResetLibraries();
  PlaceSystemLibraries();
  {
    auto lock = kernel.Acquire();
    WindowTree::Get().Clear();
    RegistryStore::Get().Clear();
  }
  Machine& machine = Machine::Get();
  auto lock = kernel.Acquire();
  machine.Reset();
  // `fileRoot` is set after `machine.Reset()`, so the reset cannot leave it pointing elsewhere.
  machine.fileRoot = root_;
  // The system drive exists on every machine.
  std::error_code error;
  // Failure is ignored. The folder normally exists already after the first reset.
  std::filesystem::create_directories(root_ / "C", error);
}

void Harness::WriteFile(const std::string& windowsPath, std::string_view content) {
  // Missing parent folders are created. The stream is binary and truncating, so the file holds
  // exactly `content`.
  const auto host = HostPath(windowsPath);
  std::filesystem::create_directories(host.parent_path());
  std::ofstream file(host, std::ios::binary | std::ios::trunc);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
}

std::string Harness::ReadFile(const std::string& windowsPath) const {
  // For a file that does not exist, the stream fails and the iterators compare equal, so the
  // result is an empty string.
  std::ifstream file(HostPath(windowsPath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Harness::RemoveFile(const std::string& windowsPath) {
  std::error_code error;
  // Removing a missing file is not an error here.
  std::filesystem::remove(HostPath(windowsPath), error);
}

void Harness::CopyFile(const std::filesystem::path& hostFile, const std::string& windowsPath) {
  const auto host = HostPath(windowsPath);
  std::filesystem::create_directories(host.parent_path());
  // An existing target is overwritten. Other failures throw from `copy_file`.
  std::filesystem::copy_file(hostFile, host, std::filesystem::copy_options::overwrite_existing);
}

void Harness::PlaceLibrary(const std::string& windowsPath, SymbolTable symbols) {
  headless::PlaceLibrary(windowsPath, std::move(symbols));
}

void Harness::SetModulePath(const std::string& path) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().modulePath = path;
}

std::string Harness::ProgramFolder() const {
  auto lock = Kernel::Get().Acquire();
  const std::string& path = Machine::Get().modulePath;
  // Keeps everything up to and including the last backslash: "C:\App\prog.exe" gives "C:\App\".
  // With no backslash, `rfind` returns npos, npos + 1 wraps to 0, and the result is empty.
  return path.substr(0, path.rfind('\\') + 1);
}

void Harness::SetDesktop(const plat::Rect& rect) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().desktop = rect;
}

void Harness::SetLanguage(std::uint16_t languageId) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().languageId = languageId;
}

void Harness::EchoDebugOutput(bool echo) {
  // Debug output has its own mutex rather than the kernel lock.
  std::lock_guard guard(Machine::Get().debugMutex);
  Machine::Get().echoDebug = echo;
}

Process Harness::StartProcess(std::function<int()> main, const std::string& arguments) {
  Kernel& kernel = Kernel::Get();
  auto state = std::make_shared<ProcessState>();
  // The id is taken before the thread starts, so the argument string is stored by the time `main`
  // can ask for it.
  state->id = kernel.NewProcessId();
  {
    auto lock = kernel.Acquire();
    Machine::Get().processArguments[state->id] = arguments;
  }
  kernel.StartThread(
      [state, main = std::move(main)] {
        int code = 0;
        // A program killed while running (for example by a machine reset) reports exit code -1.
        try {
          code = main();
        } catch (const ThreadKilled&) {
          code = -1;
        }
        // Cleanup runs before `exited` is set, so a test that sees the process exited also sees
        // its windows and handles gone.
        EndProcess(state->id);
        auto lock = Kernel::Get().Acquire();
        state->exitCode = code;
        state->exited = true;
      },
      state->id);
  return Process(state);
}

std::int64_t Harness::Now() const {
  auto lock = Kernel::Get().Acquire();
  return Kernel::Get().Now();
}

void Harness::RunUntilIdle() {
  Kernel& kernel = Kernel::Get();
  // Each round waits until no other thread runs, then lets the test thread dispatch one item of
  // its own. It stops only when nothing was dispatched and the test thread has no due timer,
  // posted, sent or paint work left.
  for (;;) {
    kernel.WaitQuiet();
    if (DispatchOne()) continue;
    ThreadRecord& self = kernel.Current();
    auto lock = kernel.Acquire();
    bool busy = false;
    for (const Timer& timer : self.timers) busy = busy || timer.due <= kernel.Now();
    if (!busy && self.posted.empty() && self.sent.empty() && self.paints.empty()) break;
  }
  // A handler's exception is the test's failure.
  std::exception_ptr failure;
  {
    auto lock = kernel.Acquire();
    // Swapping the exception out clears it, so the same handler failure is rethrown only once.
    std::swap(failure, Machine::Get().handlerException);
  }
  if (failure) std::rethrow_exception(failure);
}

void Harness::AdvanceBy(std::int64_t milliseconds) {
  Kernel& kernel = Kernel::Get();
  std::int64_t target;
  {
    auto lock = kernel.Acquire();
    // The target is fixed once, so time spent by handlers cannot push it further.
    target = kernel.Now() + milliseconds;
  }
  for (;;) {
    RunUntilIdle();
    auto lock = kernel.Acquire();
    // The earliest deadline among blocked threads and the timers of this thread and of threads
    // waiting for messages. Running threads add none.
    std::int64_t next = kernel.NextDeadlineLocked(kernel.Current());
    if (next == kNoDeadline || next > target) {
      // No deadline falls within the target, so the clock jumps straight to it and one last idle
      // run handles whatever that wakes.
      kernel.SetNowLocked(target);
      // `RunUntilIdle` takes the kernel lock itself, so it must be released here.
      lock.unlock();
      RunUntilIdle();
      return;
    }
    // Stepping at least 1 ms keeps the loop moving when a deadline is already at or before now.
    // For example, with now 1000, a 500 ms step and a timer at 1200, the clock goes to 1200, runs,
    // then goes to 1500.
    kernel.SetNowLocked(std::max(next, kernel.Now() + 1));
  }
}

bool Harness::AdvanceUntil(const std::function<bool()>& done, std::int64_t limitMs) {
  Kernel& kernel = Kernel::Get();
  RunUntilIdle();
  // The limit counts from after the first idle run, which does not move the clock anyway.
  const std::int64_t limit = Now() + limitMs;
  // `done` is checked before the limit each round, so a condition that becomes true exactly at the
  // limit still returns true.
  while (!done()) {
    std::int64_t next;
    {
      auto lock = kernel.Acquire();
      next = kernel.NextDeadlineLocked(kernel.Current());
    }
    const std::int64_t now = Now();
    if (now >= limit) return false;
    // With now 0, limit 300 and a next deadline of 120, the step is 120. A deadline past the
    // limit, or none, steps straight to the limit.
    const std::int64_t step = next == kNoDeadline ? limit - now : std::min(next, limit) - now;
    AdvanceBy(std::max<std::int64_t>(step, 1));
  }
  return true;
}

void Harness::SetModalIdleHook(std::function<bool()> hook) {
  auto lock = Kernel::Get().Acquire();
  // Set under the kernel lock, which modal loops on other threads also take to read it.
  Machine::Get().idleHook = std::move(hook);
}

std::function<bool()> Harness::ModalIdleHook() const {
  auto lock = Kernel::Get().Acquire();
  // Returns a copy, so a test can wrap the current hook and set its own.
  return Machine::Get().idleHook;
}

plat::Hwnd Harness::FindWindow(const char* title) const { return plat::FindWindowByTitle(title); }

plat::Hwnd Harness::Item(plat::Hwnd dialog, int id) const { return plat::GetDlgItem(dialog, id); }

std::string Harness::Text(plat::Hwnd hwnd) const { return plat::GetWindowText(hwnd); }

bool Harness::Visible(plat::Hwnd hwnd) const { return plat::IsWindowVisible(hwnd); }

bool Harness::Enabled(plat::Hwnd hwnd) const { return plat::IsWindowEnabled(hwnd); }

bool Harness::Checked(plat::Hwnd hwnd) const {
  auto lock = Kernel::Get().Acquire();
  const WindowNode* node = WindowTree::Get().Find(hwnd);
  // An unknown window reads as unchecked.
  return node && node->checked;
}

std::vector<std::string> Harness::ComboItems(plat::Hwnd hwnd) const {
  auto lock = Kernel::Get().Acquire();
  const WindowNode* node = WindowTree::Get().Find(hwnd);
  return node ? node->items : std::vector<std::string>{};
}

int Harness::ComboSelection(plat::Hwnd hwnd) const {
  auto lock = Kernel::Get().Acquire();
  const WindowNode* node = WindowTree::Get().Find(hwnd);
  // -1 stands for an unknown window as well as for no selection.
  return node ? node->selection : -1;
}

std::uint32_t Harness::ExStyle(plat::Hwnd hwnd) const { return plat::GetExStyle(hwnd); }

DisplayList Harness::Drawn(plat::Hwnd hwnd) const {
  auto lock = Kernel::Get().Acquire();
  const WindowNode* node = WindowTree::Get().Find(hwnd);
  return node ? node->displayList : DisplayList{};
}

int Harness::IconShown(plat::Hwnd hwnd) const {
  plat::IconHandle icon = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    const WindowNode* node = WindowTree::Get().Find(hwnd);
    // Only the handle is read under the lock. Its resource id is looked up after the lock is
    // released.
    if (node) icon = node->image;
  }
  return plat::IconResourceId(icon);
}

int Harness::CaptionIcon(plat::Hwnd hwnd) const {
  plat::IconHandle icon = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    const WindowNode* node = WindowTree::Get().Find(hwnd);
    // Element 0 of the window's icon pair is the one reported.
    if (node) icon = node->icons[0];
  }
  return plat::IconResourceId(icon);
}

std::optional<BalloonTip> Harness::Balloon(plat::Hwnd edit) const {
  auto lock = Kernel::Get().Acquire();
  const WindowNode* node = WindowTree::Get().Find(edit);
  // A balloon that exists but is not shown counts as none.
  if (!node || !node->balloon.shown) return std::nullopt;
  return node->balloon;
}

plat::FontDescription Harness::FontOf(plat::Hwnd hwnd) const {
  plat::FontHandle font = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    const WindowNode* node = WindowTree::Get().Find(hwnd);
    if (node) font = node->font;
  }
  // An unknown window or a font handle that is no longer alive both give an empty face with size
  // 0.
  return FontDescriptionOf(font).value_or(plat::FontDescription{"", 0});
}

plat::Hwnd Harness::FocusOf(plat::Hwnd hwnd) const {
  auto lock = Kernel::Get().Acquire();
  const WindowNode* node = WindowTree::Get().Find(hwnd);
  // Focus is tracked per thread, so this is the focus of the thread that owns `hwnd`.
  return node ? node->thread->focus : nullptr;
}

std::vector<plat::Hwnd> Harness::WindowsOfClass(const char* className) const {
  auto lock = Kernel::Get().Acquire();
  WindowTree& tree = WindowTree::Get();
  std::vector<plat::Hwnd> found;
  for (plat::Hwnd hwnd : tree.TopLevel()) {
    // Only top-level windows are searched, and class names are compared case-insensitively.
    if (LowerCase(tree.Find(hwnd)->className) == LowerCase(className)) found.push_back(hwnd);
  }
  return found;
}

std::vector<plat::MenuItemState> Harness::MenuItems(plat::Hwnd menuWindow) const {
  plat::MenuHandle handle = nullptr;
  {
    auto lock = Kernel::Get().Acquire();
    const WindowNode* node = WindowTree::Get().Find(menuWindow);
    if (node) handle = node->menu;
  }
  // An unknown window passes a null menu handle on to `MenuItemsOf`.
  return MenuItemsOf(handle);
}

void Harness::Click(plat::Hwnd button) {
  // The click is posted rather than handled directly, so it goes through the thread's normal
  // message dispatch.
  if (!plat::IsWindowVisible(button) || !plat::IsWindowEnabled(button)) return;
  plat::PostMessage(button, BM_CLICK, 0, 0);
  RunUntilIdle();
}

void Harness::PressKey(plat::Hwnd hwnd, std::uint32_t key) {
  // An lParam of 1 gives the usual keyboard repeat count of one.
  plat::PostMessage(hwnd, WM_KEYDOWN, key, 1);
  RunUntilIdle();
}

void Harness::HoldKey(std::uint32_t key, bool down) {
  auto lock = Kernel::Get().Acquire();
  auto& keys = Machine::Get().keysDown;
  // Removing first keeps each key in the list at most once. A key held again moves to the end.
  keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
  if (down) keys.push_back(key);
}

void Harness::TypeText(plat::Hwnd hwnd, std::string_view text) {
  // The unsigned-char cast keeps bytes above 127 from becoming negative wParam values.
  for (char c : text) plat::PostMessage(hwnd, WM_CHAR, static_cast<unsigned char>(c), 1);
  RunUntilIdle();
}

void Harness::SelectComboItem(plat::Hwnd combo, int index) {
  // The parent is read before anything is posted, because the notification goes to it.
  const plat::Hwnd parent = plat::GetParent(combo);
  // The selection is posted before the notification, so the parent's `CBN_SELCHANGE` handler
  // already sees the new index. The notification carries the control id in the low word, the code
  // in the high word, and the combo's handle in lParam.
  plat::PostMessage(combo, CB_SETCURSEL, static_cast<plat::WParam>(index), 0);
  plat::PostMessage(parent, WM_COMMAND,
                    plat::MakeWParam(static_cast<unsigned>(plat::GetDlgCtrlID(combo)), CBN_SELCHANGE),
                    reinterpret_cast<plat::LParam>(combo));
  RunUntilIdle();
}

void Harness::Post(plat::Hwnd hwnd, std::uint32_t msg, plat::WParam wParam, plat::LParam lParam) {
  plat::PostMessage(hwnd, msg, wParam, lParam);
  RunUntilIdle();
}

void Harness::PostCommand(plat::Hwnd hwnd, int id) {
  // A notification code of 0 and a null lParam form the `WM_COMMAND` of a menu item.
  Post(hwnd, WM_COMMAND, plat::MakeWParam(static_cast<unsigned>(id), 0), 0);
}

std::vector<DispatchedMessage> Harness::Received(plat::Hwnd hwnd, std::uint32_t msg) const {
  auto lock = Kernel::Get().Acquire();
  std::vector<DispatchedMessage> result;
  for (const DispatchedMessage& each : Machine::Get().dispatched) {
    // Keeps the order of dispatch. A `msg` of 0 matches every message.
    if (each.hwnd == hwnd && (msg == 0 || each.msg == msg)) result.push_back(each);
  }
  return result;
}

std::vector<std::string> Harness::DebugLines() const {
  std::lock_guard guard(Machine::Get().debugMutex);
  // Returns a copy taken under the debug mutex, so it is safe from lines being added meanwhile.
  return Machine::Get().debugLines;
}

bool Harness::HasDebugLine(std::string_view line) const { return CountDebugLines(line) > 0; }

std::size_t Harness::CountDebugLines(std::string_view line) const {
  std::lock_guard guard(Machine::Get().debugMutex);
  const auto& lines = Machine::Get().debugLines;
  // Only whole lines equal to `line` count, not lines that merely contain it.
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

void Harness::ClearDebugLines() {
  std::lock_guard guard(Machine::Get().debugMutex);
  Machine::Get().debugLines.clear();
}

std::optional<TrayIcon> Harness::TrayIconOf(plat::Hwnd hwnd) const {
  auto lock = Kernel::Get().Acquire();
  for (const TrayIcon& icon : Machine::Get().trayIcons) {
    // The first icon recorded for the window is returned.
    if (icon.hwnd == hwnd) return icon;
  }
  return std::nullopt;
}

std::vector<int> Harness::TrayIconsShown() const {
  auto lock = Kernel::Get().Acquire();
  return Machine::Get().trayIconsShown;
}

void Harness::RestartShell() {
  auto lock = Kernel::Get().Acquire();
  // Only the live icons are forgotten. The `TrayIconsShown` history stays.
  Machine::Get().trayIcons.clear();
}

void Harness::SetConsoleSession(std::uint32_t session) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().consoleSession = session;
}

bool Harness::RegisteredForSessionNotices(plat::Hwnd hwnd) const {
  auto lock = Kernel::Get().Acquire();
  const auto& notices = Machine::Get().sessionNotices;
  return std::find(notices.begin(), notices.end(), hwnd) != notices.end();
}

void Harness::SetService(const std::string& name, Service service) {
  auto lock = Kernel::Get().Acquire();
  // Names are stored lower-cased, and `GetService` lowers its argument, so lookups ignore case.
  Machine::Get().services[LowerCase(name)] = service;
}

std::optional<Service> Harness::GetService(const std::string& name) const {
  auto lock = Kernel::Get().Acquire();
  const auto& services = Machine::Get().services;
  auto it = services.find(LowerCase(name));
  if (it == services.end()) return std::nullopt;
  return it->second;
}

void Harness::SetAdapterAddress(std::function<std::string(const std::uint8_t (&mac)[6])> lookup) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().adapterAddress = std::move(lookup);
}

void Harness::SetIpxSupport(plat::IpxSupport support) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().ipx = support;
}

void Harness::AddDomainController(const std::string& domain, const std::string& controller) {
  auto lock = Kernel::Get().Acquire();
  // Domains are keyed lower-case, as services are.
  Machine::Get().domainControllers[LowerCase(domain)] = controller;
}

void Harness::SetComputerName(const std::string& name) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().computerName = name;
}

void Harness::SetEnvironmentVariable(const std::string& name, const std::string& value) {
  std::string key = name;
  // Names are upper-cased, so two spellings of one name set the same variable.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto lock = Kernel::Get().Acquire();
  if (value.empty()) {
    Machine::Get().environment.erase(key);
  } else {
    Machine::Get().environment[key] = value;
  }
}

void Harness::SetCurrentFolder(const std::string& windowsPath) {
  auto lock = Kernel::Get().Acquire();
  Machine::Get().currentDirectory = windowsPath;
}

std::vector<std::string> Harness::ProgramsRun() const {
  auto lock = Kernel::Get().Acquire();
  // Returns a copy of the list of programs run.
  return Machine::Get().programsRun;
}

}  // namespace headless
