/*
 * Builds one dialog that shows each custom control in set states, for screenshots. The kRows
 * template places three columns of sections, and OnInitDialog configures each control through its
 * C++ object and arms a 300 ms timer. That timer shows the edit's hint balloon, arms the ready
 * timer and, when asked, opens the menu button's menu. The ready timer writes kReadyLine with the
 * client area's screen geometry to the debug output. ParseArguments decides whether the menu opens
 * and after how many seconds an end timer closes the dialog; list rows are served on demand
 * through MSG_LIST_CELL.
 */
#include "tests/gallery/gallery.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/trackbar.h"
#include "platform/debug_output.h"
#include "platform/graphics.h"
#include "ui/controls/bitmap_menu.h"
#include "ui/controls/gradient_progress.h"
#include "ui/controls/image_combo.h"
#include "ui/controls/menu_button.h"
#include "ui/controls/separator.h"
#include "ui/controls/shade_button.h"
#include "ui/controls/slider.h"
#include "ui/controls/smart_edit.h"
#include "ui/controls/strip_chart.h"
#include "ui/controls/virtual_list.h"

namespace {

using plat::ControlKind;
using G = CGalleryDlg;

// The image strip given to the combo box and the menu, taken as 16-pixel images.
constexpr int kListImages = 258;
constexpr int kProfileIcon = 133;
constexpr int kSoftApIcon = 264;
// Images of the list bitmap.
constexpr int kStationImage = 0, kAccessPointImage = 1, kKeyImage = 5, kPadlockImage = 10;

// Timers: the hint balloon is shown once the dialog is, the ready line
// written once everything has painted, and the gallery ended.
constexpr std::uintptr_t kShowTimer = 1, kReadyTimer = 2, kEndTimer = 3;
// The ready line comes 700 ms after the show timer fires, about one second after init.
constexpr std::uint32_t kShowDelayMs = 300, kReadyDelayMs = 700;

// The menu of the menu button: the security modes, one greyed, one checked.
enum : int { kOpen = 40001, kShared, kWpa, kWpaPsk, kWpa2Psk };
// A separator item with id 0 splits Shared from WPA; the flags grey Shared and check WPA.
const plat::MenuItem kMenuItems[] = {
    {kOpen, "Open"},       {kShared, "Shared", MF_GRAYED}, {0, "", MF_SEPARATOR},
    {kWpa, "WPA", MF_CHECKED}, {kWpaPsk, "WPA-PSK"},       {kWpa2Psk, "WPA2-PSK"},
};
// Shared has no picture; each entry takes either an image index into the list bitmap or an icon
// resource.
const MenuPicture kMenuPictures[] = {
    {kOpen, {.image = kAccessPointImage}},
    {kWpa, {.icon = kProfileIcon}},
    {kWpaPsk, {.image = kKeyImage}},
    {kWpa2Psk, {.image = kPadlockImage}},
};

// Three columns of sections, each under a separator, each control with its
// label on its left; dialog units of an 8-point dialog font.
constexpr int kColA = 7, kColB = 164, kColC = 326;
// A label 48 units wide at the column's left edge leaves 4 units before the control at indent 52.
constexpr int kLabelWidth = 48, kControlIndent = 52;
// Columns start at 7, 164 and 326, so 145-unit columns leave 12 units between them.
constexpr int kColWidth = 145;

// A section header is a separator with id -1 and the section title as its caption, 9 units high.
constexpr plat::ControlTemplate Section(int x, int y, const char* caption, int width = kColWidth) {
  return {-1, ControlKind::Custom, x, y, width, 9, caption, 0, &CSeparatorCtrl::kClass};
}
// Labels drop 3 units so that 8-unit text sits centred beside a 14-unit control: (14 - 8) / 2 = 3.
constexpr plat::ControlTemplate Label(int x, int y, const char* text, int width = kLabelWidth) {
  return {-1, ControlKind::Static, x, y + 3, width, 8, text};
}
// Custom controls get a tab stop by default; rows pass 0 or WS_DISABLED to change that.
constexpr plat::ControlTemplate Custom(int id, int x, int y, int cx, int cy,
                                       const plat::ControlClass& kind, const char* text = nullptr,
                                       std::uint32_t style = WS_TABSTOP) {
  return {id, ControlKind::Custom, x, y, cx, cy, text, style, &kind};
}

// Bars, charts and separators pass style 0, so tabbing skips them.
const plat::ControlTemplate kRows[] = {
    // Shaded buttons.
    Section(kColA, 7, "Shaded buttons"),
    Label(kColA, 19, "Normal"),
    Custom(G::IDC_BUTTON_NORMAL, kColA + kControlIndent, 19, 90, 14, CShadeButton::kClass,
           "Connect"),
    Label(kColA, 37, "Selected"),
    Custom(G::IDC_BUTTON_SELECTED, kColA + kControlIndent, 37, 90, 14, CShadeButton::kClass,
           "Site Survey"),
    Label(kColA, 55, "Disabled"),
    Custom(G::IDC_BUTTON_DISABLED, kColA + kControlIndent, 55, 90, 14, CShadeButton::kClass,
           "Apply", WS_TABSTOP | WS_DISABLED),
    Label(kColA, 80, "With icon"),
    Custom(G::IDC_BUTTON_ICON, kColA + kControlIndent, 73, 90, 26, CShadeButton::kClass,
           "Profile"),
    Label(kColA, 103, "Long caption"),
    Custom(G::IDC_BUTTON_LONG, kColA + kControlIndent, 103, 90, 14, CShadeButton::kClass,
           "Connect to the network chosen in the list"),
    // Gradient bars.
    Section(kColA, 127, "Gradient bars"),
    Label(kColA, 139, "Empty"),
    Custom(G::IDC_BAR_EMPTY, kColA + kControlIndent, 140, 90, 11, CGradientProgressCtrl::kClass,
           nullptr, 0),
    Label(kColA, 155, "Half, format"),
    Custom(G::IDC_BAR_HALF, kColA + kControlIndent, 156, 90, 11, CGradientProgressCtrl::kClass,
           nullptr, 0),
    Label(kColA, 171, "Full"),
    Custom(G::IDC_BAR_FULL, kColA + kControlIndent, 172, 90, 11, CGradientProgressCtrl::kClass,
           nullptr, 0),
    Label(kColA, 187, "Ready text"),
    Custom(G::IDC_BAR_TEXT, kColA + kControlIndent, 188, 90, 11, CGradientProgressCtrl::kClass,
           nullptr, 0),
    // Separators.
    Section(kColA, 211, "Separators"),
    Label(kColA, 221, "Enabled"),
    Custom(G::IDC_SEPARATOR_ENABLED, kColA + kControlIndent, 224, 90, 9, CSeparatorCtrl::kClass,
           "Security", 0),
    Label(kColA, 235, "Disabled"),
    Custom(G::IDC_SEPARATOR_DISABLED, kColA + kControlIndent, 238, 90, 9, CSeparatorCtrl::kClass,
           "Advanced", WS_DISABLED),
    // The virtual list.
    Section(kColB, 7, "Virtual report list", 150),
    Custom(G::IDC_LIST, kColB, 19, 150, 112, CVirtualListCtrl::kClass),
    // Strip charts.
    Section(kColB, 139, "Strip charts", 150),
    Label(kColB, 151, "Bars", 24),
    Custom(G::IDC_CHART_BARS, kColB + 26, 152, 124, 40, CStripChartCtrl::kClass, nullptr, 0),
    Label(kColB, 198, "Line", 24),
    Custom(G::IDC_CHART_LINE, kColB + 26, 199, 124, 40, CStripChartCtrl::kClass, nullptr, 0),
    // Smart edits; the hint's balloon takes the room under the first, and
    // its left half keeps the balloon within the gallery.
    Section(kColC, 7, "Smart edits"),
    Label(kColC, 16, "With hint (balloon shown)", kColWidth),
    Custom(G::IDC_EDIT_HINT, kColC, 29, 80, 14, CSmartEdit::kClass, "Home-5G"),
    Label(kColC, 93, "Hex only"),
    Custom(G::IDC_EDIT_HEX, kColC + kControlIndent, 93, 90, 14, CSmartEdit::kClass, "0A1B2C3D4E"),
    // The menu button, high enough for its menu to open within the gallery.
    Section(kColC, 114, "Menu button"),
    Label(kColC, 126, "Security"),
    Custom(G::IDC_MENU_BUTTON, kColC + kControlIndent, 126, 90, 14, CMenuButton::kClass,
           "WPA2-PSK"),
    // The slider and its edit.
    Section(kColC, 147, "Slider linked to an edit"),
    Label(kColC, 161, "Threshold"),
    Custom(G::IDC_SLIDER, kColC + kControlIndent - 4, 158, 70, 20, CSliderCtrl::kClass),
    {G::IDC_SLIDER_EDIT, ControlKind::Edit, kColC + 120, 161, 25, 14, {}, ES_NUMBER},
    // The image combo box; its list drops over the room under it.
    Section(kColC, 185, "Image combo box"),
    Label(kColC, 197, "Network type"),
    Custom(G::IDC_COMBO, kColC + kControlIndent, 197, 90, 52, CImageComboBox::kClass),
    {IDCANCEL, ControlKind::PushButton, 418, 252, 50, 14, "Close", WS_TABSTOP},
};

// 478 x 273 dialog units; the 50 x 14 Close button at (418, 252) ends 10 units from the right edge
// and 7 from the bottom.
const plat::DialogTemplate kTemplate{
    0, 478, 273, G::kTitle, "MS Shell Dlg", 8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, kRows};

// A row of the list: a bold header row, or a network with its signal.
struct ListRow {
  const char* name;
  // Index into the list images, -1 for none.
  int image;
  // Percent for the signal column, -1 on header rows.
  int signal;
  const char* channel;
  bool header = false;
};
// OnMessage reads this array by row number, and SetUpList sets the row count from its size.
const ListRow kListRows[] = {
    {"Access points", -1, -1, "", true},
    {"Home-5G", kAccessPointImage, 92, "36"},
    {"Office", kAccessPointImage, 68, "6"},
    {"Cafe Corner", kAccessPointImage, 41, "11"},
    {"Ad hoc", -1, -1, "", true},
    {"Laptop", kStationImage, 17, "1"},
};

template <typename T>
T& Object(const plat::Dialog& dialog, int id) {
  // The id must name a control created from T's class; the pointer from ControlObject is
  // dereferenced as is.
  return *plat::ControlObject<T>(dialog.Item(id));
}

}  // namespace

