/*
 * Writes the profile, stored advanced, CCX control and applied advanced records to the debug log,
 * one line per field, through a few small printers. Each dump holds a DebugLogScope until it
 * returns, so its lines sit between that scope's entry and exit lines. DumpCCX2Ctrl opens its own
 * scope, so the CCX word nested in the other two dumps appears as a framed block of its own.
 * Numbers go through Field or NestedField, texts through TextField with an explicit length, and
 * byte lists through ByteLines, cut by Valid to the buffer's size.
 */
#include "driver/record_dumps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "app/debug_log.h"
#include "driver/profile_rules.h"

namespace {

// Every number prints with "%d", an unsigned field as its 32-bit signed value.
void Field(const char* name, std::int32_t value) { DebugPrint("[QeUI] \t%s = %d\n", name, value); }

// Same as Field with a second tab, for members listed under a nested record's header line.
void NestedField(const char* name, std::int32_t value) {
  DebugPrint("[QeUI] \t\t%s = %d\n", name, value);
}

// The precision from PrintLength limits what %.*s reads, so the text need not be NUL-terminated.
void TextField(const char* name, std::string_view text) {
  DebugPrint("[QeUI] \t%s = %.*s\n", name, PrintLength(text), text.data());
}

// Passes the array's full size N to BoundedText as the bound, so a text field without a terminator
// still stops at the array's end.
template <std::size_t N>
void TextField(const char* name, const char (&text)[N]) {
  TextField(name, BoundedText(text, N));
}

// One line per byte: "name[i] = value".
void ByteLines(const char* name, std::span<const std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The index is cast because %d takes an int; each byte prints in decimal, not hex.
    DebugPrint("[QeUI] \t\t%s[%d] = %d\n", name, static_cast<int>(i), bytes[i]);
  }
}

// The first `count` bytes of a buffer, never more than the buffer holds.
template <std::size_t N>
std::span<const std::uint8_t> Valid(const std::uint8_t (&bytes)[N], std::uint32_t count) {
  // E.g. a count of 40 on a 32-byte buffer gives 32 bytes; a count of 0 gives an empty span and no
  // lines.
  return {bytes, std::min<std::size_t>(count, N)};
}

void WepKeyLines(int number, const char (&key)[64], std::int32_t type) {
  const std::string_view text = BoundedText(key, sizeof key);
  DebugPrint("[QeUI] \tWEPKey%d = %.*s\n", number, PrintLength(text), text.data());
  DebugPrint("[QeUI] \tWEPKey%dType = %d\n", number, type);
}

void DumpBlobKey(const char* name, const QN_BLOB_KEY& blob) {
  DebugPrint("[QeUI] \tQN_BLOB_KEY %s:\n", name);
  // The stored length prints as is, even when Valid cuts the byte lines shorter than it;
  // pEapFastConfigBlob and its length below work the same way.
  NestedField("BlobLength", static_cast<std::int32_t>(blob.BlobLength));
  ByteLines("BlobData", Valid(blob.BlobData, blob.BlobLength));
}

}  // namespace

