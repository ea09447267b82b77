// What the agent asks of the configuration window (agent/config_window.h).
#include "platform/controls/button.h"
#include "platform/graphics.h"
#include "ui/profiles/page_profile_dlg.h"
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

bool CQeUI2008Dlg::InModalLoop() const {
  if (plat::Dialog::InModalLoop()) return true;
  for (const auto& view : m_views) {
    if (view && view->InModalLoop()) return true;
  }
  return false;
}

void CQeUI2008Dlg::ShowFolded() {
  m_bShowLowerFrame = false;
  SizeToFrames();
  SetMoreLessButton();
  plat::ShowWindow(GetHwnd(), SW_SHOW);
}

void CQeUI2008Dlg::SetSmallIcon(int icon) {
  plat::SendMessage(GetHwnd(), WM_SETICON, ICON_SMALL,
                    reinterpret_cast<plat::LParam>(plat::LoadIconResource(icon, 16)));
}

bool CQeUI2008Dlg::HasButton(BarButton button) const {
  return m_host.FindButton(NumberOf(button)) != nullptr;
}

void CQeUI2008Dlg::EnableButton(BarButton button, bool enable) {
  if (const plat::Hwnd hwnd = ButtonOf(NumberOf(button))) plat::EnableWindow(hwnd, enable);
}

void CQeUI2008Dlg::ClickButton(BarButton button) { ClickBarButton(NumberOf(button)); }

void CQeUI2008Dlg::SetRadioPicture(int picture) {
  if (const plat::Hwnd radio = ButtonOf(BTN_RADIO)) plat::Button(radio).SetIcon(picture);
}

ProfilePagePort* CQeUI2008Dlg::ProfilePage() const {
  return dynamic_cast<CPageProfileDlg*>(PageOf(BTN_PROFILE));
}
