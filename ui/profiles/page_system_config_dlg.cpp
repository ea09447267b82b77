/*
 * Edits the general settings of one wireless profile: name, number, SSID, network type, transmit
 * power, preamble, channel, power save mode, RTS and fragmentation thresholds, and a diagnostic
 * flag. All of them live in m_values. InitNewProfile fills it and shows it; for an existing
 * profile, LoadRecord fills it and InitEditProfile shows it. TakeValues reads the controls back,
 * and FillRecord writes m_values plus the two slider positions into a WLANPROFILE, so TakeValues
 * must run before FillRecord. The three menu buttons write their choices into m_values directly
 * through OnCommand. The network type decides which controls are shown or enabled and which
 * channels are listed.
 */
#include "ui/profiles/page_system_config_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "app/language_table.h"
#include "driver/api.h"
#include "driver/scan_table.h"
#include "driver/shared_state.h"
#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/trackbar.h"
#include "ui/controls/menu_button.h"
#include "ui/controls/slider.h"
#include "ui/window/window_messages.h"

namespace {

using K = plat::ControlKind;
using P = CPageSystemConfigDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kMenu = &CMenuButton::kClass;
constexpr const plat::ControlClass* kSlider = &CSliderCtrl::kClass;

// Two columns of rows 15 units apart: labels and their values on the left, the radio options
// on the right. The two power save options stand one under the other, their texts being long.
constexpr int kLabelX = 10, kLabelW = 80, kValueX = 94, kValueW = 130;
constexpr int kRightX = 250, kBoxX = 262, kBoxW = 200;
constexpr int kRadioX = 364, kOptionX = 376, kOptionW = 120;
// Row(0) is at y 8 and Row(6) at y 98, which fits within the page's 115-unit height.
constexpr int Row(int n) { return 8 + 15 * n; }
// A threshold row: range label, slider, range label, edit.
constexpr int kMinX = 262, kMinW = 20, kSliderX = 284, kSliderW = 150, kMaxX = 436, kMaxW = 24;
constexpr int kEditX = 464, kEditW = 30;

const plat::ControlTemplate kControls[] = {
    // id                      kind              x         y            cx        cy  text, style
    {P::IDC_PROFILE_LABEL,     K::Static,        kLabelX,  Row(0) + 2,  kLabelW,  9,
     &L.IDS_PROF_PROFILE},
    {P::IDC_PROFILE_NAME,      K::Edit,          kValueX,  Row(0),      kValueW,  12},
    {P::IDC_SSID_LABEL,        K::Static,        kLabelX,  Row(1) + 2,  kLabelW,  9,
     &L.IDS_PROF_SSID},
    {P::IDC_SSID,              K::ComboEdit,     kValueX,  Row(1),      kValueW,  80},
    {P::IDC_NETTYPE_LABEL,     K::Static,        kLabelX,  Row(2) + 2,  kLabelW,  9,
     &L.IDS_PROF_NETTYPE},
    {P::IDC_NETTYPE,           K::Custom,        kValueX,  Row(2),      kValueW,  13, "",
     WS_TABSTOP, kMenu},
    {P::IDC_TX_POWER_LABEL,    K::Static,        kLabelX,  Row(3) + 2,  kLabelW,  9,
     &L.IDS_PROF_TX_POWER},
    {P::IDC_TX_POWER,          K::Custom,        kValueX,  Row(3),      kValueW,  13, "",
     WS_TABSTOP, kMenu},
    {P::IDC_PREAMBLE_LABEL,    K::Static,        kLabelX,  Row(4) + 2,  kLabelW,  9,
     &L.IDS_SYS_PREAMBLE},
    {P::IDC_PREAMBLE,          K::Custom,        kValueX,  Row(4),      kValueW,  13, "",
     WS_TABSTOP, kMenu},
    {P::IDC_CHANNEL_LABEL,     K::Static,        kLabelX,  Row(5) + 2,  kLabelW,  9,
     &L.IDS_PROF_CHANNEL},
    {P::IDC_CHANNEL,           K::ComboDropList, kValueX,  Row(5),      kValueW,  80},
    {P::IDC_PROFILE_ID_LABEL,  K::Static,        kLabelX,  Row(6) + 2,  kLabelW,  9,
     &L.IDS_PROF_PROFILE_ID, 0, nullptr, 0, false},
    {P::IDC_PROFILE_ID,        K::Edit,          kValueX,  Row(6),      kValueW,  12, "",
     ES_NUMBER, nullptr, 0, false},
    {P::IDC_POWER_SAVE_LABEL,  K::Static,        kRightX,  Row(0) + 2,  110,      9,
     &L.IDS_PROF_POWER_SAVE_MODE},
    {P::IDC_CAM,               K::RadioButton,   kRadioX,  Row(0) + 2,  10,       9,  "",
     WS_GROUP | WS_TABSTOP},
    {P::IDC_CAM_LABEL,         K::Static,        kOptionX, Row(0) + 2,  kOptionW, 9,
     &L.IDS_SYS_CAM},
    {P::IDC_PSM,               K::RadioButton,   kRadioX,  Row(1) + 2,  10,       9},
    {P::IDC_PSM_LABEL,         K::Static,        kOptionX, Row(1) + 2,  kOptionW, 9,
     &L.IDS_SYS_PSM},
    {P::IDC_USE_RTS,           K::CheckBox,      kRightX,  Row(2) + 2,  10,       9,  "",
     WS_GROUP},
    {P::IDC_USE_RTS_LABEL,     K::Static,        kBoxX,    Row(2) + 2,  kBoxW,    9,
     &L.IDS_SYS_CHECK_RTS},
    {P::IDC_RTS_MIN,           K::Static,        kMinX,    Row(3) + 2,  kMinW,    9,  "0",
     SS_RIGHT},
    {P::IDC_RTS_SLIDER,        K::Custom,        kSliderX, Row(3),      kSliderW, 13, "",
     WS_TABSTOP, kSlider},
    {P::IDC_RTS_MAX,           K::Static,        kMaxX,    Row(3) + 2,  kMaxW,    9,  "2347"},
    {P::IDC_RTS,               K::Edit,          kEditX,   Row(3),      kEditW,   12, "",
     ES_NUMBER},
    {P::IDC_USE_FRAG,          K::CheckBox,      kRightX,  Row(4) + 2,  10,       9},
    {P::IDC_USE_FRAG_LABEL,    K::Static,        kBoxX,    Row(4) + 2,  kBoxW,    9,
     &L.IDS_SYS_CHECK_FRAG},
    {P::IDC_FRAG_MIN,          K::Static,        kMinX,    Row(5) + 2,  kMinW,    9,  "256",
     SS_RIGHT},
    {P::IDC_FRAG_SLIDER,       K::Custom,        kSliderX, Row(5),      kSliderW, 13, "",
     WS_TABSTOP, kSlider},
    {P::IDC_FRAG_MAX,          K::Static,        kMaxX,    Row(5) + 2,  kMaxW,    9,  "2346"},
    {P::IDC_FRAG,              K::Edit,          kEditX,   Row(5),      kEditW,   12, "",
     ES_NUMBER},
    {P::IDC_DIAGNOSTIC,        K::CheckBox,      kRightX,  Row(6) + 2,  10,       9},
    {P::IDC_DIAGNOSTIC_LABEL,  K::Static,        kBoxX,    Row(6) + 2,  kBoxW,    9,
     &L.IDS_PROF_DIAGNOSTIC_CAP},
};

const plat::DialogTemplate kTemplate{P::IDD, 502, 115, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

// Channels the list leaves out.
bool LeftOut(int channel) {
  // These channel numbers are dropped from the channel list even when the driver reports them.
  return channel == 34 || channel == 38 || channel == 42 || channel == 46;
}

int ToInt(const std::string& text, int otherwise) {
  int value = 0;
  // Falls back to otherwise when the text has no leading number, for example an empty string;
  // "12ab" gives 12.
  return std::sscanf(text.c_str(), "%d", &value) == 1 ? value : otherwise;
}

CMenuButton& MenuOf(const CPageSystemConfigDlg& page, int id) {
  // Reaches the CMenuButton object behind a custom control, so it is valid only for controls the
  // template creates with the menu-button class.
  return *plat::ControlObject<CMenuButton>(page.Item(id));
}

}  // namespace

const ui::Command<CPageSystemConfigDlg> CPageSystemConfigDlg::kCommands[] = {
    {IDC_USE_RTS, BN_CLICKED, &CPageSystemConfigDlg::OnUseRts},
    {IDC_USE_FRAG, BN_CLICKED, &CPageSystemConfigDlg::OnUseFrag},
    {IDC_RTS, EN_CHANGE, &CPageSystemConfigDlg::OnRtsChange},
    {IDC_FRAG, EN_CHANGE, &CPageSystemConfigDlg::OnFragChange},
};

CPageSystemConfigDlg::CPageSystemConfigDlg() : CPage(kTemplate, {kCommands}) {}

void CPageSystemConfigDlg::OnInitPage() {
  plat::Edit(Item(IDC_PROFILE_NAME)).LimitText(kMaxName);
  plat::Edit(Item(IDC_PROFILE_ID)).LimitText(kIdDigits);
  plat::ComboBox(Item(IDC_SSID)).LimitText(kMaxSsid);

  const plat::MenuItem types[] = {
      {ID_ADHOC, L.IDS_ADHOC.c_str()},
      {ID_INFRA, L.IDS_INFRA.c_str()},
  };
  MenuOf(*this, IDC_NETTYPE).SetMenu(types);
  // Before the network type menu opens, it sends MSG_NETTYPE_MENU to the page, so OnMessage can
  // decide whether ad hoc is offered.
  MenuOf(*this, IDC_NETTYPE).SetRequestMessage(MSG_NETTYPE_MENU);
  // OnCommand turns these ids back into a power index by subtraction, so ID_TX_AUTO + 3 (50
  // percent) gives txPower 3.
  const plat::MenuItem powers[] = {
      {ID_TX_AUTO, L.IDS_AUTO.c_str()},         {ID_TX_AUTO + 1, L.IDS_100PERCENT.c_str()},
      {ID_TX_AUTO + 2, L.IDS_75PERCENT.c_str()}, {ID_TX_AUTO + 3, L.IDS_50PERCENT.c_str()},
      {ID_TX_AUTO + 4, L.IDS_25PERCENT.c_str()}, {ID_TX_AUTO + 5, L.IDS_10PERCENT.c_str()},
      {ID_TX_LOWEST, L.IDS_LOWEST.c_str()},
  };
  MenuOf(*this, IDC_TX_POWER).SetMenu(powers);
  const plat::MenuItem preambles[] = {
      {ID_PREAMBLE_AUTO, L.IDS_SYS_AUTO.c_str()},
      {ID_PREAMBLE_LONG, L.IDS_SYS_LONG.c_str()},
  };
  MenuOf(*this, IDC_PREAMBLE).SetMenu(preambles);

  // The RTS slider spans 0 to kRtsMax and the fragmentation slider spans kFragMin to kFragMax. The
  // range labels beside them are fixed text in the template.
  plat::Trackbar(Item(IDC_RTS_SLIDER)).SetRange(0, kRtsMax, false);
  plat::Trackbar(Item(IDC_FRAG_SLIDER)).SetRange(kFragMin, kFragMax, false);
  // Each slider is paired with its edit, so scrolling and ShowPosition can keep the two in step.
  m_rts.Attach(Item(IDC_RTS_SLIDER), Item(IDC_RTS));
  m_frag.Attach(Item(IDC_FRAG_SLIDER), Item(IDC_FRAG));
}

// Reapplies the threshold enable state from the check boxes each time the page is shown.
void CPageSystemConfigDlg::OnShown() { EnableThresholds(); }

std::optional<plat::LResult> CPageSystemConfigDlg::OnMessage(std::uint32_t msg,
                                                             plat::WParam wParam,
                                                             plat::LParam lParam) {
  if (msg == MSG_NETTYPE_MENU) {
    // Ad hoc is enabled only while QEWL_QueryOPMode reports 0; infrastructure is never disabled
    // here.
    MenuOf(*this, IDC_NETTYPE).Menu().EnableItem(ID_ADHOC, QEWL_QueryOPMode() == 0);
    return 0;
  }
  if (msg == WM_HSCROLL) {
    const plat::Scroll scroll(wParam, lParam);
    // A horizontal scroll goes to the RTS helper first and then to the fragmentation helper; if
    // neither claims it, the base page handles it.
    if (m_rts.OnScroll(scroll) || m_frag.OnScroll(scroll)) return 0;
  }
  return CPage::OnMessage(msg, wParam, lParam);
}

bool CPageSystemConfigDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // Menu choices arrive as commands carrying the item id: ad hoc becomes network type 0 and
  // infrastructure becomes 1.
  if (id == ID_ADHOC || id == ID_INFRA) {
    ApplyNetworkType(id == ID_ADHOC ? 0 : 1);
    return true;
  }
  if (id >= ID_TX_AUTO && id <= ID_TX_LOWEST) {
    m_values.txPower = id - ID_TX_AUTO;
    return true;
  }
  if (id == ID_PREAMBLE_AUTO || id == ID_PREAMBLE_LONG) {
    // A long preamble is kept as 1 and Auto as 0; LoadRecord and FillRecord translate between this
    // and the driver's preamble type.
    m_values.preamble = id == ID_PREAMBLE_LONG ? 1 : 0;
    return true;
  }
  return CPage::OnCommand(id, code, control);
}

