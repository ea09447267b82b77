// WIN32 BACKEND: the system's file open and save dialogs. Their library is loaded the first time
// a dialog is asked for, not at start: it brings the printing system with it, megabytes that an
// agent which may never show a file dialog would keep all session.
#include "platform/win32/win32.h"

#include <commdlg.h>

#include <string>

#include "platform/file_dialog.h"

namespace plat {
namespace {

using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEA*);

// GetOpenFileNameA or GetSaveFileNameA; null when the library cannot be loaded.
FileDialogFunction DialogFunction(bool save) {
  static const HMODULE library = ::LoadLibraryA("comdlg32.dll");
  if (!library) return nullptr;
  return reinterpret_cast<FileDialogFunction>(reinterpret_cast<void*>(
      ::GetProcAddress(library, save ? "GetSaveFileNameA" : "GetOpenFileNameA")));
}

std::optional<std::string> Run(const FileDialogOptions& options, bool save) {
  // Pairs of name and pattern, each ending in a NUL, the list in two.
  std::string filter;
  for (const FileFilter& each : options.filters) {
    filter += each.name;
    filter += '\0';
    filter += each.pattern;
    filter += '\0';
  }
  filter += '\0';
  char path[MAX_PATH] = {};
  options.fileName.copy(path, sizeof path - 1);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = win32::ToHWND(options.owner);
  dialog.lpstrFilter = options.filters.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  dialog.lpstrInitialDir = options.initialFolder.empty() ? nullptr : options.initialFolder.c_str();
  dialog.lpstrTitle = options.title.empty() ? nullptr : options.title.c_str();
  dialog.lpstrDefExt =
      options.defaultExtension.empty() ? nullptr : options.defaultExtension.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                 (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const FileDialogFunction show = DialogFunction(save);
  if (!show || !show(&dialog)) return std::nullopt;
  return std::string(path);
}

}  // namespace

std::optional<std::string> ShowOpenFileDialog(const FileDialogOptions& options) {
  return Run(options, false);
}

std::optional<std::string> ShowSaveFileDialog(const FileDialogOptions& options) {
  return Run(options, true);
}

}  // namespace plat
