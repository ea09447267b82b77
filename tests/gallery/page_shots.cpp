#include "tests/gallery/page_shots.h"

#include "platform/debug_output.h"
#include "platform/window.h"
#include "ui/window/qeui_dlg.h"

namespace {

using Q = CQeUI2008Dlg;

// A tiny pop-up that is never shown; it only carries the title the
// screenshot script posts to.
const plat::DialogTemplate kTemplate{0, 20,       10, CPageShotsDlg::kTitle, "MS Shell Dlg",
                                     8, WS_POPUP, {}};

// Timers: a step has drawn; no one asked for the next step in time.
constexpr std::uintptr_t kDrawnTimer = 1, kWaitTimer = 2;
constexpr std::uint32_t kDrawnDelayMs = 800;
constexpr std::uint32_t kWaitMs = 60000;
// Where the window goes on the screen.
constexpr int kLeft = 20, kTop = 20;

// By logical number; the Radio and Help buttons have no page.
const char* const kPageNames[Q::kButtonCount] = {
    "profile", "site-survey", "advanced", "statistics", "wmm",   "wps",   "sso",
    "ccx",     "80211n",      nullptr,    "about",      nullptr, "softap"};

const char* const kViewNames[Q::kViewCount] = {
    "link-status",    "ap-detail",   "add-block-ack",   "delete-block-ack",
    "profile-editor", "hidden-ssid", "security-editor", "peap-setting",
    "auth-status",    "wps-profile", "invalid-id",      "ext-ap-mac-table"};

}  // namespace

CPageShotsDlg::CPageShotsDlg() : plat::Dialog(kTemplate) {}

CPageShotsDlg::~CPageShotsDlg() = default;

bool CPageShotsDlg::OnInitDialog() {
  plat::MoveWindow(GetHwnd(), {-100, -100, -90, -90});
  window_ = std::make_unique<Q>(nullptr);
  if (!window_->CreateHidden()) {
    Fail("the configuration window could not be made");
    return false;
  }
  const plat::Hwnd hwnd = window_->GetHwnd();
  const plat::Rect rect = plat::GetWindowRect(hwnd);
  plat::MoveWindow(hwnd, {kLeft, kTop, kLeft + rect.Width(), kTop + rect.Height()});
  plat::ShowWindow(hwnd, SW_SHOW);
  // The window opens folded; More shows the lower frame.
  plat::SendMessage(hwnd, WM_COMMAND, plat::MakeWParam(Q::IDC_MORE_LESS, BN_CLICKED),
                    reinterpret_cast<plat::LParam>(window_->Item(Q::IDC_MORE_LESS)));
  PlanSteps();
  TakeStep();
  return false;
}

void CPageShotsDlg::PlanSteps() {
  int first = -1;
  for (int number = 0; number < Q::kButtonCount; ++number) {
    if (!kPageNames[number] || !window_->PageOf(number) || !window_->ButtonOf(number)) continue;
    steps_.push_back({std::string("page-") + kPageNames[number], number, -1});
    if (first < 0) first = number;
  }
  // The views under the first page, as the window opens.
  for (int view = 0; view < Q::kViewCount; ++view) {
    steps_.push_back({std::string("view-") + kViewNames[view], -1, view});
  }
  if (first >= 0) steps_[steps_.size() - Q::kViewCount].page = first;
}

void CPageShotsDlg::TakeStep() {
  // A page whose button the bar does not show (taken out on this machine)
  // is out of the user's reach: no screenshot.
  while (steps_[next_].page >= 0 && !SelectPage(steps_[next_].page)) {
    plat::OutputDebugText(("pages: no button in the bar for " + steps_[next_].name).c_str());
    ++next_;
  }
  const Step& step = steps_[next_];
  if (step.view >= 0) window_->ShowLowerView(step.view);
  plat::SetTimer(GetHwnd(), kDrawnTimer, kDrawnDelayMs);
}

// As the user would: the left arrow until the bar is at its start, the
// right arrow until the page's button shows, then the button. False when
// the button does not show.
bool CPageShotsDlg::SelectPage(int number) {
  const plat::Hwnd button = window_->ButtonOf(number);
  const auto usable = [this](int arrow) {
    const plat::Hwnd hwnd = window_->ButtonOf(arrow);
    return plat::IsWindowVisible(hwnd) && plat::IsWindowEnabled(hwnd);
  };
  for (int i = 0; i < Q::kButtonCount && usable(Q::BTN_LEFT); ++i) window_->OnLeft();
  for (int i = 0; i < Q::kButtonCount && !plat::IsWindowVisible(button) && usable(Q::BTN_RIGHT);
       ++i) {
    window_->OnRight();
  }
  if (!plat::IsWindowVisible(button)) return false;
  window_->ClickBarButton(number);
  return true;
}

void CPageShotsDlg::OnTimer(std::uintptr_t id) {
  plat::KillTimer(GetHwnd(), id);
  if (id == kWaitTimer) {
    Fail("no one asked for the step after " + steps_[next_].name);
    return;
  }
  // The client area: without a window manager nothing draws the frame.
  const plat::Rect client = plat::GetClientRect(window_->GetHwnd());
  const plat::Point at = plat::ClientToScreen(window_->GetHwnd(), {0, 0});
  const std::string line = std::string(kShotLine) + " " + steps_[next_].name + " " +
                           std::to_string(client.Width()) + "x" + std::to_string(client.Height()) +
                           "+" + std::to_string(at.x) + "+" + std::to_string(at.y);
  plat::OutputDebugText(line.c_str());
  plat::SetTimer(GetHwnd(), kWaitTimer, kWaitMs);
}

std::optional<plat::LResult> CPageShotsDlg::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                      plat::LParam lParam) {
  if (msg != kNextMessage) return plat::Dialog::OnMessage(msg, wParam, lParam);
  plat::KillTimer(GetHwnd(), kWaitTimer);
  if (++next_ < steps_.size()) {
    TakeStep();
  } else {
    plat::OutputDebugText(kDoneLine);
    EndDialog(0);
  }
  return 0;
}

void CPageShotsDlg::Fail(const std::string& why) {
  plat::OutputDebugText(("pages: " + why).c_str());
  EndDialog(1);
}