void CPageSystemConfigDlg::InitNewProfile(const BSS_ENTRY* entry, const std::string& name,
                                          const std::string& number) {
  // Resets every field before filling it, so nothing from a profile shown earlier remains.
  m_values = Values{};
  m_values.name = name;
  m_values.previousName = name;
  // A proposed number of "0" becomes "1"; any other text is kept as given.
  m_values.number = number == "0" ? "1" : number;
  m_values.psMode = QEWL_ReadPSMode();
  if (entry) {
    // The SSID is clipped to kMaxSsid bytes in case the scan entry reports a longer length.
    const std::size_t length = std::min<std::size_t>(entry->SsidLength, kMaxSsid);
    m_values.ssid.assign(reinterpret_cast<const char*>(entry->Ssid), length);
    // InfrastructureMode 1 becomes infrastructure (type 1); any other value is taken as ad hoc.
    m_values.networkType = entry->InfrastructureMode == 1 ? 1 : 0;
    const std::int32_t channel = QEWL_FrequencyToChannel(entry->DSConfig);
    // A result of -1 leaves the channel empty, so BuildChannelList selects its first entry.
    if (channel != -1) m_values.channel = std::to_string(static_cast<std::uint32_t>(channel));
  }
  ShowValues();
}

void CPageSystemConfigDlg::LoadRecord(const WLANPROFILE& record) {
  Values& v = m_values;
  const std::size_t length = std::min<std::size_t>(record.SSID.SsidLength, kMaxSsid);
  // The SSID stops at the first zero byte within the stored length, so trailing zero padding is
  // dropped.
  v.ssid.assign(reinterpret_cast<const char*>(record.SSID.Ssid),
                strnlen(reinterpret_cast<const char*>(record.SSID.Ssid), length));
  v.networkType = record.enumNetworkType;
  // An unknown frequency gives "-1", which matches no list entry, so the first channel is then
  // selected.
  v.channel = std::to_string(QEWL_FrequencyToChannel(static_cast<std::uint32_t>(record.lFreq)));
  v.number = std::to_string(record.nProfileID);
  // Power save mode 2 and above are shown as PSM (1); modes 0 and 1 are kept as they are.
  v.psMode = record.enumPSMode >= 2 ? 1 : record.enumPSMode;
  v.txPower = record.lTxPower;
  v.acCam = record.bACCam;
  // Driver preamble type 0 is shown as long (1), and any other type as Auto (0). FillRecord writes
  // long back as 0 and Auto as 2.
  v.preamble = record.enumPreamType == 0 ? 1 : 0;
  v.useRts = record.bUseRTSThre != 0;
  // With the threshold off, the slider is put at its maximum. With it on, the stored value is
  // clamped into the slider range, so a stored RTS of 3000 shows as kRtsMax.
  v.rts = std::to_string(v.useRts ? std::clamp(record.lRtsThre, 0, kRtsMax) : kRtsMax);
  v.useFrag = record.bUseFragThre != 0;
  v.frag =
      std::to_string(v.useFrag ? std::clamp(record.lFragThre, kFragMin, kFragMax) : kFragMax);
  v.diagnostic = record.bUseDiagnostic != 0;
}

