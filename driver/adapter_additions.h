// What the adapter's own settings add to a stored profile that is about to
// connect: the CCX control word and, when the stored advanced settings are
// applied first, the station configuration and the packed country regions.
// The stored profile is read into the record before they are added, so that
// the read does not overwrite them.
#pragma once

#include <cstdint>

#include "driver/records/ccx.h"
#include "driver/records/profile.h"

struct AdapterAdditions {
  CCX2_CONTROL ccx{};
  bool setAdvance = false;
  QN_802_11_STA_CONFIG station{};
  std::uint32_t countryRegion = 0;

  // Puts them into `profile`, with its bSetAdvance.
  void AddTo(WLANPROFILE& profile) const;
};

// Reads the CCX word and, with `setAdvance`, applies the stored advanced
// settings to the adapter and reads back its station configuration, each
// step logged.
AdapterAdditions ReadAdapterAdditions(bool setAdvance);
