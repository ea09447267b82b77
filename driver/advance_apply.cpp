/*
 * Converts between the stored advanced-settings record, the Advanced page's values and the words
 * the adapter takes; the functions keep no shared state.
 */
#include "driver/advance_apply.h"

#include "driver/radio_modes.h"

ADVANCE_OID AdvanceOidFromConfig(const ADVANCE_CONFIG_DATA& config) {
  ADVANCE_OID oid{};
  oid.nBGProtection = config.BGProtection;
  oid.bTXBurst = config.TXBurst;
  oid.CountryRegIndex11BG = config.CountryRegion;
  oid.CountryRegIndex11A = config.CountryRegionABand;
  oid.QNphyMode = config.WirelessMode;
  oid.nTXRate = config.TransRate;

  // Every HT PHY member comes from this one transmit setting word, so the stored word alone
  // decides the applied HT record.
  const TRANSMIT_SETTING setting = config.TransmitSetting;
  HT_PHY_MODE& phy = oid.phyMode;
  phy.PhyMode = static_cast<std::int32_t>(setting.PhyMode());
  phy.TRANSNO = static_cast<std::uint8_t>(setting.TRANSNO());
  phy.EXTCHA = static_cast<std::uint8_t>(setting.EXTCHA());
  phy.MCS = static_cast<std::uint8_t>(setting.MCS());
  phy.STBC = static_cast<std::uint8_t>(setting.STBC());
  phy.ShortGI = static_cast<std::uint8_t>(setting.ShortGI());
  phy.HTMODE = static_cast<std::uint8_t>(HtOperatingMode(setting));
  // A word whose LEGACYMODE is kHtLegacy11b gets BW 0 whatever its BW bits hold; any other legacy
  // mode keeps the stored BW.
  phy.BW = setting.LEGACYMODE() == kHtLegacy11b ? 0 : static_cast<std::uint8_t>(setting.BW());
  return oid;
}

TRANSMIT_SETTING BuildTransmitSetting(const HtChoices& ht) {
  // Starting from zero keeps every bit the setters do not touch clear.
  TRANSMIT_SETTING setting{0};
  setting.SetBW(ht.bw);
  setting.SetShortGI(ht.shortGI);
  setting.SetSTBC(ht.stbc);
  setting.SetEXTCHA(ht.extcha);
  setting.SetMCS(ht.mcs);
  setting.SetTRANSNO(2);
  setting.SetPhyMode(static_cast<std::uint32_t>(ht.wirelessMode));
  SetHtOperatingMode(setting, ht.htOperatingMode);
  return setting;
}

void SetFastRoaming(CCX2_CONTROL& word, bool on, std::int32_t thresholdDbm) {
  const std::uint32_t raw = static_cast<std::uint32_t>(thresholdDbm);
  // Negating in unsigned arithmetic gives the magnitude: -75 dBm becomes 75; a non-negative value
  // passes through unchanged.
  const std::uint32_t magnitude = thresholdDbm < 0 ? 0u - raw : raw;
  word.SetFastRoamEnable(on ? 1 : 0);
  // While fast roaming is off, the caller's threshold is dropped and the magnitude 70 is stored.
  word.SetdBmToRoam(on ? magnitude : kRoamMagnitudeOff);
}

std::int32_t FastRoamThreshold(CCX2_CONTROL word) {
  const std::uint32_t magnitude = word.dBmToRoam();
  // A stored 95 lies outside 40 to 90 and shows -70; a stored 55 shows -55.
  const bool valid = magnitude >= kRoamMagnitudeMin && magnitude <= kRoamMagnitudeMax;
  return -static_cast<std::int32_t>(valid ? magnitude : kRoamMagnitudeOff);
}

std::uint32_t PackCountryRegion(const ADVANCE_CONFIG_DATA& config) {
  // CountryRegionABand 7 and CountryRegion 1 give 7 * 256 + 1 = 1793.
  return static_cast<std::uint32_t>(config.CountryRegionABand) * 256u +
         static_cast<std::uint32_t>(config.CountryRegion);
}