// Only pushes m_values into the controls, so LoadRecord has to fill them first.
void CPageSystemConfigDlg::InitEditProfile() { ShowValues(); }

void CPageSystemConfigDlg::ShowValues() {
  LoadingScope loading(*this);
  const Values& v = m_values;
  plat::SetWindowText(Item(IDC_PROFILE_NAME), v.name.c_str());
  plat::SetWindowText(Item(IDC_PROFILE_ID), v.number.c_str());
  FillSsidList();
  plat::Button(Item(IDC_CAM)).SetCheck(v.psMode == 0);
  plat::Button(Item(IDC_PSM)).SetCheck(v.psMode != 0);
  // An out-of-range power index is shown as the nearer end of the menu.
  MenuOf(*this, IDC_TX_POWER).SetChoice(ID_TX_AUTO + std::clamp(v.txPower, 0, 6));
  plat::Button(Item(IDC_USE_RTS)).SetCheck(v.useRts);
  plat::Button(Item(IDC_USE_FRAG)).SetCheck(v.useFrag);
  // A threshold text that does not parse puts the slider at the top of its range.
  plat::Trackbar(Item(IDC_RTS_SLIDER)).SetPos(ToInt(v.rts, kRtsMax));
  plat::Trackbar(Item(IDC_FRAG_SLIDER)).SetPos(ToInt(v.frag, kFragMax));
  m_rts.ShowPosition();
  m_frag.ShowPosition();
  plat::Button(Item(IDC_DIAGNOSTIC)).SetCheck(v.diagnostic);
  // ApplyNetworkType forces Auto for infrastructure and sets no preamble choice for ad hoc. The
  // loaded value is therefore saved first, then restored and shown in the menu for ad hoc only.
  const int preamble = v.preamble;
  // Any network type other than 0 is shown, and stored, as infrastructure.
  ApplyNetworkType(v.networkType == 0 ? 0 : 1);
  // An ad hoc network keeps its own preamble; infrastructure has Auto.
  if (v.networkType == 0) {
    m_values.preamble = preamble;
    MenuOf(*this, IDC_PREAMBLE).SetChoice(preamble ? ID_PREAMBLE_LONG : ID_PREAMBLE_AUTO);
  }
  EnableThresholds();
}

