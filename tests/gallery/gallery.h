// The gallery of the program's own controls: one dialog that shows each of
// them in its states, every one with a small label, to look at them all at
// once (gallery_wine.sh takes its screenshots under Wine) and
// for the headless test that checks each one drew.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/dialog.h"
#include "ui/controls/slider_edit_link.h"

class CGalleryDlg : public plat::Dialog {
 public:
  // The controls the headless test looks at.
  enum : int {
    IDC_BUTTON_NORMAL = 1001,
    IDC_BUTTON_SELECTED,
    IDC_BUTTON_DISABLED,
    IDC_BUTTON_ICON,
    IDC_BUTTON_LONG,
    IDC_BAR_EMPTY,
    IDC_BAR_HALF,
    IDC_BAR_FULL,
    IDC_BAR_TEXT,
    IDC_LIST,
    IDC_CHART_BARS,
    IDC_CHART_LINE,
    IDC_EDIT_HINT,
    IDC_EDIT_HEX,
    IDC_COMBO,
    IDC_SEPARATOR_ENABLED,
    IDC_SEPARATOR_DISABLED,
    IDC_SLIDER,
    IDC_SLIDER_EDIT,
    IDC_MENU_BUTTON,
  };
  static constexpr const char* kTitle = "Control Gallery";
  // The line the gallery writes to the debug output once it is drawn (and,
  // when asked, its menu is open), followed by where its client area is.
  static constexpr const char* kReadyLine = "gallery: ready";

  struct Options {
    // Opens the menu button's menu once the gallery is shown.
    bool openMenu = false;
    // Ends the gallery after this many seconds; 0 keeps it open.
    int seconds = 0;
  };
  // Reads "[menu] [seconds]" from a command line.
  static std::optional<Options> ParseArguments(const char* arguments);

  CGalleryDlg();
  explicit CGalleryDlg(Options options);

 protected:
  bool OnInitDialog() override;
  void OnTimer(std::uintptr_t id) override;
  bool OnClose() override;
  bool OnCommand(int id, int code, plat::Hwnd control) override;
  void OnHScroll(const plat::Scroll& scroll) override;
  std::optional<plat::LResult> OnMessage(std::uint32_t msg, plat::WParam wParam,
                                         plat::LParam lParam) override;

 private:
  void SetUpButtons();
  void SetUpBars();
  void SetUpList();
  void SetUpCharts();
  void SetUpEdits();
  void SetUpCombo();
  void SetUpSlider();
  void SetUpMenuButton();
  // Ends the gallery, closing its menu first if it is open.
  void Finish();

  Options options_;
  CSliderEditLink sliderLink_;
};
