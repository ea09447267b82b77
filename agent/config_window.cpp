/*
 * Keeps one process-wide factory for the configuration window; creation yields null until a
 * factory is installed.
 */
#include "agent/config_window.h"

namespace {

ConfigWindowFactory& Factory() {
  static ConfigWindowFactory factory;
  return factory;
}

}  // namespace

void SetConfigWindowFactory(ConfigWindowFactory factory) { Factory() = std::move(factory); }

bool HasConfigWindowFactory() { return static_cast<bool>(Factory()); }

std::unique_ptr<ConfigWindow> CreateConfigWindow(CHideDlg& agent) {
  return Factory() ? Factory()(agent) : nullptr;
}
