// The system's file open and save dialogs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

struct FileFilter {
  std::string name;     // "Profile files (*.prof)"
  std::string pattern;  // "*.prof"
};

struct FileDialogOptions {
  Hwnd owner = nullptr;
  // The dialog's title; empty gives the system's "Open" or "Save As".
  std::string title;
  std::vector<FileFilter> filters;
  // Added to a name typed without an extension ("prof", no dot).
  std::string defaultExtension;
  // Where the dialog starts; empty: the system's choice.
  std::string initialFolder;
  // The name proposed in the name field.
  std::string fileName;
};

// The chosen path, or nothing when the user cancelled. Open asks for an
// existing file; Save asks before replacing one.
std::optional<std::string> ShowOpenFileDialog(const FileDialogOptions& options);
std::optional<std::string> ShowSaveFileDialog(const FileDialogOptions& options);

}  // namespace plat