void DumpWlanProfile(const WLANPROFILE& p) {
  const DebugLogScope scope("DumpWlanProfile");
  DebugPrint("[QeUI] struct PWLANPROFILE:\n");
  Field("bBssid", p.bBssid);
  TextField("SSID", SsidBytes(p.SSID));
  // All six BSSID bytes print as two-digit hex, whatever bBssid holds.
  DebugPrint("[QeUI] \tBSSID = %02X:%02X:%02X:%02X:%02X:%02X\n", p.BSSID[0], p.BSSID[1], p.BSSID[2],
             p.BSSID[3], p.BSSID[4], p.BSSID[5]);
  Field("enumNetworkType", p.enumNetworkType);
  Field("enumPreamType", p.enumPreamType);
  Field("lRtsThre", p.lRtsThre);
  Field("lFragThre", p.lFragThre);
  Field("enumAuthenMode", p.enumAuthenMode);
  Field("enumEncryStatus", p.enumEncryStatus);
  Field("lTxPower", p.lTxPower);

  WepKeyLines(1, p.WEPKey1, p.WEPKey1Type);
  WepKeyLines(2, p.WEPKey2, p.WEPKey2Type);
  WepKeyLines(3, p.WEPKey3, p.WEPKey3Type);
  WepKeyLines(4, p.WEPKey4, p.WEPKey4Type);

  Field("wepDefaultKey", p.wepDefaultKey);
  Field("enumPSMode", p.enumPSMode);
  Field("bACCam", p.bACCam);
  Field("lFreq", p.lFreq);
  Field("bDisassociate", p.bDisassociate);
  Field("bUseDiagnostic", p.bUseDiagnostic);
  Field("bSetAdvance", p.bSetAdvance);
  Field("bSetOidFromProfilePageSetting", p.bSetOidFromProfilePageSetting);

  // Exactly eight bytes of aryRates print; no length field is consulted.
  const std::uint8_t* r = p.aryRates;
  DebugPrint("[QeUI] \taryRates = %02X:%02X:%02X:%02X:%02X:%02X:%02X:%02X\n", r[0], r[1], r[2],
             r[3], r[4], r[5], r[6], r[7]);
  DebugPrint("[QeUI] \tQN_802_11_TX_RATES arySupDesRates:\n");
  NestedField("SupRateLen", p.arySupDesRates.SupRateLen);
  ByteLines("SupRate", Valid(p.arySupDesRates.SupRate, p.arySupDesRates.SupRateLen));

  const QN_802_11_STA_CONFIG& sta = p.configSta;
  DebugPrint("[QeUI] \tQN_802_11_STA_CONFIG configSta:\n");
  NestedField("EnableTxBurst", static_cast<std::int32_t>(sta.EnableTxBurst));
  NestedField("EnableTurboRate", static_cast<std::int32_t>(sta.EnableTurboRate));
  NestedField("UseBGProtection", static_cast<std::int32_t>(sta.UseBGProtection));
  NestedField("UseShortSlotTime", static_cast<std::int32_t>(sta.UseShortSlotTime));
  NestedField("AdhocMode", static_cast<std::int32_t>(sta.AdhocMode));
  NestedField("HwRadioStatus", static_cast<std::int32_t>(sta.HwRadioStatus));
  NestedField("SystemErrorBitmap", static_cast<std::int32_t>(sta.SystemErrorBitmap));

  // The CCX lines carry one tab and their own framing, not the two-tab nested form used for the
  // records around them.
  DumpCCX2Ctrl(p.CCX2Control);

  // The packed country word prints as one number, not split into its codes: 0x0A05 (2.4 GHz code
  // 5, 5 GHz code 10) prints as 2565.
  Field("nCountryRegion", static_cast<std::int32_t>(p.nCountryRegion));
  Field("b8021X", p.b8021X);
  Field("enumAuthenProtocol", p.enumAuthenProtocol);
  Field("enumTunnel", p.enumTunnel);
  Field("enumProvisioningTunnel", p.enumProvisioningTunnel);
  Field("nSessionResumption", p.nSessionResumption);
  Field("bClientCert", p.bClientCert);
  Field("bClientCertInSmartCard", p.bClientCertInSmartCard);
  Field("bServerCert", p.bServerCert);
  Field("bPAC", p.bPAC);
  Field("bProvision", p.bProvision);
  TextField("chPACfilepath", p.chPACfilepath);
  Field("bIntermediateCert", p.bIntermediateCert);
  Field("nServerNameRule", p.nServerNameRule);
  TextField("chID", p.chID);
  TextField("chPassword", p.chPassword);
  TextField("chServerName", p.chServerName);
  TextField("chDomainName", p.chDomainName);
  TextField("chPskKey", PreSharedKeyText(p));
  Field("nIDModeIndex", p.nIDModeIndex);
  Field("nPskKeyLen", p.nPskKeyLen);
  Field("nPskKeyType", p.nPskKeyType);
  Field("nPasswordMode", p.nPasswordMode);

  DumpBlobKey("CA_cert", p.CA_cert);
  DumpBlobKey("user_cert", p.user_cert);
  ByteLines("pEapFastConfigBlob", Valid(p.pEapFastConfigBlob, p.dwLenEapFastConfigBlob));
  Field("dwLenEapFastConfigBlob", static_cast<std::int32_t>(p.dwLenEapFastConfigBlob));

  DebugPrint("[QeUI] \tPROF_SSO ssoInfo:\n");
  NestedField("bUseSSO", static_cast<std::int32_t>(p.ssoInfo.bUseSSO()));
  NestedField("bAllowMachine", static_cast<std::int32_t>(p.ssoInfo.bAllowMachine()));
  NestedField("nLogon", static_cast<std::int32_t>(p.ssoInfo.nLogon()));

  TextField("chUserCertPath", p.chUserCertPath);
  // This path and the profile name below are printed by hand with "= " right after the name, so
  // their lines differ from TextField's " = " form.
  const std::string_view asCertPath = BoundedText(p.chASCertPath, sizeof p.chASCertPath);
  DebugPrint("[QeUI] \tchASCertPath= %.*s\n", PrintLength(asCertPath), asCertPath.data());
  TextField("chPin", p.chPin);
  Field("bIsWPS", p.bIsWPS);
  Field("bUseFragThre", p.bUseFragThre);
  Field("bUseRTSThre", p.bUseRTSThre);
  const std::string_view name = BoundedText(p.strProfileName, sizeof p.strProfileName);
  DebugPrint("[QeUI] \tstrProfileName= %.*s\n", PrintLength(name), name.data());
  Field("nProfileID", p.nProfileID);
  Field("bCacheUserInfo", p.bCacheUserInfo);
}

