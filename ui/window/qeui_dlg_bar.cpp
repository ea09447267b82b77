// The button bar of the configuration window: which buttons it has (the
// "Button Sequence" setting), which of them show, in which slot, and the
// scroll arrows and fillers around them.
#include <algorithm>
#include <string>

#include "agent/agent_globals.h"
#include "agent/hide_dlg.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "driver/shared_state.h"
#include "platform/controls/button.h"
#include "platform/layout.h"
#include "ui/controls/shade_button.h"
#include "ui/extras/page_about_dlg.h"
#include "ui/extras/page_ccx_config_dlg.h"
#include "ui/extras/page_ext_ap_dlg.h"
#include "ui/extras/page_sso_dlg.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/radio/page_80211n_setting_dlg.h"
#include "ui/radio/page_advance_dlg.h"
#include "ui/radio/page_wmm_dlg.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/survey/page_statistics_dlg.h"
#include "ui/window/qeui_dlg.h"
#include "ui/wps/page_wps_dlg.h"

namespace {

using Q = CQeUI2008Dlg;
using Button = CPageHostDlg::Button;

// The control ID, a pointer into the language table (read when the button is created), and the
// icon resource of a bar button.
struct BarButtonInfo {
  int id;
  const std::string* caption;
  int icon;
};

// By logical number 0 to 12.
const BarButtonInfo kBarButtons[Q::kButtonCount] = {
    {104, &g_Language.IDS_TAB_PROFILE, 133}, {105, &g_Language.IDS_TAB_SITESURVEY, 134},
    {105, &g_Language.IDS_TAB_ADVANCE, 157}, {106, &g_Language.IDS_TAB_STATISTICS, 135},
    {107, &g_Language.IDS_TAB_WMM, 137},     {108, &g_Language.IDS_TAB_WPS, 136},
    {100, &g_Language.IDS_TAB_SSO, 245},     {440, &g_Language.IDS_TAB_CCX_CONFIG, 243},
    {112, &g_Language.IDS_TAB_80211N, 138},  {Q::IDC_RADIO, &g_Language.IDS_TAB_RADIO, 153},
    {109, &g_Language.IDS_TAB_ABOUT, 140},   {Q::IDC_HELP, &g_Language.IDS_BTN_HELP, 139},
    {7000, &g_Language.IDS_BTN_EXTAP, 264},
};
// Icons of the arrows while they are enabled; a disabled arrow gets icon 0 in
// PlaceArrowsAndFillers.
constexpr int kIconLeft = 132;
constexpr int kIconRight = 141;
// Pixels the buttons lose in height on a small desktop.
constexpr int kSmallHeightCut = 8;
// The bar's font: 20 pixels high a line (16 on a small desktop), which
// leaves characters four fifths of it.
constexpr int kFontHeight = 16;
constexpr int kSmallFontHeight = 13;

// The gradient ends of the bar buttons; fillers use kWhite at both ends so they look blank.
constexpr plat::ColorRef kShadeLight = 0xE68CA0;
constexpr plat::ColorRef kShadeDark = 0xA01E3C;
constexpr plat::ColorRef kWhite = 0xFFFFFF;

// Gives nullptr for Radio, Help and any number outside the table, and CreatePage treats that as
// failure.
std::unique_ptr<CResizeDlg> MakePage(int number) {
  switch (number) {
    case Q::BTN_PROFILE:
      return std::make_unique<CPageProfileDlg>();
    case Q::BTN_SITESURVEY:
      return std::make_unique<CPageSiteSurveyDlg>();
    case Q::BTN_ADVANCE:
      return std::make_unique<CPageAdvanceDlg>();
    case Q::BTN_STATISTICS:
      return std::make_unique<CPageStatisticsDlg>();
    case Q::BTN_WMM:
      return std::make_unique<CPageWMMDlg>();
    case Q::BTN_WPS:
      return std::make_unique<CPageWPSDlg>();
    case Q::BTN_SSO:
      return std::make_unique<CPageSSODlg>();
    case Q::BTN_CCX:
      return std::make_unique<CPageCCXConfigDlg>();
    case Q::BTN_80211N:
      return std::make_unique<CPage80211nSettingDlg>();
    case Q::BTN_ABOUT:
      return std::make_unique<CPageAboutDlg>();
    case Q::BTN_SOFTAP:
      return std::make_unique<CPageExtAPDlg>();
    default:
      return nullptr;
  }
}

// Radio and Help act directly when clicked; every other button has a page.
bool HasPage(int number) { return number != Q::BTN_RADIO && number != Q::BTN_HELP; }

// SoftAP buttons are created and enabled only when this holds.
bool IsSoftApSystem() { return QEWL_GetWinOS() >= 12; }

// Arrows have their own IDs; any other number must lie in 0 to 12, since it indexes kBarButtons
// unchecked.
int ControlId(int number) {
  if (number == Q::BTN_LEFT) return Q::IDC_LEFT;
  if (number == Q::BTN_RIGHT) return Q::IDC_RIGHT;
  return kBarButtons[number].id;
}

// The control starts with a zero-size rectangle; ShoworHideSTAButton and PlaceArrowsAndFillers
// give it its place later.
plat::Hwnd CreateShadedButton(plat::Hwnd host, int id, const char* caption,
                              const ShadeStyle& style) {
  const plat::ControlTemplate row{id,         plat::ControlKind::Custom, 0, 0,    0, 0, caption,
                                  WS_TABSTOP, &CShadeButton::kClass,     0, false};
  const plat::Hwnd button = plat::CreateControl(host, row);
  if (auto* shaded = plat::ControlObject<CShadeButton>(button)) shaded->SetShade(style);
  return button;
}

}  // namespace

