#include "agent/config_window.h"

namespace {

ConfigWindowFactory& Factory() {
  static ConfigWindowFactory factory;
  return factory;
}

}  // namespace

void SetConfigWindowFactory(ConfigWindowFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<ConfigWindow> CreateConfigWindow(CHideDlg& agent) {
  return Factory() ? Factory()(agent) : nullptr;
}
