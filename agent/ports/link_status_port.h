// The link status page, as the agent reaches it: the agent tells it whether
// the driver reports WEP decryption errors.
#pragma once

class LinkStatusPort {
 public:
  virtual ~LinkStatusPort() = default;

  virtual void SetWepError(bool error) = 0;
};