// Reads whitespace-separated words: "menu" opens the menu, an all-digit word under six characters
// sets the seconds, and any other word rejects the whole line. Null or empty input gives default
// options; with several numbers the last wins, e.g. "12 menu 30" opens the menu and ends after 30
// s.
std::optional<CGalleryDlg::Options> CGalleryDlg::ParseArguments(const char* arguments) {
  Options options;
  std::istringstream words(arguments ? arguments : "");
  std::string word;
  while (words >> word) {
    if (word == "menu") {
      options.openMenu = true;
    } else if (word.find_first_not_of("0123456789") == std::string::npos && word.size() < 6) {
      options.seconds = std::atoi(word.c_str());
    } else {
      return std::nullopt;
    }
  }
  return options;
}

CGalleryDlg::CGalleryDlg() : CGalleryDlg(Options{}) {}

CGalleryDlg::CGalleryDlg(Options options) : plat::Dialog(kTemplate), options_(options) {}

bool CGalleryDlg::OnInitDialog() {
  SetUpButtons();
  SetUpBars();
  SetUpList();
  SetUpCharts();
  SetUpEdits();
  SetUpCombo();
  SetUpSlider();
  SetUpMenuButton();
  plat::SetTimer(GetHwnd(), kShowTimer, kShowDelayMs);
  // The focus goes to the edit whose hint shows, so that no other control
  // shows its focused look under a label that does not name it.
  plat::SetFocus(Item(IDC_EDIT_HINT));
  // Zero, the default, arms no end timer; the dialog then stays until closed.
  if (options_.seconds > 0) {
    plat::SetTimer(GetHwnd(), kEndTimer, static_cast<std::uint32_t>(options_.seconds) * 1000);
  }
  return false;
}

