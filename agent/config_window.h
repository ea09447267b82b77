// What the agent asks of the configuration window: the window itself, its
// button bar, and the pages and views it hands out as ports (agent/ports/).
// The window implements this; the agent holds it while it exists (m_pQeUI)
// and calls it and its ports on its own thread only.
#pragma once

#include <functional>
#include <memory>

#include "agent/action_queue.h"
#include "agent/ports/auth_status_view_port.h"
#include "agent/ports/ccx_page_port.h"
#include "agent/ports/credential_prompt_port.h"
#include "agent/ports/invalid_id_prompt_port.h"
#include "agent/ports/link_status_port.h"
#include "agent/ports/profile_page_port.h"
#include "agent/ports/site_survey_port.h"
#include "agent/ports/wps_page_port.h"
#include "platform/types.h"

class CHideDlg;

// Buttons of the window's bar that the agent's monitors enable and disable.
enum class BarButton { Profile, SiteSurvey, Advanced, Wmm, Wps, SingleSignOn, Ccx, Radio };

class ConfigWindow {
 public:
  virtual ~ConfigWindow() = default;

  // The window; it may be gone while this object lives on.
  virtual plat::Hwnd GetHwnd() const = 0;
  // True while a modal loop runs on the window or one of its views: the
  // object must not be deleted until it has ended.
  virtual bool InModalLoop() const = 0;
  // The number of the page shown in the upper frame.
  virtual int CurrentPage() const = 0;
  virtual void ShowLowerView(int view) = 0;
  // Folds the lower frame away, sizes the window to the rest and shows it.
  virtual void ShowFolded() = 0;
  // The radio came on: the site survey and WPS pages forget their networks
  // and both lists wait for the next scan.
  virtual void ShowScanWaitRows() = 0;
  // The action a page asked the agent to queue (ACTION_INSERT_EXEC).
  virtual bool TakePendingAction(int sender, ACTION_DATA& action) = 0;
  virtual void SetSmallIcon(int icon) = 0;

  // The button bar.
  virtual bool HasButton(BarButton button) const = 0;
  virtual void EnableButton(BarButton button, bool enable) = 0;
  virtual void ClickButton(BarButton button) = 0;
  // The Radio button's picture and the window's radio state (m_bRadio).
  virtual void SetRadioPicture(int picture) = 0;
  virtual void SetRadioState(bool on) = 0;
  virtual void ActionTurnOnOffRadio(bool on) = 0;
  virtual void ShoworHideSTAButton() = 0;
  virtual void CheckWmmButton() = 0;
  virtual bool SoftApPageShown() const = 0;

  // The pages and views the agent reaches, each null while it does not
  // exist. The window owns them.
  virtual ProfilePagePort* ProfilePage() const = 0;
  virtual SiteSurveyPort* SiteSurvey() const = 0;
  virtual WpsPagePort* WpsPage() const = 0;
  virtual CcxPagePort* CcxPage() const = 0;
  virtual LinkStatusPort* LinkStatus() const = 0;
  virtual CredentialPromptPort* CredentialPrompt() const = 0;
  virtual InvalidIdPromptPort* InvalidIdPrompt() const = 0;
  virtual AuthStatusViewPort* AuthStatusView() const = 0;

  // The page to tell that the library's EAP dialog has ended: the one that
  // opened it through the window, else the site survey page, which opens it
  // itself for a connection. Taking it forgets who opened it.
  virtual plat::Hwnd TakeEapDialogAsker() {
    const SiteSurveyPort* survey = SiteSurvey();
    return survey ? survey->GetHwnd() : nullptr;
  }
};

// Creates the configuration window for the agent, or returns null when
// it cannot be created.
using ConfigWindowFactory = std::function<std::unique_ptr<ConfigWindow>(CHideDlg& agent)>;
void SetConfigWindowFactory(ConfigWindowFactory factory);
// Whether a factory is installed (the program's, or a test's in its place).
bool HasConfigWindowFactory();
std::unique_ptr<ConfigWindow> CreateConfigWindow(CHideDlg& agent);
