// The site survey page, as the agent reaches it: the agent hands the page
// the library's scan messages, has it read the network list again or scan
// through its Rescan button, and tells it when the link came up.
#pragma once

#include "platform/types.h"

class SiteSurveyPort {
 public:
  virtual ~SiteSurveyPort() = default;

  // The page's window, which the agent forwards scan messages to.
  virtual plat::Hwnd GetHwnd() const = 0;
  // Reads the network list without scanning.
  virtual void ForceUpdateBssidList() = 0;
  virtual bool RescanEnabled() const = 0;
  virtual void ClickRescan() = 0;
  // The link came up: the page stops offering scans and updates its state.
  virtual void MediaConnected() = 0;
};