void CGalleryDlg::SetUpButtons() {
  // One shading style serves all five buttons: metal pattern, grey on hover, green when selected.
  ShadeStyle style;
  style.pattern = kShadeMetal;
  style.granularity = 8;
  style.highlight = 40;
  style.colouring = 5;
  style.hoverColour = plat::Rgb(0xB4, 0xB4, 0xB4);
  style.selectedColour = plat::Rgb(0, 0xFF, 0);
  for (int id : {IDC_BUTTON_NORMAL, IDC_BUTTON_SELECTED, IDC_BUTTON_DISABLED, IDC_BUTTON_ICON,
                 IDC_BUTTON_LONG}) {
    Object<CShadeButton>(*this, id).SetShade(style);
  }
  // Only the Site Survey button is marked selected, so its selected colour shows.
  Object<CShadeButton>(*this, IDC_BUTTON_SELECTED).SetSelected(true);
  // The icon button, taller in the template, gets the profile icon at 16 px.
  plat::Button(Item(IDC_BUTTON_ICON)).SetIcon(kProfileIcon, 16);
}

void CGalleryDlg::SetUpBars() {
  struct Bar {
    int id;
    int position;
    const char* format;
    const char* text;
  };
  // The format's %d takes the bar position, so the half bar reads Link Quality 50% and the full
  // one Signal Strength 100%; a fixed text, as on IDC_BAR_TEXT, is set in place of a format.
  const Bar bars[] = {
      {IDC_BAR_EMPTY, 0, "", nullptr},
      {IDC_BAR_HALF, 50, "Link Quality %d%%", nullptr},
      {IDC_BAR_FULL, 100, "Signal Strength %d%%", nullptr},
      {IDC_BAR_TEXT, 70, nullptr, "Connected"},
  };
  for (const Bar& bar : bars) {
    // The range is set before the position, so each position lies within 0..100.
    plat::ProgressBar(Item(bar.id)).SetRange(0, 100);
    plat::ProgressBar(Item(bar.id)).SetPos(bar.position);
    auto& control = Object<CGradientProgressCtrl>(*this, bar.id);
    if (bar.text) {
      control.SetCaptionText(bar.text);
    } else {
      control.SetCaptionFormat(bar.format);
    }
  }
}

