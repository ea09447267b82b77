// The WPS page, as the agent reaches it: the agent shows it the credential
// it connects, has it update its status, lists and scan while a WPS run
// goes on, and tells it when the link came up.
#pragma once

class WpsPagePort {
 public:
  virtual ~WpsPagePort() = default;

  // The credential of the WPS table that the agent connects.
  virtual void ShowProfileIndex(int index) = 0;
  virtual void UpdateStatus() = 0;
  virtual void RefreshLists() = 0;
  virtual void Rescan() = 0;
  virtual void DisableScanAndConnect() = 0;
  // After a media connect: rescan, list again and offer scanning again;
  // connecting only when no credentials are stored.
  virtual void MediaConnected(bool credentialsStored) = 0;
};