// The font must exist before any button, since CreateBarButton sets it. The left arrow joins the
// host before the buttons and the right arrow after them. 802.11n is created only when the
// sequence holds it, and SoftAP only on a SoftAP system. Buttons created but not in the sequence
// never join the host. The final ShoworHideSTAButton performs the first layout.
bool CQeUI2008Dlg::BuildBar() {
  m_font = plat::Font({g_Language.strFaceName, G_bHideTabIcon ? kSmallFontHeight : kFontHeight,
                       FW_NORMAL, static_cast<int>(g_Language.nCharSet)});
  m_nArrowWidth = SlotRect(IDC_LEFT_SLOT).Width();
  const plat::Rect first = SlotRect(IDC_FIRST_SLOT);
  m_nButtonWidth = first.Width();
  // Without icons (G_bHideTabIcon), buttons are 8 pixels lower than the slot.
  m_nButtonHeight = first.Height() - (G_bHideTabIcon ? kSmallHeightCut : 0);

  m_hLeft = CreateBarButton(BTN_LEFT, false);
  if (!m_hLeft) return false;
  m_host.AddSpecialButton(m_hLeft, BTN_LEFT);
  for (int number = 0; number < kButtonCount; ++number) {
    if (number == BTN_80211N || (number == BTN_SOFTAP && !IsSoftApSystem())) continue;
    if (!CreateBarButton(number, HasPage(number))) return false;
  }

  // Numbers outside 0 to 12, or with no created page, stay in m_sequence but join neither host
  // list; SequenceButton gives null for them.
  m_sequence.assign(DAZEDUD.nButtonSequence, DAZEDUD.nButtonSequence + DAZEDUD.nButtonCount);
  for (std::size_t i = 0; i < m_sequence.size();) {
    const int number = m_sequence[i];
    // Erasing without advancing i makes the element that moved into position i the next one
    // checked.
    if (number == BTN_HELP && !HasHelpFile()) {
      m_sequence.erase(m_sequence.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (number == BTN_80211N && !CreateBarButton(number, true)) return false;
    if (number == BTN_RADIO || number == BTN_HELP) {
      m_host.AddSpecialButton(m_buttons[static_cast<std::size_t>(number)], number);
    } else if (number >= 0 && number < kButtonCount && m_pages[static_cast<std::size_t>(number)]) {
      m_host.AddPage(*m_pages[static_cast<std::size_t>(number)],
                     m_buttons[static_cast<std::size_t>(number)], number);
    }
    ++i;
  }

  m_hRight = CreateBarButton(BTN_RIGHT, false);
  if (!m_hRight) return false;
  m_host.AddSpecialButton(m_hRight, BTN_RIGHT);

  // Fillers have an empty caption, are white on white, share IDC_FILLER and are disabled, so
  // clicks on them do nothing.
  ShadeStyle blank;
  blank.shade = ShadeColours{kWhite, kWhite};
  for (plat::Hwnd& filler : m_fillers) {
    filler = CreateShadedButton(m_host.GetHwnd(), IDC_FILLER, "", blank);
    if (!filler) return false;
    plat::EnableWindow(filler, false);
  }
  ShoworHideSTAButton();
  return true;
}

// Arrows get a text caption only without icons; otherwise their icons come from
// PlaceArrowsAndFillers. Arrow handles are kept in m_hLeft and m_hRight, not in m_buttons.
plat::Hwnd CQeUI2008Dlg::CreateBarButton(int number, bool pageButton) {
  ShadeStyle style;
  style.granularity = 33;
  style.highlight = 10;
  style.shade = ShadeColours{kShadeLight, kShadeDark};
  const char* caption = "";
  if (number >= 0) {
    caption = kBarButtons[number].caption->c_str();
  } else if (G_bHideTabIcon) {
    caption = number == BTN_LEFT ? "<==" : "==>";
  }
  const plat::Hwnd button = CreateShadedButton(m_host.GetHwnd(), ControlId(number), caption, style);
  if (!button) return nullptr;
  plat::SetWindowFont(button, m_font, false);
  if (number < 0) return button;
  if (!G_bHideTabIcon) plat::Button(button).SetIcon(kBarButtons[number].icon);
  m_buttons[static_cast<std::size_t>(number)] = button;
  if (pageButton && !CreatePage(number)) return nullptr;
  return button;
}

// The page is a child of the host and is stored only when it was created, so a null m_pages entry
// means no page.
bool CQeUI2008Dlg::CreatePage(int number) {
  std::unique_ptr<CResizeDlg> page = MakePage(number);
  if (!page || !page->CreatePage(m_host.GetHwnd())) return false;
  m_pages[static_cast<std::size_t>(number)] = std::move(page);
  return true;
}

plat::Hwnd CQeUI2008Dlg::ButtonOf(int number) const {
  if (number == BTN_LEFT) return m_hLeft;
  if (number == BTN_RIGHT) return m_hRight;
  if (number < 0 || number >= kButtonCount) return nullptr;
  return m_buttons[static_cast<std::size_t>(number)];
}

CResizeDlg* CQeUI2008Dlg::PageOf(int number) const {
  if (number < 0 || number >= kButtonCount) return nullptr;
  return m_pages[static_cast<std::size_t>(number)].get();
}

// Pointers into the host's lists, normal buttons first and then special ones, including the
// arrows; they stay valid while those lists are unchanged.
std::vector<Button*> CQeUI2008Dlg::AllButtons() {
  std::vector<Button*> all;
  for (auto* list : {&m_host.NormalButtons(), &m_host.SpecialButtons()}) {
    for (Button& button : *list) all.push_back(&button);
  }
  return all;
}

// Null for a position outside the sequence, a number outside 0 to 12, or a number the host lacks.
Button* CQeUI2008Dlg::SequenceButton(int position) {
  if (position < 0 || position >= static_cast<int>(m_sequence.size())) return nullptr;
  const int number = m_sequence[static_cast<std::size_t>(position)];
  return number >= 0 && number < kButtonCount ? m_host.FindButton(number) : nullptr;
}

// windowsManages holds when QEWL_GetWinOS() is below 10 and QEWL_IsZeroConfig() returns 2. It
// disables Profile, SSO, CCX, Advanced, WPS and Radio. Advanced, WPS and WMM also need an admin,
// Radio needs the hardware radio unlocked, and SoftAP needs a SoftAP system. Only a disabled
// SoftAP is hidden; the rest are shown here and hidden later if they fall outside the slots.
void CQeUI2008Dlg::EnableBarButtons(bool& ssoInSequence, bool& ccxInSequence) {
  const bool windowsManages = QEWL_GetWinOS() < 10 && QEWL_IsZeroConfig() == 2;
  const bool admin = QEWL_DetectUserAdmin() != 0;
  const bool radioLocked = m_pAgent && m_pAgent->m_bHWRadioOff;
  ssoInSequence = false;
  ccxInSequence = false;
  for (int number : m_sequence) {
    const Button* button =
        number >= 0 && number < kButtonCount ? m_host.FindButton(number) : nullptr;
    if (!button) continue;
    bool enable = true;
    switch (number) {
      case BTN_PROFILE:
      case BTN_SSO:
      case BTN_CCX:
        enable = !windowsManages;
        break;
      case BTN_ADVANCE:
      case BTN_WPS:
        enable = !windowsManages && admin;
        break;
      case BTN_WMM:
        enable = admin;
        break;
      case BTN_RADIO:
        enable = !windowsManages && !radioLocked;
        break;
      case BTN_SOFTAP:
        enable = IsSoftApSystem();
        break;
      default:
        break;
    }
    ssoInSequence = ssoInSequence || number == BTN_SSO;
    ccxInSequence = ccxInSequence || number == BTN_CCX;
    plat::EnableWindow(button->hwnd, enable);
    plat::ShowWindow(button->hwnd, number == BTN_SOFTAP && !enable ? SW_HIDE : SW_SHOW);
  }
}

// Example: with orders 1 to 5, taking out 3 turns 4 and 5 into 3 and 4, and the button gets
// kTakenOut.
int CQeUI2008Dlg::TakeOut(Button& button) {
  const int old = button.order;
  button.order = kTakenOut;
  for (Button* other : AllButtons()) {
    if (other->order > old) --other->order;
  }
  return old;
}

// When a taken-out button held order 1 and no sequence button holds it now, every button still in
// the bar takes one more step in the scroll's direction. Example: after a left scroll the first
// remaining button at 0 moves to 1.
void CQeUI2008Dlg::KeepFirstSlotFilled(const std::vector<TakenOut>& takenOut) {
  const bool fromFirstSlot = std::any_of(takenOut.begin(), takenOut.end(),
                                         [](const TakenOut& out) { return out.order == 1; });
  if (!fromFirstSlot) return;
  for (int position = 0; position < static_cast<int>(m_sequence.size()); ++position) {
    if (const Button* button = SequenceButton(position); button && button->order == 1) return;
  }
  // The scroll would leave the first slot empty: it takes one step more.
  const int step = m_bLeftScroll ? 1 : -1;
  for (Button* button : AllButtons()) {
    if (button->order != kTakenOut) button->order += step;
  }
}

// The inverse of TakeOut: buttons at or above the order move up one, then the button takes it (3
// and 4 back to 4 and 5, the button at 3).
void CQeUI2008Dlg::PutBack(Button& button, int order) {
  for (Button* other : AllButtons()) {
    if (other->order >= order) ++other->order;
  }
  button.order = order;
}

// One layout pass. Unavailable SoftAP, SSO and CCX buttons are taken out, the buttons are placed
// by order, then the orders are restored. That way taken-out buttons and scroll positions carry
// over to the next pass, which OnLeft, OnRight, BuildBar and the agent start.
void CQeUI2008Dlg::ShoworHideSTAButton() {
  const DebugLogScope scope("CQeUI2008Dlg::ShoworHideSTAButton");
  bool ssoInSequence = false;
  bool ccxInSequence = false;
  EnableBarButtons(ssoInSequence, ccxInSequence);
  // Minus 2 leaves the arrows out. Example: 10 pages and the specials Radio, Help and the two
  // arrows give 10 + 4 - 2 = 12.
  int shown = m_host.PageCount() + m_host.SpecialCount() - 2;

  std::vector<TakenOut> takenOut;
  const auto takeOut = [&](int number, const char* name) {
    Button* button = m_host.FindButton(number);
    if (!button || button->order == kTakenOut) return;
    DebugPrint("[QeUI] ShoworHideSTAButton(): Hide %s button...\n", name);
    takenOut.push_back({button, TakeOut(*button), name});
    --shown;
  };
  const bool admin = QEWL_DetectUserAdmin() != 0;
  // SoftAP is taken out only when the agent asks to hide it and the user is an admin.
  if (m_pAgent && m_pAgent->m_bHideAPButton && admin) takeOut(BTN_SOFTAP, "SoftAP");
  if (ssoInSequence) {
    SSO_STATUS sso{};
    const bool read = QEWL_ReadSSOStatus(&sso) == QEWL_ERROR_SUCCESS;
    // SSO stays only when its status reads, QEWL_IsZeroConfig() returns 0, the user is an admin
    // and bSettingsExist is 1.
    const bool available =
        read && QEWL_IsZeroConfig() == 0 && admin && sso.bSettingsExist == 1;
    if (!available) takeOut(BTN_SSO, "SSO");
  }
  // On a SoftAP system CCX is taken out unless DAZEDUD.CCXForWin7 is nonzero.
  if (ccxInSequence && IsSoftApSystem() && DAZEDUD.CCXForWin7 == 0) takeOut(BTN_CCX, "CCX");
  if (m_bLeftScroll || m_bRightScroll) KeepFirstSlotFilled(takenOut);

  // Few enough buttons for the bar: they take its slots in sequence order,
  // whatever the scrolling did.
  std::vector<std::pair<Button*, int>> remembered;
  // Orders are saved first and restored after placing, so the compaction lasts only for this pass.
  if (shown <= kVisibleSlots) {
    for (Button* button : AllButtons()) remembered.emplace_back(button, button->order);
    int next = 1;
    for (int position = 0; position < static_cast<int>(m_sequence.size()); ++position) {
      Button* button = SequenceButton(position);
      if (button && button->order != kTakenOut) button->order = next++;
    }
  }

  // Slot 1 starts right of the left arrow when arrows show. Example: order 3, button width 80,
  // arrow width 20 gives x = 2 * 80 + 20 = 180.
  const int left = shown >= kVisibleSlots + 1 ? m_nArrowWidth : 0;
  for (Button* button : AllButtons()) {
    if (button->number == BTN_LEFT || button->number == BTN_RIGHT) continue;
    const int order = button->order;
    // Orders outside 1 to 8, kTakenOut among them, are hidden and disabled. Buttons in a slot are
    // only moved here; EnableBarButtons already showed them.
    if (order >= 1 && order <= kVisibleSlots) {
      DebugPrint(
          "[QeUI] ShoworHideSTAButton(): Set normal button position, button ID = %d, order = %d\n",
          plat::GetDlgCtrlID(button->hwnd), order);
      const int x = (order - 1) * m_nButtonWidth + left;
      plat::MoveWindow(button->hwnd, {x, 0, x + m_nButtonWidth, m_nButtonHeight});
    } else {
      plat::EnableWindow(button->hwnd, false);
      plat::ShowWindow(button->hwnd, SW_HIDE);
    }
  }
  PlaceArrowsAndFillers(shown);

  for (const auto& [button, order] : remembered) button->order = order;
  // Putting buttons back in reverse order of taking them out makes each order apply to the
  // numbering it was taken from.
  for (auto it = takenOut.rbegin(); it != takenOut.rend(); ++it) {
    DebugPrint("[QeUI] ShoworHideSTAButton(): Recovery %s button...\n", it->name);
    PutBack(*it->button, it->order);
  }
}

// Arrows show only when more than 8 buttons are shown. Left is enabled when the first remaining
// sequence button is not at order 1, right when the last one is beyond slot 8.
void CQeUI2008Dlg::PlaceArrowsAndFillers(int shown) {
  if (shown < kVisibleSlots + 1) {
    DebugPrint("[QeUI] ShoworHideSTAButton(): Hide arrow buttons\n");
    plat::ShowWindow(m_hLeft, SW_HIDE);
    plat::ShowWindow(m_hRight, SW_HIDE);
  } else {
    DebugPrint("[QeUI] ShoworHideSTAButton(): Show arrow buttons\n");
    const plat::Rect leftSlot = SlotRect(IDC_LEFT_SLOT);
    const plat::Rect rightSlot = SlotRect(IDC_RIGHT_SLOT);
    plat::MoveWindow(m_hLeft, {leftSlot.left, 0, leftSlot.right, m_nButtonHeight});
    plat::MoveWindow(m_hRight, {rightSlot.left, 0, rightSlot.right, m_nButtonHeight});
    // With no remaining sequence button, both stay 1, which leaves both arrows disabled.
    int firstOrder = 1;
    int lastOrder = 1;
    bool seen = false;
    for (int position = 0; position < static_cast<int>(m_sequence.size()); ++position) {
      const Button* button = SequenceButton(position);
      if (!button || button->order == kTakenOut) continue;
      if (!seen) firstOrder = button->order;
      seen = true;
      lastOrder = button->order;
    }
    const bool leftEnabled = firstOrder != 1;
    const bool rightEnabled = lastOrder > kVisibleSlots;
    plat::EnableWindow(m_hLeft, leftEnabled);
    plat::EnableWindow(m_hRight, rightEnabled);
    if (!G_bHideTabIcon) {
      plat::Button(m_hLeft).SetIcon(leftEnabled ? kIconLeft : 0);
      plat::Button(m_hRight).SetIcon(rightEnabled ? kIconRight : 0);
    }
    plat::ShowWindow(m_hLeft, SW_SHOW);
    plat::ShowWindow(m_hRight, SW_SHOW);
  }

  const int barRight = plat::GetClientRect(m_host.GetHwnd()).right;
  const auto place = [&](int index, int x, int right) {
    const plat::Hwnd filler = m_fillers[static_cast<std::size_t>(index)];
    plat::MoveWindow(filler, {x, 0, std::max(right, x), m_nButtonHeight});
    plat::ShowWindow(filler, SW_SHOW);
  };
  for (plat::Hwnd filler : m_fillers) plat::ShowWindow(filler, SW_HIDE);
  // Example with 5 shown and width 80: filler 0 covers 400 to 480 and filler 1 covers 480 to the
  // bar's right edge. With exactly 8, filler 2 covers the rest; with more, the arrows take the
  // ends and no filler shows. std::max keeps a filler from getting a negative width.
  if (shown < kVisibleSlots) {
    place(0, shown * m_nButtonWidth, (shown + 1) * m_nButtonWidth);
    place(1, (shown + 1) * m_nButtonWidth, barRight);
  } else if (shown == kVisibleSlots) {
    place(2, kVisibleSlots * m_nButtonWidth, barRight);
  }
}

// Shifts every button's order, arrows included; a step of +1 moves order 0 into slot 1, revealing
// an earlier button.
void CQeUI2008Dlg::ScrollBy(int step, const char* method) {
  for (Button& button : m_host.NormalButtons()) {
    button.order += step;
    DebugPrint("[QeUI] %s(): Normal button ID = %d, order = %d\n", method,
               plat::GetDlgCtrlID(button.hwnd), button.order);
  }
  for (Button& button : m_host.SpecialButtons()) {
    button.order += step;
    DebugPrint("[QeUI] %s(): Special button ID = %d, order = %d\n", method,
               plat::GetDlgCtrlID(button.hwnd), button.order);
  }
}

// The scroll flag is set only for the layout pass, so KeepFirstSlotFilled knows the direction and
// later passes do not take the extra step.
void CQeUI2008Dlg::OnLeft() {
  ScrollBy(1, "OnLeft");
  m_bLeftScroll = true;
  ShoworHideSTAButton();
  m_bLeftScroll = false;
}

void CQeUI2008Dlg::OnRight() {
  ScrollBy(-1, "OnRight");
  m_bRightScroll = true;
  ShoworHideSTAButton();
  m_bRightScroll = false;
}