void CGalleryDlg::SetUpList() {
  // The width shares add up to 1.0 (0.48 + 0.27 + 0.25); the channel column is right-aligned.
  static constexpr ui::ListColumn kColumns[] = {
      {"Network", 0.48}, {"Signal", 0.27}, {"Channel", 0.25, LVCFMT_RIGHT}};
  auto& list = Object<CVirtualListCtrl>(*this, IDC_LIST);
  list.SetColumns(kColumns);
  list.UseListImages();
  // Cell contents come from OnMessage on MSG_LIST_CELL, for rows 0 to 5.
  list.SetRowCount(static_cast<int>(std::size(kListRows)));
  // Row 2 is Office, so the selection shows on a network row rather than a header.
  list.SelectRow(2);
}

void CGalleryDlg::SetUpCharts() {
  auto& bars = Object<CStripChartCtrl>(*this, IDC_CHART_BARS);
  auto& line = Object<CStripChartCtrl>(*this, IDC_CHART_LINE);
  bars.SetCaptions("Max", "54 Mbps");
  line.SetCaptions("Max", "11 Mbps");
  line.SetStyle(CStripChartCtrl::Style::Line);
  line.SetColour(plat::Rgb(0xFF, 0xFF, 0));
  bars.SetScale(54);
  line.SetScale(11);
  // Forty samples: the bars swing 27 ± 20 within the 54 scale, and the line swings 5.5 ± 4.5
  // within 11 at half amplitude on every fifth sample, e.g. i = 0 gives 5.5 + 2.25 = 7.75 instead
  // of 10.
  for (int i = 0; i < 40; ++i) {
    bars.AddValue(27 + 20 * std::sin(i / 3.0));
    line.AddValue(5.5 + 4.5 * std::cos(i / 4.0) * (i % 5 == 0 ? 0.5 : 1.0));
  }
}

void CGalleryDlg::SetUpEdits() {
  auto& hint = Object<CSmartEdit>(*this, IDC_EDIT_HINT);
  hint.SetHint("Network name", "1 to 32 characters");
  Object<CSmartEdit>(*this, IDC_EDIT_HEX).SetFilter(EditFilter::HexDigits);
}

void CGalleryDlg::SetUpCombo() {
  auto& combo = Object<CImageComboBox>(*this, IDC_COMBO);
  combo.SetImageList(kListImages, 16, plat::Rgb(255, 255, 255));
  // Two items use list images, and Soft AP uses an icon resource.
  combo.AddItem("Infrastructure", {.image = kAccessPointImage});
  combo.AddItem("Ad hoc", {.image = kStationImage});
  combo.AddItem("Soft AP", {.icon = kSoftApIcon});
  // Selecting item 0 makes the closed box show Infrastructure.
  plat::ComboBox(Item(IDC_COMBO)).SetCurSel(0);
}

