/*
 * Runs the EAP-FAST sub-tab: a fixed template of check boxes, a menu button for the provisioning
 * inner method, a virtual PAC list, and Import and Remove buttons. m_values holds the box states
 * and the inner position, while m_list holds the PAC files. The list control keeps only a row
 * count and asks OnListCell for each cell's text. PrepareNew fills m_list from the current
 * folder's .pac files and PrepareEdit from a stored list; both end in ShowValues. Menu choices
 * arrive through OnCommand rather than the command table and are passed to the listener set by
 * SetInnerListener.
 */
#include "ui/profiles/page_eap_fast_dlg.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "platform/controls/button.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "ui/controls/menu_button.h"
#include "ui/controls/shade_button.h"
#include "ui/controls/virtual_list.h"
#include "ui/profiles/page_8021x_dlg.h"

namespace {

using K = plat::ControlKind;
using P = CPageEAPFastDlg;
const LanguageTable& L = g_Language;
constexpr const plat::ControlClass* kMenu = &CMenuButton::kClass;
constexpr const plat::ControlClass* kShade = &CShadeButton::kClass;
constexpr const plat::ControlClass* kList = &CVirtualListCtrl::kClass;

// Rows are 13 units apart, starting at y = 2, so Row(1) is 15.
constexpr int Row(int n) { return 2 + 13 * n; }

const plat::ControlTemplate kControls[] = {
    // id                    kind          x    y           cx   cy  text, style, class
    {P::IDC_PROVISION,       K::CheckBox,  4,   Row(0) + 2, 10,  9,  "", WS_GROUP | WS_TABSTOP},
    {P::IDC_PROVISION_LABEL, K::Static,    16,  Row(0) + 2, 200, 9,  &L.IDS_PROVISION_MODE},
    {P::IDC_PAC,             K::CheckBox,  240, Row(0) + 2, 10,  9,  "", WS_TABSTOP},
    {P::IDC_PAC_LABEL,       K::Static,    252, Row(0) + 2, 200, 9,  &L.IDS_PAC},
    {P::IDC_INNER_LABEL,     K::Static,    4,   Row(1) + 2, 90,  9,  &L.IDS_PROVISIONING_TUNNEL},
    {P::IDC_INNER,           K::Custom,    96,  Row(1),     130, 13, "", WS_TABSTOP, kMenu},
    {P::IDC_LIST,            K::Custom,    4,   30,         398, 33, "",
     WS_BORDER | WS_TABSTOP, kList},
    {P::IDC_IMPORT,          K::Custom,    408, 30,         70,  13, &L.IDS_PROF_IMPORT,
     WS_TABSTOP, kShade},
    {P::IDC_REMOVE,          K::Custom,    408, 46,         70,  13, &L.IDS_REMOVE_FILE,
     WS_TABSTOP, kShade},
};

const plat::DialogTemplate kTemplate{P::IDD, 482, 64, "", "Trebuchet MS", 8, WS_CHILD, kControls,
                                     WS_EX_CONTROLPARENT};

constexpr ui::ListColumn kColumns[] = {{"File Name", 0.8}, {"Selected", 0.2}};

// Menu command ids by inner position: Values::inner indexes this array, and OnCommand maps an id
// back to its index.
constexpr int kInnerCommands[] = {CPage8021XDlg::ID_PEAP_MSCHAP2, CPage8021XDlg::ID_PEAP_TLS,
                                  CPage8021XDlg::ID_PEAP_GTC};

CMenuButton& MenuOf(const CPageEAPFastDlg& page) {
  return *plat::ControlObject<CMenuButton>(page.Item(P::IDC_INNER));
}

CVirtualListCtrl& ListOf(const CPageEAPFastDlg& page) {
  return *plat::ControlObject<CVirtualListCtrl>(page.Item(P::IDC_LIST));
}

plat::Hwnd OwnerOf(plat::Hwnd page) {
  plat::Hwnd owner = page;
  while (owner && (plat::GetStyle(owner) & WS_CHILD)) owner = plat::GetParent(owner);
  return owner;
}

}  // namespace

const ui::Command<CPageEAPFastDlg> CPageEAPFastDlg::kCommands[] = {
    {IDC_IMPORT, BN_CLICKED, &CPageEAPFastDlg::OnImport},
    {IDC_REMOVE, BN_CLICKED, &CPageEAPFastDlg::OnRemove},
};

CPageEAPFastDlg::CPageEAPFastDlg() : CPage(kTemplate, {kCommands}) {}

void CPageEAPFastDlg::OnInitPage() {
  // The menu items are in the same order as kInnerCommands.
  const plat::MenuItem items[] = {
      {CPage8021XDlg::ID_PEAP_MSCHAP2, L.IDS_8021X_PEAP_TUNNEL_MSCHAP2.c_str()},
      {CPage8021XDlg::ID_PEAP_TLS, L.IDS_8021X_PEAP_TUNNEL_TLS_SMART_CARD.c_str()},
      {CPage8021XDlg::ID_PEAP_GTC, L.IDS_8021X_PEAP_TUNNEL_TLS_GTC.c_str()},
  };
  MenuOf(*this).SetMenu(items);
  CVirtualListCtrl& list = ListOf(*this);
  list.SetColumns(kColumns);
  list.SetSingleSelection(true);
  // The folder's files are listed before ShowValues so the first display already has its rows.
  FindFolderFiles();
  ShowValues();
}

