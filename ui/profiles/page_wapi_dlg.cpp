/*
 * Builds the WAPI page, which runs a tab host of its own. OnInitPage creates the host over the
 * hidden tab-host placeholder, then creates the two sub-tab buttons and certificate pages through
 * ui::CreateTabPages and lays the pages over the sub-page area. OnCommand passes sub-tab button
 * clicks on to the host. ShowProfile and ResetCertificates fill the pages, StoreProfile copies
 * their paths back into the record's 256-byte fields, and OnDestroy takes buttons, pages and host
 * down together.
 */
#include "ui/profiles/page_wapi_dlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "platform/layout.h"
#include "platform/window.h"
#include "ui/controls/shade_button.h"
#include "ui/window/tab_button.h"
#include "ui/window/tab_pages.h"

namespace {

using K = plat::ControlKind;
using P = CPageWAPIDlg;

const plat::ControlTemplate kControls[] = {
    // id                  kind       x   y   cx   cy   text, style, class, exStyle, visible
    {P::IDC_TAB_HOST,      K::Static, 5,  5,  492, 105, "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_USER_CERT, K::Static, 10, 8,  90,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AS_CERT,   K::Static, 100, 8,  90,  12,  "Static", 0, nullptr, 0, false},
    {P::IDC_TAB_AREA,      K::Static, 10, 20, 482, 87,  "I'm TAB size.", 0, nullptr, 0, false},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

constexpr int kButtonFontHeight = 20;

// Reads a fixed 256-byte path field as text, with the field's full size given as the limit.
std::string PathOf(const char (&field)[256]) {
  return std::string(BoundedText(field, sizeof field));
}

// Zeroes the whole field, then copies at most 255 bytes, so the last byte stays a terminator. A
// 300-byte path, for example, keeps only its first 255 bytes.
void PutPath(char (&field)[256], const std::string& path) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, path.data(), std::min(path.size(), sizeof field - 1));
}

}  // namespace

CPageWAPIDlg::CPageWAPIDlg() : CPage(kTemplate, {}) {}

CPageWAPIDlg::~CPageWAPIDlg() = default;

void CPageWAPIDlg::OnInitPage() {
  m_font = plat::Font({g_Language.strFaceName, kButtonFontHeight, FW_NORMAL,
                       g_Language.nCharSet});
  m_pHost = std::make_unique<CPageHostDlg>();
  // If the host cannot be created, initialisation stops here with no sub-tabs and no placed host.
  if (!m_pHost->Create(GetHwnd())) return;
  // The placeholder's screen rectangle, mapped into this page's client co-ordinates, gives the
  // host its place.
  const plat::Rect hostArea =
      plat::ScreenToClient(GetHwnd(), plat::GetWindowRect(Item(IDC_TAB_HOST)));
  plat::MoveWindow(m_pHost->GetHwnd(), hostArea);
  plat::ShowWindow(m_pHost->GetHwnd(), SW_SHOW);
  // The pages must exist before PlacePages, so a failed creation leaves the sub-page area unlaid.
  if (!CreateSubTabs()) return;
  // The sub-page area, in the tab host's co-ordinates.
  const plat::Rect area =
      plat::ScreenToClient(m_pHost->GetHwnd(), plat::GetWindowRect(Item(IDC_TAB_AREA)));
  // Lays the registered pages over that area and starts on the user certificate page.
  m_pHost->PlacePages(area, SUBTAB_USER_CERT);
}

bool CPageWAPIDlg::CreateSubTabs() {
  // The order of the entries must match SubTab, because m_buttons and the host's page indices are
  // indexed by it.
  const ui::TabPage tabs[kSubTabCount] = {
      {IDC_USER_CERT_BUTTON, IDC_TAB_USER_CERT, &g_Language.IDS_TAB_WAPI_USER_CERT, &m_userPage},
      {IDC_AS_CERT_BUTTON, IDC_TAB_AS_CERT, &g_Language.IDS_TAB_WAPI_AS_CERT, &m_asPage},
  };
  if (ui::CreateTabPages(GetHwnd(), *m_pHost, tabs, m_font, m_buttons)) return true;
  DebugPrint("[QeUI] CPageWAPIDlg: a certificate page could not be created\n");
  return false;
}

bool CPageWAPIDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // While no host exists, a null host is passed. Commands that ForwardTabClick does not claim go
  // to the base class.
  const plat::Hwnd host = m_pHost ? m_pHost->GetHwnd() : nullptr;
  if (ui::ForwardTabClick(m_buttons, host, id, code, control)) return true;
  return CPage::OnCommand(id, code, control);
}

void CPageWAPIDlg::SelectSubTab(SubTab tab) {
  // Selects only when both sub-pages were registered, so after a partial or failed creation this
  // does nothing.
  if (m_pHost && m_pHost->PageCount() == kSubTabCount) m_pHost->SelectPage(tab);
}

// Each page is cleared only once its window exists. The selection still returns to the user
// certificate tab.
void CPageWAPIDlg::ResetCertificates() {
  if (m_userPage.GetHwnd()) m_userPage.ShowPath("");
  if (m_asPage.GetHwnd()) m_asPage.ShowPath("");
  SelectSubTab(SUBTAB_USER_CERT);
}

void CPageWAPIDlg::ShowProfile(const WLANPROFILE& profile) {
  if (m_userPage.GetHwnd()) m_userPage.ShowPath(PathOf(profile.chUserCertPath));
  if (m_asPage.GetHwnd()) m_asPage.ShowPath(PathOf(profile.chASCertPath));
  SelectSubTab(SUBTAB_USER_CERT);
}

void CPageWAPIDlg::StoreProfile(WLANPROFILE& profile) const {
  PutPath(profile.chUserCertPath, m_userPage.Path());
  PutPath(profile.chASCertPath, m_asPage.Path());
}

void CPageWAPIDlg::OnDestroy() {
  // Buttons, pages and host are destroyed together while the host still exists, before the base
  // class runs its own OnDestroy.
  CResizeDlg* const pages[] = {&m_userPage, &m_asPage};
  ui::DestroyTabPages(m_buttons, pages, m_pHost.get());
  CPage::OnDestroy();
}
