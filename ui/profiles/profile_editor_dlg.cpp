/*
 * Builds the profile editor: a tab host over the hidden tab-area placeholder, with four pages
 * (system configuration, authentication and encryption, 802.1X, WAPI) and OK and Cancel below.
 * PrepareNew or PrepareEdit fills the pages. PrepareEdit reads the stored record and PAC list from
 * the driver and hands them to every page. Each showing resets the collected record and PAC list
 * to defaults and selects the first tab. The system page reports a change to ad hoc through a
 * listener that unchecks and hides the security page's 802.1X box and disables the 802.1X tab.
 */
#include "ui/profiles/profile_editor_dlg.h"

#include <algorithm>
#include <cstring>

#include "agent/agent_globals.h"
#include "app/debug_log.h"
#include "app/language_table.h"
#include "driver/api.h"
#include "driver/profile_values.h"
#include "driver/shared_state.h"
#include "platform/controls/button.h"
#include "platform/layout.h"
#include "ui/controls/shade_button.h"
#include "ui/window/tab_button.h"
#include "ui/window/tab_pages.h"
#include "ui/window/window_messages.h"

namespace {

using K = plat::ControlKind;
using P = CProfileEditorDlg;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;

const plat::ControlTemplate kControls[] = {
    // id                   kind       x    y    cx   cy   text, style, class
    {P::IDC_TAB_SYSCONFIG,  K::Static, 13,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AUTH_ENCRY, K::Static, 91,  5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_8021X,      K::Static, 169, 5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_WAPI,       K::Static, 247, 5,   78,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,       K::Static, 14,  17,  502, 115, "I'm TAB size.", 0, nullptr, 0, false},
    {P::IDC_OK,             K::Custom, 190, 134, 66,  13,  &g_Language.IDS_OK, WS_TABSTOP, kShade},
    {P::IDC_CANCEL,         K::Custom, 272, 134, 66,  13,  &g_Language.IDS_CANCEL,
     WS_TABSTOP, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 529, 150, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// The view's font: 20 pixels a line (16 on a small desktop).
constexpr int kFontHeight = 16;
// Used in place of kFontHeight whenever G_bHideTabIcon is set.
constexpr int kSmallFontHeight = 13;
// The inner host lies this many pixels below the tab area's placeholder.
constexpr int kHostDrop = 2;

// The inner codes the 802.1X values start with.
constexpr std::int32_t kDefaultInnerCode = 26;

}  // namespace

const ui::Command<CProfileEditorDlg> CProfileEditorDlg::kCommands[] = {
    {IDC_OK, BN_CLICKED, &CProfileEditorDlg::OnOk},
    {IDC_CANCEL, BN_CLICKED, &CProfileEditorDlg::OnCancelButton},
};

CProfileEditorDlg::CProfileEditorDlg() : CPage(kTemplate, {kCommands}) {}

CProfileEditorDlg::~CProfileEditorDlg() {
  // While the tabs still exist: the destruction takes them down in order.
  if (HasWindow()) plat::DestroyWindow(GetHwnd());
}

// Maps a tab to its page. A value outside the four tabs, or any tab asked for before CreateTabs,
// gives null.
CResizeDlg* CProfileEditorDlg::TabPage(Tab tab) const {
  switch (tab) {
    case TAB_SYSCONFIG:
      return m_pSystem.get();
    case TAB_AUTH_ENCRY:
      return m_pAuthEncry.get();
    case TAB_8021X:
      return m_p8021x.get();
    case TAB_WAPI:
      return m_pWapi.get();
    default:
      return nullptr;
  }
}

void CProfileEditorDlg::OnInitPage() {
  m_font = plat::Font({g_Language.strFaceName, G_bHideTabIcon ? kSmallFontHeight : kFontHeight,
                       FW_NORMAL, g_Language.nCharSet});
  m_pHost = std::make_unique<CPageHostDlg>();
  // If the host cannot be created, initialisation stops with no tabs, no ad hoc listener and no
  // font on OK and Cancel.
  if (!m_pHost->Create(GetHwnd())) return;
  // The host lies on the tab area, under the tab buttons.
  const plat::Rect area = plat::ScreenToClient(GetHwnd(), plat::GetWindowRect(Item(IDC_TAB_AREA)));
  // The host keeps the area's size but sits kHostDrop pixels lower. For example, an area from top
  // 30 to bottom 250 gives a host from 32 to 252.
  plat::MoveWindow(m_pHost->GetHwnd(), {area.left, area.top + kHostDrop, area.right,
                                        area.bottom + kHostDrop});
  plat::ShowWindow(m_pHost->GetHwnd(), SW_SHOW);
  // The listener and tab states below need the pages, so a failed creation stops here.
  if (!CreateTabs()) return;
  // Pages fill the host from its own origin, since the host already sits on the area.
  m_pHost->PlacePages({0, 0, area.Width(), area.Height()}, TAB_SYSCONFIG);
  // The system page calls back into the editor when ad hoc is chosen.
  m_pSystem->SetAdhocListener([this] { OnAdhocChosen(); });
  // The 802.1X tab starts disabled until Enable8021XTab turns it on.
  plat::EnableWindow(m_tabButtons[TAB_8021X], false);
  // Without WAPI support only the button is hidden; the WAPI page is still created and filled.
  if (DAZEDUD.SupportWAPI == 0) plat::ShowWindow(m_tabButtons[TAB_WAPI], SW_HIDE);
  for (const int id : {IDC_OK, IDC_CANCEL}) plat::SetWindowFont(Item(id), m_font, false);
}

bool CProfileEditorDlg::CreateTabs() {
  // All four pages are made afresh here, replacing any that the pointers held before.
  m_pSystem = std::make_unique<CPageSystemConfigDlg>();
  m_pAuthEncry = std::make_unique<CPageAuthEncryDlg>();
  m_p8021x = std::make_unique<CPage8021XDlg>();
  m_pWapi = std::make_unique<CPageWAPIDlg>();
  // The security and 802.1X pages get the editor as their host before their windows are created.
  m_pAuthEncry->SetHost(this);
  m_p8021x->SetHost(this);
  // Entry order must match Tab, because TabPage, SelectTab and m_tabButtons are all indexed by it.
  const ui::TabPage tabs[kTabCount] = {
      {IDC_SYSCONFIG_BUTTON, IDC_TAB_SYSCONFIG, &g_Language.IDS_TAB_SYSCONFIG, m_pSystem.get()},
      {IDC_AUTH_ENCRY_BUTTON, IDC_TAB_AUTH_ENCRY, &g_Language.IDS_AUTH_ENCRY, m_pAuthEncry.get()},
      {IDC_8021X_BUTTON, IDC_TAB_8021X, &g_Language.IDS_TAB8021X, m_p8021x.get()},
      {IDC_WAPI_BUTTON, IDC_TAB_WAPI, &g_Language.IDS_TAB_WAPI, m_pWapi.get()},
  };
  return ui::CreateTabPages(GetHwnd(), *m_pHost, tabs, m_font, m_tabButtons);
}

bool CProfileEditorDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // While no host exists, a null host is passed, and unclaimed commands go to the base class.
  const plat::Hwnd host = m_pHost ? m_pHost->GetHwnd() : nullptr;
  if (ui::ForwardTabClick(m_tabButtons, host, id, code, control)) return true;
  return CPage::OnCommand(id, code, control);
}

void CProfileEditorDlg::OnDestroy() {
  // Listed in Tab order to pair with m_tabButtons.
  CResizeDlg* const pages[] = {m_pSystem.get(), m_pAuthEncry.get(), m_p8021x.get(),
                               m_pWapi.get()};
  ui::DestroyTabPages(m_tabButtons, pages, m_pHost.get());
  CPage::OnDestroy();
}

void CProfileEditorDlg::OnShown() {
  ResetCollected();
  SelectTab(TAB_SYSCONFIG);
}

void CProfileEditorDlg::SelectTab(Tab tab) {
  // Selects only when all four pages were registered, so after a failed creation this does
  // nothing.
  if (m_pHost && m_pHost->PageCount() == kTabCount) m_pHost->SelectPage(tab);
}

void CProfileEditorDlg::ResetCollected() {
  // Sets the defaults: the PEAP method, kDefaultInnerCode for both the tunnel and the provisioning
  // tunnel, password mode 1, and user-info caching and provisioning on. Every other field is zero.
  WLANPROFILE& c = m_collected;
  c = WLANPROFILE{};
  c.enumAuthenProtocol = kEapPeap;
  c.enumTunnel = kDefaultInnerCode;
  c.enumProvisioningTunnel = kDefaultInnerCode;
  c.nPasswordMode = 1;
  c.bCacheUserInfo = 1;
  c.bProvision = 1;
  m_pacList.clear();
}

void CProfileEditorDlg::PrepareNew(const BSS_ENTRY* entry, const std::string& name,
                                   const std::string& number, int securityClass, int cipher,
                                   bool needsSecurity) {
  // Only a non-null site-survey entry marks the profile as coming from the site survey.
  m_pSystem->SetFromSiteSurvey(entry != nullptr);
  m_pSystem->InitNewProfile(entry, name, number);
  // The security page takes the network type from the system page, set just above.
  m_pAuthEncry->InitNewSecurity(securityClass, cipher, needsSecurity);
  m_p8021x->Init8021X();
  m_pWapi->ResetCertificates();
  // The number the system page settled on becomes the previous number for the new profile.
  m_strPreviousNumber = m_pSystem->GetValues().number;
  m_bNewProfile = true;
}

void CProfileEditorDlg::PrepareEdit(const std::string& name, const std::string& number) {
  // Name and previous name are set before the read, because ReadProfileIntoPages looks the record
  // up by the previous name.
  m_pSystem->SetFromSiteSurvey(false);
  m_pSystem->SetName(name);
  m_pSystem->SetPreviousName(name);
  m_strPreviousNumber = number;
  ReadProfileIntoPages();
  // Runs after the record has been loaded into the system page.
  m_pSystem->InitEditProfile();
  m_bNewProfile = false;
}

void CProfileEditorDlg::ReadProfileIntoPages() {
  const std::string previous = m_pSystem->GetValues().previousName;
  WLANPROFILE record{};
  QEWL_ReadProfileData(&record, previous.c_str());
  m_pSystem->LoadRecord(record);
  // Replaces the number PrepareEdit stored with the one the system page loaded from the record.
  m_strPreviousNumber = m_pSystem->GetValues().number;
  std::int32_t count = 0;
  // The first call passes no buffer and only the count. The list is then sized to that count and
  // filled. A negative count is treated as zero. The final resize trims to the count the second
  // call reports: for example, 3 asked and 2 returned leaves 2 entries.
  QEWL_ReadPACList(nullptr, &count, previous.c_str());
  m_pacList.assign(static_cast<std::size_t>(std::max(count, 0)), PAC_ENTRY{});
  if (count > 0) QEWL_ReadPACList(m_pacList.data(), &count, previous.c_str());
  m_pacList.resize(static_cast<std::size_t>(std::max(count, 0)));
  // What OK stores when the tabs are not asked for their values again.
  m_collected = record;
  m_pAuthEncry->LoadRecord(record);
  m_pAuthEncry->InitEditSecurity();
  m_p8021x->InitEdit8021X(record, m_pacList);
  m_pWapi->ShowProfile(record);
}

// Reports infrastructure while the system page does not exist.
std::int32_t CProfileEditorDlg::NetworkType() const {
  return m_pSystem ? m_pSystem->GetValues().networkType : kNetworkInfrastructure;
}

void CProfileEditorDlg::Enable8021XTab(bool enable) {
  plat::EnableWindow(m_tabButtons[TAB_8021X], enable);
}

void CProfileEditorDlg::EnableWapiTab(bool enable) {
  plat::EnableWindow(m_tabButtons[TAB_WAPI], enable);
}

void CProfileEditorDlg::OnAdhocChosen() {
  // Unchecks the security page's 802.1X box before hiding it, so the hidden box is never left
  // checked, and then disables the 802.1X tab.
  const plat::Hwnd box = m_pAuthEncry->Item(CPageAuthEncryDlg::IDC_USE_8021X);
  plat::Button(box).SetCheck(false);
  plat::ShowWindow(box, SW_HIDE);
  Enable8021XTab(false);
}

// Cancel stores nothing and asks the parent window, with MSG_SHOW_PROFILEEDITOR, to change view.
void CProfileEditorDlg::OnCancelButton() { SendToWindow(MSG_SHOW_PROFILEEDITOR, 0, 0); }

void CProfileEditorDlg::SendToWindow(std::uint32_t msg, plat::WParam wParam,
                                     plat::LParam lParam) const {
  // Sends the message to the direct parent only, unlike the credential prompt, which climbs to the
  // top-level window.
  plat::SendMessage(plat::GetParent(GetHwnd()), msg, wParam, lParam);
}