void CPageEAPFastDlg::FindFolderFiles() {
  const std::string folder = plat::CurrentFolder();
  // The names matching folder + "\\*.pac" are handed over together with their folder.
  m_list.AssignFiles(folder, plat::FindFileNames((folder + "\\*.pac").c_str()));
}

void CPageEAPFastDlg::PrepareNew(const Values& values) {
  m_values = values;
  FindFolderFiles();
  ShowValues();
}

void CPageEAPFastDlg::PrepareEdit(const Values& values, std::span<const PAC_ENTRY> pacList) {
  m_values = values;
  // The stored list replaces the folder files, and no folder search is made.
  m_list.Assign(pacList);
  ShowValues();
}

void CPageEAPFastDlg::ShowValues() {
  LoadingScope loading(*this);
  plat::Button(Item(IDC_PROVISION)).SetCheck(m_values.provision);
  plat::Button(Item(IDC_PAC)).SetCheck(m_values.pac);
  // An inner position outside 0 to 2 is reset to 0 before it indexes kInnerCommands, so 5 shows
  // the first inner method.
  if (m_values.inner < 0 || m_values.inner > 2) m_values.inner = 0;
  MenuOf(*this).SetChoice(kInnerCommands[m_values.inner]);
  ShowList();
}

void CPageEAPFastDlg::ShowList() {
  CVirtualListCtrl& list = ListOf(*this);
  // Only the row count is set; OnListCell supplies the text of each visible cell.
  list.SetRowCount(m_list.Count());
  list.RedrawVisibleRows();
}

const CPageEAPFastDlg::Values& CPageEAPFastDlg::TakeValues() {
  m_values.provision = plat::Button(Item(IDC_PROVISION)).IsChecked();
  m_values.pac = plat::Button(Item(IDC_PAC)).IsChecked();
  const int row = ListOf(*this).GetSelectedRow();
  // The selected row becomes m_list's chosen file; with no row selected, m_list is left as it was.
  if (row >= 0) m_list.Select(row);
  return m_values;
}

void CPageEAPFastDlg::ClearProvision() {
  m_values.provision = false;
  plat::Button(Item(IDC_PROVISION)).SetCheck(false);
}

bool CPageEAPFastDlg::OnCommand(int id, int code, plat::Hwnd control) {
  // The menu's ids are not in kCommands. A match stores its position and notifies the listener,
  // and any other id goes to the base page.
  for (int inner = 0; inner < 3; ++inner) {
    if (id != kInnerCommands[inner]) continue;
    m_values.inner = inner;
    if (m_onInner) m_onInner();
    return true;
  }
  return CPage::OnCommand(id, code, control);
}

void CPageEAPFastDlg::OnListCell(int id, ui::ListCell& cell) {
  // Cells of other lists, and rows past the end of m_list, are left untouched.
  if (id != IDC_LIST || cell.row < 0 || cell.row >= m_list.Count()) return;
  const PAC_ENTRY& entry = m_list.Entries()[static_cast<std::size_t>(cell.row)];
  if (cell.column == 0) {
    // strnlen bounds the name by its field, so an unterminated name still stops at the field's
    // end.
    cell.text.assign(entry.chFileName, strnlen(entry.chFileName, sizeof entry.chFileName));
  } else {
    // The Selected column reads "Yes" for the chosen file and is blank otherwise.
    cell.text = entry.bSelected ? "Yes" : "";
  }
}

void CPageEAPFastDlg::OnImport() {
  const DebugLogScope scope("CPageEAPFastDlg::OnImport");
  plat::FileDialogOptions options;
  // The file dialog is owned by the top-level window, not by this child page.
  options.owner = OwnerOf(GetHwnd());
  options.filters = {{"PAC (*.pac)", "*.pac"}};
  options.defaultExtension = "pac";
  const std::optional<std::string> path = plat::ShowOpenFileDialog(options);
  // A cancelled dialog changes nothing.
  if (!path) return;
  if (m_list.Add(*path) == CPacList::AddResult::kFull) {
    char text[512];
    // The language table's text is the format string, filled with CPacList::kMaxEntries.
    std::snprintf(text, sizeof text, L.IDS_PAC_LIST_MAX_ITEM.c_str(), CPacList::kMaxEntries);
    ShowMessageDialog(text);
    // When the list is full, the message is shown and the redraw is skipped.
    return;
  }
  ShowList();
}

// The list forgets the file at once; the file itself goes only when the user says so.
void CPageEAPFastDlg::OnRemove() {
  const DebugLogScope scope("CPageEAPFastDlg::OnRemove");
  const int row = ListOf(*this).GetSelectedRow();
  if (row < 0 || row >= m_list.Count()) {
    ShowMessageDialog(L.IDS_NOSELECTEDITEM.c_str());
    return;
  }
  // The entry is taken off before the question, so the list forgets it even when the user answers
  // No.
  const std::string path = m_list.Remove(row);
  // The selection is cleared because the old row index now names another file or none.
  ListOf(*this).SelectRow(-1);
  ShowList();
  const std::string question = L.IDS_PAC_DELETE_FILE + "\n" + path;
  if (plat::ShowMessageBox(OwnerOf(GetHwnd()), question.c_str(), "QeUI",
                           MB_YESNO | MB_ICONQUESTION) == IDYES &&
      !plat::RemoveFile(path.c_str())) {
    // A failed deletion is only logged; the list has already dropped the file.
    DebugPrint("[QeUI] DeleteFile(%.*s) failed\n", PrintLength(path), path.data());
  }
}
