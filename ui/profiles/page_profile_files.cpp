// Import and export of one profile as a ".prof" file. The library takes
// paths in 128-byte buffers: a longer path is refused here, never cut.
#include <string>

#include "app/debug_log.h"
#include "app/language_table.h"
#include "app/message_box_dlg.h"
#include "driver/api.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "ui/profiles/page_profile_dlg.h"

namespace {

constexpr std::size_t kLongestPath = 127;

// The dialogs belong to the configuration window, not to the page in it.
plat::FileDialogOptions ProfileFileOptions(plat::Hwnd page) {
  plat::Hwnd owner = page;
  while (owner && (plat::GetStyle(owner) & WS_CHILD)) owner = plat::GetParent(owner);
  plat::FileDialogOptions options;
  options.owner = owner;
  options.filters = {{"PROF (*.prof)", "*.prof"}};
  options.defaultExtension = "prof";
  return options;
}

void Show(const std::string& text) { ShowMessageDialog(text.c_str()); }

}  // namespace

// The save dialog asks before it replaces a file. A file that exists is
// left as it is until the library writes the profile over it whole, so a
// failed export leaves it intact.
void CPageProfileDlg::OnExport() {
  const DebugLogScope scope("CPageProfileDlg::OnExport");
  const int row = CommandRow();
  if (row < 0) return;
  const std::string name = m_rows[static_cast<std::size_t>(row)].name;
  const std::optional<std::string> path = plat::ShowSaveFileDialog(ProfileFileOptions(GetHwnd()));
  if (!path) return;
  const LanguageTable& L = g_Language;
  if (path->size() > kLongestPath) {
    Show(L.IDS_IM_EXPORT_PROFILE_OPEN_FILE_FAIL);
    return;
  }
  if (!plat::FileExists(path->c_str()) && !plat::WriteNewFile(path->c_str(), nullptr, 0)) {
    Show(L.IDS_IM_EXPORT_PROFILE_OPEN_FILE_FAIL);
    return;
  }
  DebugPrint("[QeUI] call QEWL_ExportProfile(%.*s, %.*s)\n", PrintLength(name), name.data(),
             PrintLength(*path), path->data());
  const std::int32_t result = QEWL_ExportProfile(name.c_str(), path->c_str());
  DebugPrint("[QeUI] QEWL_ExportProfile() return %d\n", static_cast<int>(result));
  if (result <= 0) Show(L.IDS_IM_EXPORT_PROFILE_OPEN_FILE_FAIL);
}

void CPageProfileDlg::OnImport() {
  const DebugLogScope scope("CPageProfileDlg::OnImport");
  const std::optional<std::string> path = plat::ShowOpenFileDialog(ProfileFileOptions(GetHwnd()));
  if (!path) return;
  const LanguageTable& L = g_Language;
  if (path->size() > kLongestPath) {
    Show(L.STR_FAILED);
    return;
  }
  DebugPrint("[QeUI] call QEWL_ImportProfile(%.*s)\n", PrintLength(*path), path->data());
  const std::int32_t result = QEWL_ImportProfile(path->c_str());
  DebugPrint("[QeUI] QEWL_ImportProfile() return %d\n", static_cast<int>(result));
  switch (result) {
    case QEWL_ERROR_PROFILE_NONE:
      Show(L.IDS_IM_EXPORT_PROFILE_NO_PROFILE);
      return;
    case QEWL_ERROR_PROFILE_MORE_THAN_ONE:
      Show(L.IDS_IM_EXPORT_PROFILE_MORE_THAN_ONE);
      return;
    case QEWL_ERROR_PROFILE_EXISTS:
      Show(L.IDS_IM_EXPORT_PROFILE_PROFILE_EXIST);
      return;
    default:
      break;
  }
  if (result <= 0) {
    Show(L.STR_FAILED);
    return;
  }
  RefreshProfileList(true);
}
