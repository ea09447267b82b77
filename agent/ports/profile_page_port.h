// The profile page, as the agent reaches it: the agent tells the page which
// profile is active, asks whether the page shows it, has the page list the
// stored profiles again and reapply the active one's settings.
#pragma once

#include <string_view>

class ProfilePagePort {
 public:
  virtual ~ProfilePagePort() = default;

  // m_bActiveProfile and m_strProfile.
  virtual void SetActiveProfile(bool active, std::string_view name) = 0;
  virtual void ClearActiveProfile() = 0;
  virtual bool ShowsActiveProfileRow() const = 0;
  // A connection was made from the site survey page.
  virtual void MarkSiteSurveyConnection() = 0;
  virtual void RefreshProfileList() = 0;
  // The page reapplies the active profile's stored settings (SetOidFromReg).
  virtual void ReapplyActiveProfile() = 0;
};