void DumpAdvanceCfg(const ADVANCE_CONFIG_DATA& c) {
  const DebugLogScope scope("DumpAdvanceCfg");
  DebugPrint("[QeUI] struct ADVANCE_CONFIG_DATA:\n");
  Field("BGProtection", c.BGProtection);
  DumpCCX2Ctrl(c.CCX2Control);
  Field("CountryRegion", c.CountryRegion);
  Field("CountryRegionABand", c.CountryRegionABand);
  Field("ShowAuthStatus", c.ShowAuthStatus);
  // One copy of the setting word feeds every accessor. E.g. word 0x00010215 prints PhyMode 5, MCS
  // 33 and HTMODE 1, and 0 for the other fields.
  const TRANSMIT_SETTING t = c.TransmitSetting;
  DebugPrint("[QeUI] \tTRANSMIT_SETTING TransmitSetting:\n");
  NestedField("PhyMode", static_cast<std::int32_t>(t.PhyMode()));
  NestedField("MCS", static_cast<std::int32_t>(t.MCS()));
  NestedField("BW", static_cast<std::int32_t>(t.BW()));
  NestedField("ShortGI", static_cast<std::int32_t>(t.ShortGI()));
  NestedField("STBC", static_cast<std::int32_t>(t.STBC()));
  NestedField("TRANSNO", static_cast<std::int32_t>(t.TRANSNO()));
  NestedField("HTMODE", static_cast<std::int32_t>(t.HTMODE()));
  NestedField("EXTCHA", static_cast<std::int32_t>(t.EXTCHA()));
  NestedField("LEGACYMODE", static_cast<std::int32_t>(t.LEGACYMODE()));
  Field("TransRate", c.TransRate);
  Field("TXBurst", c.TXBurst);
  Field("WirelessMode", c.WirelessMode);
  Field("EnableTcpWindowSize", c.EnableTcpWindowSize);
}

void DumpCCX2Ctrl(CCX2_CONTROL x) {
  // Called alone or from the other two dumps; when nested, its scope and header appear inside the
  // outer dump's framing.
  const DebugLogScope scope("DumpCCX2Ctrl");
  DebugPrint("[QeUI] struct CCX2_CONTROL:\n");
  Field("Enable", static_cast<std::int32_t>(x.Enable()));
  Field("CCKMEnable", static_cast<std::int32_t>(x.CCKMEnable()));
  Field("RMEnable", static_cast<std::int32_t>(x.RMEnable()));
  Field("DCRMEnable", static_cast<std::int32_t>(x.DCRMEnable()));
  Field("CACEnable", static_cast<std::int32_t>(x.CACEnable()));
  Field("FastRoamEnable", static_cast<std::int32_t>(x.FastRoamEnable()));
  Field("NetworkEAP", static_cast<std::int32_t>(x.NetworkEAP()));
  Field("RotateProfile", static_cast<std::int32_t>(x.RotateProfile()));
  Field("dBmToRoam", static_cast<std::int32_t>(x.dBmToRoam()));
  Field("TuLimit", static_cast<std::int32_t>(x.TuLimit()));
  Field("MFP", static_cast<std::int32_t>(x.MFP()));
  Field("RFRoamEnable", static_cast<std::int32_t>(x.RFRoamEnable()));
  Field("VoiceRate", static_cast<std::int32_t>(x.VoiceRate()));
}

void DumpAdvanceOID(const ADVANCE_OID& o) {
  const DebugLogScope scope("DumpAdvanceOID");
  // These lines have no tab and no record header. Of the nested HT_PHY_MODE, only its mode code is
  // printed.
  DebugPrint("[QeUI] phyMode = %d\n", o.phyMode.PhyMode);
  DebugPrint("[QeUI] nBGProtection = %d\n", o.nBGProtection);
  DebugPrint("[QeUI] bTXBurst = %d\n", o.bTXBurst);
  DebugPrint("[QeUI] CountryRegIndex11BG = %d\n", o.CountryRegIndex11BG);
  DebugPrint("[QeUI] CountryRegIndex11A = %d\n", o.CountryRegIndex11A);
  // Printed apart from phyMode.PhyMode, though the record holds the mode code in both.
  DebugPrint("[QeUI] QNphyMode = %d\n", o.QNphyMode);
  DebugPrint("[QeUI] nTXRate = %d\n", o.nTXRate);
}