void CGalleryDlg::SetUpSlider() {
  const plat::Trackbar slider(Item(IDC_SLIDER));
  // Ticks and pages every 256 over 0..2347 give nine full steps and a last one of 2347 - 2304 =
  // 43.
  slider.SetRange(0, 2347);
  slider.SetTicFreq(256);
  slider.SetPageSize(256);
  slider.SetPos(1500);
  // The position is set before the link attaches, so ShowPosition has 1500 to show.
  sliderLink_.Attach(Item(IDC_SLIDER), Item(IDC_SLIDER_EDIT));
  sliderLink_.ShowPosition();
}

void CGalleryDlg::SetUpMenuButton() {
  auto& button = Object<CMenuButton>(*this, IDC_MENU_BUTTON);
  // The button takes ownership of the menu, which is why Finish closes it through the button.
  button.SetMenu(std::make_unique<CBitmapMenu>(
      kMenuItems, kMenuPictures, plat::ImageList(kListImages, 16, plat::Rgb(255, 255, 255))));
  // The choice matches the WPA2-PSK caption given in the template.
  button.SetChoice(kWpa2Psk);
}

void CGalleryDlg::OnTimer(std::uintptr_t id) {
  // Killing the timer first makes each of the three fire only once.
  plat::KillTimer(GetHwnd(), id);
  switch (id) {
    case kShowTimer:
      Object<CSmartEdit>(*this, IDC_EDIT_HINT).ShowHint();
      plat::SetTimer(GetHwnd(), kReadyTimer, kReadyDelayMs);
      // The menu's own loop runs until it closes; the ready timer ticks
      // inside it.
      if (options_.openMenu) plat::SendMessage(Item(IDC_MENU_BUTTON), BM_CLICK, 0, 0);
      break;
    case kReadyTimer: {
      // Where the client area is on the screen, as ImageMagick takes a
      // crop: WxH+X+Y.
      const plat::Rect client = plat::GetClientRect(GetHwnd());
      const plat::Point at = plat::ClientToScreen(GetHwnd(), {0, 0});
      // E.g. a 716 x 443 client area at screen point (100, 80) gives kReadyLine followed by
      // 716x443+100+80.
      const std::string line = std::string(kReadyLine) + " " + std::to_string(client.Width()) +
                               "x" + std::to_string(client.Height()) + "+" +
                               std::to_string(at.x) + "+" + std::to_string(at.y);
      plat::OutputDebugText(line.c_str());
      break;
    }
    case kEndTimer:
      Finish();
      break;
    default:
      break;
  }
}

bool CGalleryDlg::OnClose() {
  // A close from the caption goes through Finish too, so an open menu is cancelled before the
  // dialog ends.
  Finish();
  return true;
}

void CGalleryDlg::Finish() {
  // Closes the menu button's menu if it is up (the button owns it); the
  // click that opened it then returns.
  plat::SendMessage(Item(IDC_MENU_BUTTON), WM_CANCELMODE, 0, 0);
  // IDCANCEL is the result both when the end timer fires and on a close.
  EndDialog(IDCANCEL);
}

bool CGalleryDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // Typing in the slider's edit moves the slider through the link; other commands, Close included,
  // go to the base handler.
  if (id == IDC_SLIDER_EDIT && code == EN_CHANGE) {
    sliderLink_.OnEditChange();
    return true;
  }
  return plat::Dialog::OnCommand(id, code, control);
}

// Each horizontal scroll, which the trackbar sends, goes to the link.
void CGalleryDlg::OnHScroll(const plat::Scroll& scroll) { sliderLink_.OnScroll(scroll); }

std::optional<plat::LResult> CGalleryDlg::OnMessage(std::uint32_t msg, plat::WParam wParam,
                                                    plat::LParam lParam) {
  // Only MSG_LIST_CELL is answered here; its lParam points at the cell the list wants filled.
  if (msg != MSG_LIST_CELL) return plat::Dialog::OnMessage(msg, wParam, lParam);
  auto& cell = *reinterpret_cast<ui::ListCell*>(lParam);
  // cell.row indexes kListRows directly, so it must lie in 0..5, the row count SetUpList gave.
  const ListRow& row = kListRows[static_cast<std::size_t>(cell.row)];
  cell.boldRow = row.header;
  // Column 0 takes the name and image, 1 the signal percent, 2 the channel text; header rows carry
  // -1 for image and signal.
  switch (cell.column) {
    case 0:
      cell.text = row.name;
      cell.image = row.image;
      break;
    case 1:
      cell.signalPercent = row.signal;
      break;
    case 2:
      cell.text = row.channel;
      break;
    default:
      break;
  }
  return 1;
}