void CPageSystemConfigDlg::FillSsidList() {
  const plat::ComboBox box(Item(IDC_SSID));
  box.ResetContent();
  // The choices come from the shared scan cache when it exists; without it, the list holds at most
  // the profile's own SSID.
  if (DAZEDUD.bssCache) {
    const std::span<const std::uint8_t> table(DAZEDUD.bssCache.get(), kScanTableBytes);
    for (const ScanEntry& entry : ScanEntries(table)) {
      box.AddString(std::string(entry.Ssid()).c_str());
    }
  }
  int index = box.FindStringExact(m_values.ssid.c_str());
  // An SSID missing from the scan results is added so it can still be selected. An empty SSID is
  // not added, and then nothing is selected.
  if (index < 0 && !m_values.ssid.empty()) index = box.AddString(m_values.ssid.c_str());
  if (index >= 0) box.SetCurSel(index);
  // The text is set explicitly, so the edit part shows the profile's SSID whatever the selection
  // did.
  plat::SetWindowText(Item(IDC_SSID), m_values.ssid.c_str());
}

void CPageSystemConfigDlg::ApplyNetworkType(std::int32_t type) {
  m_values.networkType = type;
  const bool adhoc = type == 0;
  MenuOf(*this, IDC_NETTYPE).SetChoice(adhoc ? ID_ADHOC : ID_INFRA);
  for (const int id : {IDC_CHANNEL, IDC_CHANNEL_LABEL}) {
    // The channel row is shown only for ad hoc.
    plat::ShowWindow(Item(id), adhoc ? SW_SHOW : SW_HIDE);
  }
  for (const int id : {IDC_CAM, IDC_CAM_LABEL, IDC_PSM, IDC_PSM_LABEL}) {
    // Power save mode can be changed only for infrastructure, while the preamble can be changed
    // only for ad hoc.
    plat::EnableWindow(Item(id), !adhoc);
  }
  if (!adhoc) {
    m_values.preamble = 0;
    MenuOf(*this, IDC_PREAMBLE).SetChoice(ID_PREAMBLE_AUTO);
  }
  for (const int id : {IDC_PREAMBLE, IDC_PREAMBLE_LABEL}) plat::EnableWindow(Item(id), adhoc);
  // m_onAdhoc, when set, runs every time ad hoc is applied, including from ShowValues.
  if (adhoc && m_onAdhoc) m_onAdhoc();
  // The station's ad hoc mode is read before the channel list is built, because that list depends
  // on it as well as on the network type and the wireless mode.
  ReadAdhocMode();
  BuildChannelList();
}

