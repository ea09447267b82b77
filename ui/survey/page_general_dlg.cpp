/*
 * Lays out the General tab from a static control table and fills it with texts that a caller has
 * already formatted. OnInitPage gives the static controls the tab font and sets up the signal
 * bar's range, caption, animation and colours. ShowValues then writes all eight texts at once, and
 * ShowSignal moves the bar and recolours it by strength. Apart from the font, the page keeps no
 * state of its own.
 */
#include "ui/survey/page_general_dlg.h"

#include "app/language_table.h"
#include "platform/controls/progress_bar.h"
#include "ui/controls/gradient_progress.h"
#include "ui/survey/bss_detail_texts.h"
#include "ui/survey/detail_tab_font.h"

namespace {

using K = plat::ControlKind;
using P = CPageGeneralDlg;
// The control table stores pointers to members of this language table, not copies of the texts.
const LanguageTable& L = g_Language;

// Labels right-aligned in one column, values after them, one row each 14 units, each
// row high enough for the tab font.
constexpr int kLabelX = 10, kLabelW = 100, kValueX = 114, kValueW = 140;
// Row 0 sits at y 10 and each later row 14 units lower; for example, Row(3) is 52, which leaves 3
// units between the 11-unit controls.
constexpr int Row(int n) { return 10 + 14 * n; }
// The rates text until the first network is shown.
constexpr const char* kRatesPlaceholder = "1, 2, 5.5, 6, 9, 11, 12, 18, 24, 36, 48, 54";

const plat::ControlTemplate kControls[] = {
    // id                          kind         x        y       cx       cy  text, style, class
    {P::IDC_SSID_LABEL,            K::Static,   kLabelX, Row(0), kLabelW, 11, &L.IDS_SSID,
     SS_RIGHT},
    {P::IDC_SSID,                  K::Static,   kValueX, Row(0), kValueW, 11},
    {P::IDC_MAC_ADDRESS_LABEL,     K::Static,   kLabelX, Row(1), kLabelW, 11, &L.IDS_MAC_ADDRESS,
     SS_RIGHT},
    {P::IDC_MAC_ADDRESS,           K::Static,   kValueX, Row(1), kValueW, 11},
    {P::IDC_AUTH_TYPE_LABEL,       K::Static,   kLabelX, Row(2), kLabelW, 11, &L.IDS_AUTH_TYPE,
     SS_RIGHT},
    {P::IDC_AUTH_TYPE,             K::Static,   kValueX, Row(2), kValueW, 11},
    {P::IDC_ENCRY_TYPE_LABEL,      K::Static,   kLabelX, Row(3), kLabelW, 11, &L.IDS_ENCRY_TYPE,
     SS_RIGHT},
    {P::IDC_ENCRY_TYPE,            K::Static,   kValueX, Row(3), kValueW, 11},
    {P::IDC_CHANNEL_LABEL,         K::Static,   kLabelX, Row(4), kLabelW, 11, &L.IDS_CHANNEL,
     SS_RIGHT},
    {P::IDC_CHANNEL,               K::Static,   kValueX, Row(4), kValueW, 11},
    {P::IDC_NETWORK_TYPE_LABEL,    K::Static,   kLabelX, Row(5), kLabelW, 11, &L.IDS_NETWORK_TYPE,
     SS_RIGHT},
    {P::IDC_NETWORK_TYPE,          K::Static,   kValueX, Row(5), kValueW, 11},
    {P::IDC_BEACON_INTERVAL_LABEL, K::Static,   kLabelX, Row(6), kLabelW, 11,
     &L.IDS_BEACON_INTERVAL, SS_RIGHT},
    {P::IDC_BEACON_INTERVAL,       K::Static,   kValueX, Row(6), kValueW, 11},
    {P::IDC_SIGNAL,                K::Custom,   262,     26,     161,     10, "",
     0, &CGradientProgressCtrl::kClass},
    {P::IDC_RATES_GROUP,           K::GroupBox, 262,     40,     161,     63},
    {P::IDC_RATES,                 K::Static,   269,     48,     148,     53, kRatesPlaceholder},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

}  // namespace

CPageGeneralDlg::CPageGeneralDlg() : CPage(kTemplate, {}) {}

void CPageGeneralDlg::OnInitPage() {
  static constexpr std::uint32_t kGlideMs = 55;
  m_font = ui::MakeDetailTabFont();
  for (const plat::ControlTemplate& control : kControls) {
    // Only statics take the tab font; the signal control and the group box keep their own.
    if (control.kind == K::Static) plat::SetWindowFont(Item(control.id), m_font, false);
  }
  // The range is set before any position, so ShowSignal's percent maps straight onto the bar,
  // which starts empty.
  plat::ProgressBar(Item(IDC_SIGNAL)).SetRange(0, 100);
  auto* signal = plat::ControlObject<CGradientProgressCtrl>(Item(IDC_SIGNAL));
  signal->SetCaptionFormat(g_Language.IDS_SIGNAL_STRENGTH);
  signal->SetAnimationPeriod(kGlideMs);
  signal->SetColours(plat::Rgb(0, 0xFF, 0), plat::Rgb(0xA6, 0xCA, 0xF0), plat::Rgb(0, 0xFF, 0));
  plat::ProgressBar(Item(IDC_SIGNAL)).SetPos(0);
}

void CPageGeneralDlg::ShowValues(const Values& values) {
  // Pairs each value control with its string; the pointers are only used within this call, and the
  // order of the pairs does not matter.
  const std::pair<int, const std::string*> texts[] = {
      {IDC_SSID, &values.ssid},
      {IDC_MAC_ADDRESS, &values.bssid},
      {IDC_AUTH_TYPE, &values.authentication},
      {IDC_ENCRY_TYPE, &values.encryption},
      {IDC_CHANNEL, &values.channel},
      {IDC_NETWORK_TYPE, &values.networkType},
      {IDC_BEACON_INTERVAL, &values.beaconInterval},
      {IDC_RATES, &values.rates},
  };
  for (const auto& [id, text] : texts) plat::SetWindowText(Item(id), text->c_str());
}

void CPageGeneralDlg::ShowSignal(int percent) {
  // When SignalColour gives no colour for this percent, the bar keeps its previous colours but
  // still moves.
  if (const std::optional<plat::ColorRef> colour = ui::SignalColour(percent)) {
    plat::ControlObject<CGradientProgressCtrl>(Item(IDC_SIGNAL))
        ->SetColours(*colour, plat::Rgb(0xA6, 0xCA, 0xF0), *colour);
  }
  plat::ProgressBar(Item(IDC_SIGNAL)).SetPos(percent);
}
