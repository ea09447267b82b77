/*
 * A modal dialog that lists the adapters handed to it in a drop-down and fills four read-only
 * fields with the details of the selected one. It records the chosen index when OK is pressed.
 * OnInitDialog fills the list and selects the first entry, each selection change refreshes the
 * details, and OnOK stores the selection before closing.
 */
#include "agent/adapter_choice_dlg.h"

#include <string>

#include "app/debug_log.h"
#include "platform/controls/combo_box.h"

namespace {

using plat::ControlKind;

// Controls with id -1 are labels the code never reaches; the others are found through Item by
// their ids.
const plat::ControlTemplate kControls[] = {
    {-1, ControlKind::Static, 7, 7, 200, 8, "Select wireless lan card"},
    {-1, ControlKind::Static, 7, 22, 80, 8, "Friendly Name : "},
    {CAdapterChoiceDlg::IDC_ADAPTER_LIST, ControlKind::ComboDropList, 90, 20, 180, 80, "",
     WS_TABSTOP | WS_VSCROLL},
    {-1, ControlKind::Static, 7, 40, 80, 8, "Device Description : "},
    {CAdapterChoiceDlg::IDC_NAME, ControlKind::Edit, 90, 38, 180, 12, "", ES_READONLY},
    {-1, ControlKind::Static, 7, 56, 80, 8, "Hardware ID : "},
    {CAdapterChoiceDlg::IDC_HARDWARE_ID, ControlKind::Edit, 90, 54, 180, 12, "", ES_READONLY},
    {-1, ControlKind::Static, 7, 72, 80, 8, "Location Infoamation : "},
    {CAdapterChoiceDlg::IDC_LOCATION, ControlKind::Edit, 90, 70, 180, 12, "", ES_READONLY},
    {-1, ControlKind::Static, 7, 88, 80, 8, "Manufactory : "},
    {CAdapterChoiceDlg::IDC_MANUFACTURER, ControlKind::Edit, 90, 86, 180, 12, "", ES_READONLY},
    {IDOK, ControlKind::DefPushButton, 110, 106, 60, 14, "OK", WS_TABSTOP},
};

const plat::DialogTemplate kTemplate{CAdapterChoiceDlg::IDD,
                                     277,
                                     127,
                                     "Select a Wireless LAN card",
                                     "MS Shell Dlg",
                                     8,
                                     WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CENTER,
                                     kControls};

// Turns a fixed-size char field into a std::string through BoundedText, passing the array's full
// size as the bound.
std::string TextOf(const char* field, std::size_t capacity) {
  return std::string(BoundedText(field, capacity));
}

}  // namespace

CAdapterChoiceDlg::CAdapterChoiceDlg(std::vector<ADAPTER_RECORD> adapters)
    : plat::Dialog(kTemplate), m_adapters(std::move(adapters)) {}

bool CAdapterChoiceDlg::OnInitDialog() {
  const plat::ComboBox list(Item(IDC_ADAPTER_LIST));
  for (const ADAPTER_RECORD& adapter : m_adapters) {
    list.AddString(TextOf(adapter.chAdapterName, sizeof adapter.chAdapterName).c_str());
  }
  list.SetCurSel(0);
  // With an empty adapter list this does nothing, because ShowDetails rejects index 0 against size
  // 0.
  ShowDetails(0);
  return true;
}

bool CAdapterChoiceDlg::OnCommand(int id, int code, plat::Hwnd control) {
  if (id == IDC_ADAPTER_LIST && code == CBN_SELCHANGE) {
    ShowDetails(plat::ComboBox(Item(IDC_ADAPTER_LIST)).GetCurSel());
    return true;
  }
  return plat::Dialog::OnCommand(id, code, control);
}

void CAdapterChoiceDlg::ShowDetails(int index) {
  // Any index outside 0 to size-1, negative ones included, leaves the fields as they were.
  if (index < 0 || static_cast<std::size_t>(index) >= m_adapters.size()) return;
  const ADAPTER_RECORD& adapter = m_adapters[static_cast<std::size_t>(index)];
  plat::SetWindowText(Item(IDC_NAME),
                      TextOf(adapter.chAdapterName, sizeof adapter.chAdapterName).c_str());
  plat::SetWindowText(Item(IDC_HARDWARE_ID),
                      TextOf(adapter.chHardwareId, sizeof adapter.chHardwareId).c_str());
  plat::SetWindowText(Item(IDC_LOCATION),
                      TextOf(adapter.chLocation, sizeof adapter.chLocation).c_str());
  plat::SetWindowText(Item(IDC_MANUFACTURER),
                      TextOf(adapter.chManufacturer, sizeof adapter.chManufacturer).c_str());
}

void CAdapterChoiceDlg::OnOK() {
  const int selected = plat::ComboBox(Item(IDC_ADAPTER_LIST)).GetCurSel();
  // A negative selection leaves m_nSelected at its previous value, which is 0 from construction.
  if (selected >= 0) m_nSelected = selected;
  plat::Dialog::OnOK();
}