void CPageSystemConfigDlg::ReadAdhocMode() {
  QN_802_11_STA_CONFIG config{};
  QEWL_QuerySTAConfig(&config);
  m_nAdhocMode = static_cast<std::int32_t>(config.AdhocMode);
}

void CPageSystemConfigDlg::BuildChannelList() {
  std::int32_t mode = 0;
  QEWL_QueryWirelessMode(&mode);
  std::uint8_t channels[256] = {};
  std::int32_t count = static_cast<std::int32_t>(std::size(channels));
  // count goes in as the buffer size, 256, and comes back as the number of channels filled; the
  // clamp below keeps the loop inside the buffer whatever count holds.
  QEWL_GetAvailableChannels(m_values.networkType, mode, m_nAdhocMode, channels, &count, 1);
  const plat::ComboBox box(Item(IDC_CHANNEL));
  box.ResetContent();
  int selected = -1;
  for (int i = 0; i < std::clamp(count, 0, 256); ++i) {
    if (LeftOut(channels[i])) continue;
    const std::string text = std::to_string(channels[i]);
    const int index = box.AddString(text.c_str());
    // Channels are matched as text: a stored channel "6" selects the entry "6". If nothing
    // matches, the first entry is selected.
    if (text == m_values.channel) selected = index;
  }
  if (box.GetCount() > 0) box.SetCurSel(selected < 0 ? 0 : selected);
}

