// The configuration window: the button bar along the top, the page host
// with the page of the selected button, and the lower frame with one view
// at a time (link status unless a page asks for another). The agent creates
// it on demand and destroys it when the user closes it.
//
// The bar's logic (the button sequence, taking buttons out, scrolling,
// arrows and fillers) is in qeui_dlg_bar.cpp; the lower frame and the
// messages of the pages in qeui_dlg_lower.cpp; Radio, Help and the WMM
// check in qeui_dlg_radio.cpp; what the agent asks in qeui_dlg_agent.cpp.
//
// The page host covers the bar and the upper frame: the bar's buttons are
// its children along its top, its pages lie on the upper frame.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "agent/config_window.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "ui/window/page_host_dlg.h"
#include "ui/window/resize_dlg.h"

class CHideDlg;
class CPageAdvanceDlg;
class CPageSiteSurveyDlg;

class CQeUI2008Dlg : public plat::Dialog, public ConfigWindow {
 public:
  static constexpr int IDD = 102;
  enum {
    IDC_LEFT_SLOT = 1000,
    IDC_FIRST_SLOT = 1001,
    IDC_RIGHT_SLOT = 1009,
    IDC_UPPER_FRAME = 1010,
    IDC_LOWER_FRAME = 1011,
    IDC_MORE_LESS = 1012,
    IDC_MINIMIZE = 1621,
    IDC_LEFT = 101,
    IDC_HELP = 110,
    IDC_RIGHT = 111,
    IDC_RADIO = 121,
    IDC_FILLER = 449,
  };
  // Logical numbers of the bar's buttons.
  enum {
    BTN_PROFILE = 0,
    BTN_SITESURVEY = 1,
    BTN_ADVANCE = 2,
    BTN_STATISTICS = 3,
    BTN_WMM = 4,
    BTN_WPS = 5,
    BTN_SSO = 6,
    BTN_CCX = 7,
    BTN_80211N = 8,
    BTN_RADIO = 9,
    BTN_ABOUT = 10,
    BTN_HELP = 11,
    BTN_SOFTAP = 12,
    BTN_LEFT = -1,
    BTN_RIGHT = -2,
  };
  static constexpr int kButtonCount = 13;
  static constexpr int kViewCount = 12;
  static constexpr int kFillerCount = 3;
  // Orders 1 to kVisibleSlots are the bar's slots; a button taken out of the
  // bar has kTakenOut.
  static constexpr int kVisibleSlots = 8;
  static constexpr int kTakenOut = -13;

  // `agent` may be null (a window on its own, as tests make it).
  explicit CQeUI2008Dlg(CHideDlg* agent);
  ~CQeUI2008Dlg() override;

  // Creates the window hidden, with its bar, pages and views; false when
  // any of them cannot be created.
  bool CreateHidden();

  // What the agent asks of the window (qeui_dlg_agent.cpp). Pages whose
  // controls are not built yet are handed out as null ports.
  plat::Hwnd GetHwnd() const override { return plat::Dialog::GetHwnd(); }
  bool InModalLoop() const override;
  int CurrentPage() const override { return CurrentPageNumber(); }
  void ShowLowerView(int view) override;
  void ShowFolded() override;
  void ShowScanWaitRows() override;
  bool TakePendingAction(int sender, ACTION_DATA& action) override;
  void SetSmallIcon(int icon) override;
  bool HasButton(BarButton button) const override;
  void EnableButton(BarButton button, bool enable) override;
  void ClickButton(BarButton button) override;
  void SetRadioPicture(int picture) override;
  void SetRadioState(bool on) override { m_bRadio = on; }
  void ActionTurnOnOffRadio(bool on) override;
  void ShoworHideSTAButton() override;
  void CheckWmmButton() override;
  bool SoftApPageShown() const override { return CurrentPageNumber() == BTN_SOFTAP; }
  ProfilePagePort* ProfilePage() const override;
  SiteSurveyPort* SiteSurvey() const override;
  plat::Hwnd TakeEapDialogAsker() override;
  WpsPagePort* WpsPage() const override { return nullptr; }
  CcxPagePort* CcxPage() const override { return nullptr; }
  LinkStatusPort* LinkStatus() const override;
  CredentialPromptPort* CredentialPrompt() const override;
  InvalidIdPromptPort* InvalidIdPrompt() const override;
  AuthStatusViewPort* AuthStatusView() const override;

  // The bar.
  void OnLeft();
  void OnRight();
  // The button of a logical number (arrows: BTN_LEFT, BTN_RIGHT); nullptr
  // when the window has none.
  plat::Hwnd ButtonOf(int number) const;
  plat::Hwnd Filler(int index) const { return m_fillers[static_cast<std::size_t>(index)]; }
  // The page of a bar button; nullptr for special buttons and pages the
  // window does not have.
  CResizeDlg* PageOf(int number) const;
  // The logical number of the page shown, -1 before any is.
  int CurrentPageNumber() const { return m_host.SelectedNumber(); }

