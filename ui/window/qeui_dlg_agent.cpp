// What the agent asks of the configuration window (agent/config_window.h).
#include "agent/agent_messages.h"
#include "app/language_table.h"
#include "platform/controls/button.h"
#include "platform/graphics.h"
#include "ui/profiles/authen_status_dlg.h"
#include "ui/profiles/invalid_id_pw.h"
#include "ui/profiles/page_profile_dlg.h"
#include "ui/profiles/peap_setting_dlg.h"
#include "ui/radio/page_advance_dlg.h"
#include "ui/survey/link_status_dlg.h"
#include "ui/survey/page_site_survey_dlg.h"
#include "ui/window/qeui_dlg.h"

namespace {

int NumberOf(BarButton button) {
  switch (button) {
    case BarButton::Profile:
      return CQeUI2008Dlg::BTN_PROFILE;
    case BarButton::SiteSurvey:
      return CQeUI2008Dlg::BTN_SITESURVEY;
    case BarButton::Advanced:
      return CQeUI2008Dlg::BTN_ADVANCE;
    case BarButton::Wmm:
      return CQeUI2008Dlg::BTN_WMM;
    case BarButton::Wps:
      return CQeUI2008Dlg::BTN_WPS;
    case BarButton::SingleSignOn:
      return CQeUI2008Dlg::BTN_SSO;
    case BarButton::Ccx:
      return CQeUI2008Dlg::BTN_CCX;
    case BarButton::Radio:
      return CQeUI2008Dlg::BTN_RADIO;
  }
  return -1;
}

}  // namespace

// True while the window's own dialog or any lower view that has been created runs a modal loop;
// views not created yet are skipped.
bool CQeUI2008Dlg::InModalLoop() const {
  if (plat::Dialog::InModalLoop()) return true;
  for (const auto& view : m_views) {
    if (view && view->InModalLoop()) return true;
  }
  return false;
}

// Clears the lower-frame flag before sizing, so SizeToFrames and the More/Less caption both see
// the folded state before the window shows.
void CQeUI2008Dlg::ShowFolded() {
  m_bShowLowerFrame = false;
  SizeToFrames();
  SetMoreLessButton();
  plat::ShowWindow(GetHwnd(), SW_SHOW);
}

void CQeUI2008Dlg::SetSmallIcon(int icon) {
  // The 16-pixel icon is compared as an LParam with the one WM_GETICON returns.
  const auto image = reinterpret_cast<plat::LParam>(plat::LoadIconResource(icon, 16));
  // The agent gives the icon every second; set again, the same icon would
  // still go to the window manager each time.
  if (plat::SendMessage(GetHwnd(), WM_GETICON, ICON_SMALL, 0) == image) return;
  plat::SendMessage(GetHwnd(), WM_SETICON, ICON_SMALL, image);
}

// Asks the page host, so a button that was created but never added from the sequence counts as
// absent.
bool CQeUI2008Dlg::HasButton(BarButton button) const {
  return m_host.FindButton(NumberOf(button)) != nullptr;
}

// Does nothing when the window has no such button, including a BarButton that NumberOf maps to -1.
void CQeUI2008Dlg::EnableButton(BarButton button, bool enable) {
  if (const plat::Hwnd hwnd = ButtonOf(NumberOf(button))) plat::EnableWindow(hwnd, enable);
}

void CQeUI2008Dlg::ClickButton(BarButton button) { ClickBarButton(NumberOf(button)); }

// Does nothing when the bar has no Radio button.
void CQeUI2008Dlg::SetRadioPicture(int picture) {
  if (const plat::Hwnd radio = ButtonOf(BTN_RADIO)) plat::Button(radio).SetIcon(picture);
}

// Null when the Profile page was never created, since PageOf gives nullptr and dynamic_cast passes
// it through.
ProfilePagePort* CQeUI2008Dlg::ProfilePage() const {
  return dynamic_cast<CPageProfileDlg*>(PageOf(BTN_PROFILE));
}

// Lower views are picked by index: 0 link status, 7 credential prompt, 10 invalid ID prompt, 8
// authentication status. Each gives null when the view was not created or is not of that type.
LinkStatusPort* CQeUI2008Dlg::LinkStatus() const {
  return m_views[0] ? dynamic_cast<CLinkStatusDlg*>(m_views[0].get()) : nullptr;
}

CredentialPromptPort* CQeUI2008Dlg::CredentialPrompt() const {
  return m_views[7] ? dynamic_cast<CPeapSettingDlg*>(m_views[7].get()) : nullptr;
}

InvalidIdPromptPort* CQeUI2008Dlg::InvalidIdPrompt() const {
  return m_views[10] ? dynamic_cast<CInvalidIDPW*>(m_views[10].get()) : nullptr;
}

AuthStatusViewPort* CQeUI2008Dlg::AuthStatusView() const {
  return m_views[8] ? dynamic_cast<CAuthenStatusDlg*>(m_views[8].get()) : nullptr;
}

CPageSiteSurveyDlg* CQeUI2008Dlg::SurveyPage() const {
  return dynamic_cast<CPageSiteSurveyDlg*>(PageOf(BTN_SITESURVEY));
}

SiteSurveyPort* CQeUI2008Dlg::SiteSurvey() const { return SurveyPage(); }

void CQeUI2008Dlg::ShowScanWaitRows() {
  if (CPageSiteSurveyDlg* survey = SurveyPage()) {
    survey->ShowScanWaitRows(g_Language.IDS_SITESUR_SCAN_WAIT);
  }
}

CPageAdvanceDlg* CQeUI2008Dlg::AdvancePage() const {
  return dynamic_cast<CPageAdvanceDlg*>(PageOf(BTN_ADVANCE));
}

// The sender picks the page. Each branch moves the pending action out so it is handed over once.
// For Advanced, moving out of a std::optional leaves it engaged, so the reset is what clears it.
bool CQeUI2008Dlg::TakePendingAction(int sender, ACTION_DATA& action) {
  if (sender == SEND_BY_PROFILE_DLG) {
    auto* profiles = dynamic_cast<CPageProfileDlg*>(PageOf(BTN_PROFILE));
    std::optional<ACTION_DATA> pending = profiles ? profiles->TakePendingAction() : std::nullopt;
    if (!pending) return false;
    action = *std::move(pending);
    return true;
  }
  if (sender == SEND_BY_SITESURVEY_DLG) {
    CPageSiteSurveyDlg* survey = SurveyPage();
    return survey && survey->TakePendingAction(action);
  }
  CPageAdvanceDlg* advance = AdvancePage();
  // Any other sender, or Advanced with nothing pending, gives false.
  if (sender != SEND_BY_ADVANCE_DLG || !advance || !advance->m_actionPending) return false;
  action = *std::move(advance->m_actionPending);
  advance->m_actionPending.reset();
  return true;
}