void CPageSystemConfigDlg::EnableThresholds() {
  // Each threshold's slider, edit and range labels follow its check box.
  const bool rts = plat::Button(Item(IDC_USE_RTS)).IsChecked();
  for (const int id : {IDC_RTS_SLIDER, IDC_RTS, IDC_RTS_MIN, IDC_RTS_MAX}) {
    plat::EnableWindow(Item(id), rts);
  }
  const bool frag = plat::Button(Item(IDC_USE_FRAG)).IsChecked();
  for (const int id : {IDC_FRAG_SLIDER, IDC_FRAG, IDC_FRAG_MIN, IDC_FRAG_MAX}) {
    plat::EnableWindow(Item(id), frag);
  }
}

void CPageSystemConfigDlg::OnUseRts() {
  // Turning a threshold off moves its slider to the maximum and shows that value, the same value
  // LoadRecord uses for a threshold that is off.
  if (!plat::Button(Item(IDC_USE_RTS)).IsChecked()) {
    plat::Trackbar(Item(IDC_RTS_SLIDER)).SetPos(kRtsMax);
    m_rts.ShowPosition();
  }
  EnableThresholds();
}

void CPageSystemConfigDlg::OnUseFrag() {
  if (!plat::Button(Item(IDC_USE_FRAG)).IsChecked()) {
    plat::Trackbar(Item(IDC_FRAG_SLIDER)).SetPos(kFragMax);
    m_frag.ShowPosition();
  }
  EnableThresholds();
}