  // The window's radio state, shown by the Radio button.
  bool RadioState() const { return m_bRadio; }
  // Opens the library's EAP configuration dialog for a profile, the window
  // disabled meanwhile (the agent enables it again when the dialog ends);
  // false, with the window enabled again, when the dialog did not open.
  // `asker` is told when the dialog ends (the site survey page when null).
  bool InvokeEapConfigUI(const char* profileName, WLANPROFILE* profile,
                         plat::Hwnd asker = nullptr);
  // Clicks a page button as the user would, whether it shows or not.
  void ClickBarButton(int number);

  // The site survey page, or nullptr when the bar has no Site Survey.
  CPageSiteSurveyDlg* SurveyPage() const;
  // The Advanced page, or nullptr when the bar has no Advanced.
  CPageAdvanceDlg* AdvancePage() const;

  // The lower frame.
  int LowerView() const { return m_nLowerView; }
  CResizeDlg& View(int view) const { return *m_views[static_cast<std::size_t>(view)]; }

 protected:
  bool OnInitDialog() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  void OnOK() override;
  void OnCancel() override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  // qeui_dlg.cpp
  plat::Rect SlotRect(int id) const;
  void SizeToFrames();
  void SetMoreLessButton();
  void OnMoreLess();
  void OnMinimize();

  // qeui_dlg_bar.cpp
  bool BuildBar();
  plat::Hwnd CreateBarButton(int number, bool pageButton);
  bool CreatePage(int number);
  bool IsShownInBar(int number) const;
  void EnableBarButtons(bool& ssoInSequence, bool& ccxInSequence);
  // A button taken out of the bar for one layout pass, and its order.
  struct TakenOut {
    CPageHostDlg::Button* button;
    int order;
    const char* name;
  };
  // Takes a button out of the bar for this pass; returns its old order.
  int TakeOut(CPageHostDlg::Button& button);
  // While a scroll runs: when the button taken out held the first slot and
  // no other took it, every button takes one more step.
  void KeepFirstSlotFilled(const std::vector<TakenOut>& takenOut);
  void PutBack(CPageHostDlg::Button& button, int order);
  void ScrollBy(int step, const char* method);
  void PlaceArrowsAndFillers(int shown);
  std::vector<CPageHostDlg::Button*> AllButtons();
  CPageHostDlg::Button* SequenceButton(int position);

  // qeui_dlg_radio.cpp
  // The help file by the system's language, in the program folder.
  static std::string HelpFilePath();
  bool HasHelpFile() const;
  void OnHelp();
  void OnRadio();

  // qeui_dlg_lower.cpp
  bool CreateViews();
  void OnChangePage(plat::WParam page);
  void OnShowMessage(std::uint32_t msg, plat::WParam wParam, plat::LParam lParam);
  void OnExchange(plat::WParam page, plat::LParam request);
  // The hidden-SSID prompt and the security editor answered for the site
  // survey's connection.
  void OnHiddenSsidAnswer(bool ok);
  void OnSecurityAnswer();
  // Prepares the security editor for the site survey's pending connection.
  void PrepareSecurityEditor();
  // Prepares the profile editor for a new profile (2 from the site survey, 4) or a list row (5).
  void PrepareProfileEditor(plat::WParam mode, plat::LParam row);
  // The lower view a MSG_SHOW_AUTHSTATUS opens: 8 or 0, or -1 to keep the one shown.
  int AuthStatusTarget(plat::WParam wParam, plat::LParam lParam) const;
  void PrepareCredentialPrompt();

  // qeui_dlg_reconnect.cpp
  void ReconnectAfterApply();

  CHideDlg* m_pAgent;
  CPageHostDlg m_host;
  std::array<std::unique_ptr<CResizeDlg>, kButtonCount> m_pages;
  std::array<plat::Hwnd, kButtonCount> m_buttons{};
  plat::Hwnd m_hLeft = nullptr;
  plat::Hwnd m_hRight = nullptr;
  std::array<plat::Hwnd, kFillerCount> m_fillers{};
  std::array<std::unique_ptr<CResizeDlg>, kViewCount> m_views;
  // The page that opened the library's EAP dialog through the window.
  plat::Hwnd m_hEapDialogAsker = nullptr;
  std::vector<int> m_sequence;
  plat::Font m_font;
  plat::Font m_smallButtonFont;
  int m_nArrowWidth = 0;
  int m_nButtonWidth = 0;
  int m_nButtonHeight = 0;

  bool m_bShowLowerFrame = false;
  bool m_bRadio = true;
  bool m_bLeftScroll = false;
  bool m_bRightScroll = false;
  int m_nLowerView = 0;
};
