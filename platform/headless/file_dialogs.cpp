// HEADLESS BACKEND: no Windows headers, no operating-system window services.
//
// The file open and save dialogs, built as dialogs with the control ids of
// the system's own (the name field is edt1, 1152; the file types cmb1,
// 1136), so that a test answers them as it would the real ones. As on
// Windows, a name without an extension takes the default one, a relative
// name lies in the starting folder, Open wants an existing file and Save
// asks before replacing one.
#include <string>
#include <vector>

#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/headless/machine.h"
#include "platform/headless/window_tree.h"
#include "platform/message_box.h"

namespace headless {
namespace {

constexpr int kNameField = 1152;
constexpr int kTypeList = 1136;
constexpr int kNameLabel = 1090;

struct FileDialogRows {
  std::vector<plat::ControlTemplate> rows;
};

std::string StartFolder(const plat::FileDialogOptions& options) {
  if (!options.initialFolder.empty()) return options.initialFolder;
  auto lock = Kernel::Get().Acquire();
  return Machine::Get().currentDirectory;
}

class FileDialog : private FileDialogRows, public plat::Dialog {
 public:
  FileDialog(const plat::FileDialogOptions& options, bool save)
      : FileDialogRows{Rows(save)},
        plat::Dialog({0, 280, 80, Caption(options, save), "MS Shell Dlg", 8,
                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, rows}),
        options_(options),
        save_(save) {}

  std::string chosen;

 protected:
  bool OnInitDialog() override {
    plat::ComboBox types(Item(kTypeList));
    for (const plat::FileFilter& filter : options_.filters) types.AddString(filter.name.c_str());
    if (!options_.filters.empty()) types.SetCurSel(0);
    plat::SetWindowText(Item(kNameField), options_.fileName.c_str());
    return true;
  }

  void OnOK() override {
    const std::string typed = plat::GetWindowText(Item(kNameField));
    if (typed.empty()) return;
    const std::string path = FullPath(typed);
    const char* caption = Template().caption;
    if (!save_ && !plat::FileExists(path.c_str())) {
      const std::string text = typed + "\nFile not found.\nCheck the file name and try again.";
      plat::ShowMessageBox(GetHwnd(), text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    if (save_ && plat::FileExists(path.c_str())) {
      const std::string text = typed + " already exists.\nDo you want to replace it?";
      if (plat::ShowMessageBox(GetHwnd(), text.c_str(), caption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    }
    chosen = path;
    EndDialog(IDOK);
  }

 private:
  static const char* Caption(const plat::FileDialogOptions& options, bool save) {
    if (!options.title.empty()) return options.title.c_str();
    return save ? "Save As" : "Open";
  }

  static std::vector<plat::ControlTemplate> Rows(bool save) {
    using K = plat::ControlKind;
    return {
        {kNameLabel, K::Static, 7, 10, 50, 10, "File &name:"},
        {kNameField, K::Edit, 60, 8, 150, 14, ""},
        {kTypeList, K::ComboDropList, 60, 28, 150, 60},
        {IDOK, K::DefPushButton, 220, 8, 50, 14, save ? "&Save" : "&Open"},
        {IDCANCEL, K::PushButton, 220, 28, 50, 14, "Cancel"},
    };
  }

  std::string FullPath(const std::string& typed) const {
    std::string path = typed;
    const std::size_t name = path.find_last_of("\\/:");
    const std::size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && (name == std::string::npos || dot > name);
    if (!hasExtension && !options_.defaultExtension.empty()) path += "." + options_.defaultExtension;
    const bool absolute = path.size() > 2 && (path[1] == ':' || (path[0] == '\\' && path[1] == '\\'));
    if (absolute) return path;
    std::string folder = StartFolder(options_);
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    return folder + path;
  }

  const plat::FileDialogOptions& options_;
  bool save_;
};

std::optional<std::string> Run(const plat::FileDialogOptions& options, bool save) {
  FileDialog dialog(options, save);
  if (dialog.DoModal(options.owner) != IDOK) return std::nullopt;
  return dialog.chosen;
}

}  // namespace
}  // namespace headless

namespace plat {

std::optional<std::string> ShowOpenFileDialog(const FileDialogOptions& options) {
  return headless::Run(options, false);
}

std::optional<std::string> ShowSaveFileDialog(const FileDialogOptions& options) {
  return headless::Run(options, true);
}

}  // namespace plat