// Network type, transmit power and preamble are not read here, because OnCommand keeps them
// current in m_values.
const CPageSystemConfigDlg::Values& CPageSystemConfigDlg::TakeValues() {
  Values& v = m_values;
  v.name = plat::GetWindowText(Item(IDC_PROFILE_NAME));
  v.number = plat::GetWindowText(Item(IDC_PROFILE_ID));
  v.ssid = plat::GetWindowText(Item(IDC_SSID));
  v.psMode = plat::Button(Item(IDC_PSM)).IsChecked() ? 1 : 0;
  const plat::ComboBox channels(Item(IDC_CHANNEL));
  // With no channel selected, the channel text is empty.
  v.channel = channels.GetCurSel() >= 0 ? channels.GetItemText(channels.GetCurSel()) : "";
  v.useRts = plat::Button(Item(IDC_USE_RTS)).IsChecked();
  v.rts = plat::GetWindowText(Item(IDC_RTS));
  v.useFrag = plat::Button(Item(IDC_USE_FRAG)).IsChecked();
  v.frag = plat::GetWindowText(Item(IDC_FRAG));
  v.diagnostic = plat::Button(Item(IDC_DIAGNOSTIC)).IsChecked();
  return v;
}

void CPageSystemConfigDlg::FillRecord(WLANPROFILE& record) const {
  const Values& v = m_values;
  record.bACCam = v.acCam;
  // An empty or non-numeric channel is converted as channel 0.
  record.lFreq = QEWL_ChannelToFrequency(ToInt(v.channel, 0));
  record.bUseRTSThre = v.useRts ? 1 : 0;
  // The thresholds written are the slider positions, not the edit texts held in m_values.
  record.lRtsThre = plat::Trackbar(Item(IDC_RTS_SLIDER)).GetPos();
  record.bUseFragThre = v.useFrag ? 1 : 0;
  record.lFragThre = plat::Trackbar(Item(IDC_FRAG_SLIDER)).GetPos();
  record.enumNetworkType = v.networkType;
  // Long (1) is written as driver type 0 and anything else as 2, the reverse of the mapping in
  // LoadRecord.
  record.enumPreamType = v.preamble == 1 ? 0 : 2;
  record.enumPSMode = v.psMode;
  record.lTxPower = v.txPower;
  record.bUseDiagnostic = v.diagnostic ? 1 : 0;
  const std::size_t length = std::min<std::size_t>(v.ssid.size(), kMaxSsid);
  record.SSID.SsidLength = static_cast<std::uint32_t>(length);
  // Only the first kMaxSsid bytes are copied; the rest of record.SSID.Ssid keeps whatever it held
  // before.
  std::memcpy(record.SSID.Ssid, v.ssid.data(), length);
  // snprintf cuts a name that is longer than the field and always ends it with a zero.
  std::snprintf(record.strProfileName, sizeof record.strProfileName, "%s", v.name.c_str());
  // A number that does not parse is written as 0.
  record.nProfileID = ToInt(v.number, 0);
}
