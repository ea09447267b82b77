/*
 * Tests the debug dumps of WLANPROFILE, ADVANCE_CONFIG_DATA, ADVANCE_OID and CCX2_CONTROL against
 * the exact lines they log, read from a headless harness that collects debug lines. Each dump
 * opens with a "-->" line, prints one line per field with tab indents for nested records, and
 * closes with a "<--" line. The profile and advanced-config dumps embed a whole CCX dump. A last
 * test fills a profile with no terminators and oversize lengths to check that texts, rate lists
 * and blobs stop at their buffers and that every line stays whole. SetUp turns debug mode on
 * before each test, and TearDown resets the shared globals.
 */
#include "driver/record_dumps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/debug_log.h"
#include "driver/shared_state.h"
#include "platform/headless/harness.h"
#include "tests/support/process_globals.h"

namespace {

using Lines = std::vector<std::string>;

class RecordDumps : public ::testing::Test {
 protected:
  void SetUp() override { DAZEDUD.nDebugMode = 1; }
  void TearDown() override { qe::test::FreshProcessGlobals(); }

  // Returns the lines logged since the last call and clears them, so each check sees only its own
  // dump.
  Lines Logged() {
    Lines lines = machine.DebugLines();
    machine.ClearDebugLines();
    return lines;
  }

  headless::Harness machine;
};

// strncpy pads a shorter text with zeros up to N, but a text of N or more characters is left with
// no terminator.
template <std::size_t N>
void Put(char (&field)[N], const char* text) {
  std::strncpy(field, text, N);
}

// A profile with a distinct value in every field and short lists.
WLANPROFILE SampleProfile() {
  // Value-initialisation leaves every field not set below at zero, as the WEPKey3 and
  // bAllowMachine lines expect.
  WLANPROFILE p{};
  p.bBssid = 1;
  p.SSID.SsidLength = 4;
  std::memcpy(p.SSID.Ssid, "homeXX", 6);  // bytes past the length are not the SSID
  // Mixed-case hex digits show that the BSSID prints as uppercase pairs joined by colons.
  const std::uint8_t bssid[6] = {0x00, 0x1A, 0x2b, 0xC3, 0xd4, 0xFF};
  std::memcpy(p.BSSID, bssid, 6);
  p.enumNetworkType = 1;
  p.enumPreamType = 2;
  p.lRtsThre = 2347;
  p.lFragThre = 2346;
  p.enumAuthenMode = 7;
  p.enumEncryStatus = 6;
  p.lTxPower = 3;
  Put(p.WEPKey1, "0123456789");
  p.WEPKey1Type = 0;
  Put(p.WEPKey2, "abcde");
  p.WEPKey2Type = 1;
  p.WEPKey4Type = 1;
  p.wepDefaultKey = 2;
  p.enumPSMode = 1;
  p.bACCam = 0;
  p.lFreq = 2437000;
  p.bDisassociate = 1;
  p.bUseDiagnostic = 1;
  p.bSetAdvance = 1;
  p.bSetOidFromProfilePageSetting = 0;
  // These bytes print as two uppercase hex digits each, joined by colons, unlike the decimal
  // SupRate values.
  const std::uint8_t rates[8] = {0x82, 0x84, 0x0B, 0x16, 0x0C, 0x12, 0x18, 0xAB};
  std::memcpy(p.aryRates, rates, 8);
  p.arySupDesRates.SupRateLen = 2;
  p.arySupDesRates.SupRate[0] = 2;
  p.arySupDesRates.SupRate[1] = 108;
  p.arySupDesRates.SupRate[2] = 99;  // carried, not a rate
  // There are eight values, but the expected dump has seven lines for configSta, and 77 appears in
  // none of them.
  p.configSta = {1, 0, 2, 1, 9, 1, 77, 4};
  p.CCX2Control = CCX2_CONTROL{0xE4A54661u};
  // 0x0A05 is 2565, the decimal value the dump prints.
  p.nCountryRegion = 0x0A05;
  p.b8021X = 1;
  p.enumAuthenProtocol = 2;
  p.enumTunnel = 72;
  p.enumProvisioningTunnel = 26;
  p.nSessionResumption = 1;
  p.bClientCert = 1;
  p.bClientCertInSmartCard = 0;
  p.bServerCert = 1;
  p.bPAC = 0;
  p.bProvision = 1;
  Put(p.chPACfilepath, "C:\\PAC\\user.pac");
  p.bIntermediateCert = 1;
  p.nServerNameRule = 1;
  Put(p.chID, "alice");
  // The percent sign checks that the text is printed as it stands and not taken as a format.
  Put(p.chPassword, "s3cret%d");
  Put(p.chServerName, "radius.example.com");
  Put(p.chDomainName, "CORP");
  // Twelve bytes are stored but the length is 10, so the dump must stop at "passphrase".
  std::memcpy(p.chPskKey, "passphrase!!", 12);
  p.nPskKeyLen = 10;
  p.nIDModeIndex = 0;
  p.nPskKeyType = 1;
  p.nPasswordMode = 3;
  // Only BlobLength bytes print, here 48 and 255 in decimal.
  p.CA_cert.BlobLength = 2;
  p.CA_cert.BlobData[0] = 0x30;
  p.CA_cert.BlobData[1] = 0xFF;
  p.CA_cert.BlobData[2] = 0x01;  // past the length
  p.user_cert.BlobLength = 0;
  // These three bytes print under the user_cert heading, after its BlobLength of 0.
  p.pEapFastConfigBlob[0] = 1;
  p.pEapFastConfigBlob[1] = 200;
  p.pEapFastConfigBlob[2] = 3;
  p.dwLenEapFastConfigBlob = 3;
  p.ssoInfo.SetbUseSSO(1);
  p.ssoInfo.SetnLogon(1);
  Put(p.chUserCertPath, "C:\\certs\\user.cer");
  Put(p.chASCertPath, "C:\\certs\\as.cer");
  Put(p.chPin, "12345670");
  p.bIsWPS = 0;
  p.bUseFragThre = 1;
  p.bUseRTSThre = 0;
  Put(p.strProfileName, "Home");
  p.nProfileID = 12;
  p.bCacheUserInfo = 1;
  return p;
}

// Wraps CCX field lines in the header and footer that DumpCCX2Ctrl logs, which are the same
// whether it is called alone or from another dump.
Lines CcxLines(const Lines& fields) {
  Lines lines = {"[QeUI] --> DumpCCX2Ctrl\n", "[QeUI] struct CCX2_CONTROL:\n"};
  lines.insert(lines.end(), fields.begin(), fields.end());
  lines.push_back("[QeUI] <-- DumpCCX2Ctrl\n");
  return lines;
}

// 0xE4A54661: Enable 1, FastRoamEnable 1, NetworkEAP 1, dBmToRoam 70,
// TuLimit 0xA5, MFP 1, bits 29-31 set.
const Lines kSampleCcx = CcxLines({
    "[QeUI] \tEnable = 1\n",
    "[QeUI] \tCCKMEnable = 0\n",
    "[QeUI] \tRMEnable = 0\n",
    "[QeUI] \tDCRMEnable = 0\n",
    "[QeUI] \tCACEnable = 0\n",
    "[QeUI] \tFastRoamEnable = 1\n",
    "[QeUI] \tNetworkEAP = 1\n",
    "[QeUI] \tRotateProfile = 0\n",
    "[QeUI] \tdBmToRoam = 70\n",
    "[QeUI] \tTuLimit = 165\n",
    "[QeUI] \tMFP = 1\n",
    "[QeUI] \tRFRoamEnable = 0\n",
    "[QeUI] \tVoiceRate = 0\n",
});

// Compares two dumps line by line and names the first line that differs.
::testing::AssertionResult SameLines(const Lines& actual, const Lines& expected) {
  // The loop runs to the longer list and fills the short side with "(no line)", so a missing or
  // extra line is also named by its index.
  const std::size_t count = std::max(actual.size(), expected.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string got = i < actual.size() ? actual[i] : "(no line)";
    const std::string want = i < expected.size() ? expected[i] : "(no line)";
    if (got != want) {
      return ::testing::AssertionFailure() << "line " << i << ": " << ::testing::PrintToString(got)
                                           << ", expected " << ::testing::PrintToString(want);
    }
  }
  return ::testing::AssertionSuccess();
}

// Concatenates the parts in order, which splices kSampleCcx into the middle of a dump.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(RecordDumps, AProfileDumpsLineForLine) {
  DumpWlanProfile(SampleProfile());
  // The expected lines copy the dump's spacing exactly, including chASCertPath= and
  // strProfileName= with no space before the equals sign, so any change to a field's text breaks
  // this test.
  const Lines expected = Join({
      {
          "[QeUI] --> DumpWlanProfile\n",
          "[QeUI] struct PWLANPROFILE:\n",
          "[QeUI] \tbBssid = 1\n",
          "[QeUI] \tSSID = home\n",
          "[QeUI] \tBSSID = 00:1A:2B:C3:D4:FF\n",
          "[QeUI] \tenumNetworkType = 1\n",
          "[QeUI] \tenumPreamType = 2\n",
          "[QeUI] \tlRtsThre = 2347\n",
          "[QeUI] \tlFragThre = 2346\n",
          "[QeUI] \tenumAuthenMode = 7\n",
          "[QeUI] \tenumEncryStatus = 6\n",
          "[QeUI] \tlTxPower = 3\n",
          "[QeUI] \tWEPKey1 = 0123456789\n",
          "[QeUI] \tWEPKey1Type = 0\n",
          "[QeUI] \tWEPKey2 = abcde\n",
          "[QeUI] \tWEPKey2Type = 1\n",
          "[QeUI] \tWEPKey3 = \n",
          "[QeUI] \tWEPKey3Type = 0\n",
          "[QeUI] \tWEPKey4 = \n",
          "[QeUI] \tWEPKey4Type = 1\n",
          "[QeUI] \twepDefaultKey = 2\n",
          "[QeUI] \tenumPSMode = 1\n",
          "[QeUI] \tbACCam = 0\n",
          "[QeUI] \tlFreq = 2437000\n",
          "[QeUI] \tbDisassociate = 1\n",
          "[QeUI] \tbUseDiagnostic = 1\n",
          "[QeUI] \tbSetAdvance = 1\n",
          "[QeUI] \tbSetOidFromProfilePageSetting = 0\n",
          "[QeUI] \taryRates = 82:84:0B:16:0C:12:18:AB\n",
          "[QeUI] \tQN_802_11_TX_RATES arySupDesRates:\n",
          "[QeUI] \t\tSupRateLen = 2\n",
          "[QeUI] \t\tSupRate[0] = 2\n",
          "[QeUI] \t\tSupRate[1] = 108\n",
          "[QeUI] \tQN_802_11_STA_CONFIG configSta:\n",
          "[QeUI] \t\tEnableTxBurst = 1\n",
          "[QeUI] \t\tEnableTurboRate = 0\n",
          "[QeUI] \t\tUseBGProtection = 2\n",
          "[QeUI] \t\tUseShortSlotTime = 1\n",
          "[QeUI] \t\tAdhocMode = 9\n",
          "[QeUI] \t\tHwRadioStatus = 1\n",
          "[QeUI] \t\tSystemErrorBitmap = 4\n",
      },
      kSampleCcx,
      {
          "[QeUI] \tnCountryRegion = 2565\n",
          "[QeUI] \tb8021X = 1\n",
          "[QeUI] \tenumAuthenProtocol = 2\n",
          "[QeUI] \tenumTunnel = 72\n",
          "[QeUI] \tenumProvisioningTunnel = 26\n",
          "[QeUI] \tnSessionResumption = 1\n",
          "[QeUI] \tbClientCert = 1\n",
          "[QeUI] \tbClientCertInSmartCard = 0\n",
          "[QeUI] \tbServerCert = 1\n",
          "[QeUI] \tbPAC = 0\n",
          "[QeUI] \tbProvision = 1\n",
          "[QeUI] \tchPACfilepath = C:\\PAC\\user.pac\n",
          "[QeUI] \tbIntermediateCert = 1\n",
          "[QeUI] \tnServerNameRule = 1\n",
          "[QeUI] \tchID = alice\n",
          "[QeUI] \tchPassword = s3cret%d\n",
          "[QeUI] \tchServerName = radius.example.com\n",
          "[QeUI] \tchDomainName = CORP\n",
          "[QeUI] \tchPskKey = passphrase\n",
          "[QeUI] \tnIDModeIndex = 0\n",
          "[QeUI] \tnPskKeyLen = 10\n",
          "[QeUI] \tnPskKeyType = 1\n",
          "[QeUI] \tnPasswordMode = 3\n",
          "[QeUI] \tQN_BLOB_KEY CA_cert:\n",
          "[QeUI] \t\tBlobLength = 2\n",
          "[QeUI] \t\tBlobData[0] = 48\n",
          "[QeUI] \t\tBlobData[1] = 255\n",
          "[QeUI] \tQN_BLOB_KEY user_cert:\n",
          "[QeUI] \t\tBlobLength = 0\n",
          "[QeUI] \t\tpEapFastConfigBlob[0] = 1\n",
          "[QeUI] \t\tpEapFastConfigBlob[1] = 200\n",
          "[QeUI] \t\tpEapFastConfigBlob[2] = 3\n",
          "[QeUI] \tdwLenEapFastConfigBlob = 3\n",
          "[QeUI] \tPROF_SSO ssoInfo:\n",
          "[QeUI] \t\tbUseSSO = 1\n",
          "[QeUI] \t\tbAllowMachine = 0\n",
          "[QeUI] \t\tnLogon = 1\n",
          "[QeUI] \tchUserCertPath = C:\\certs\\user.cer\n",
          "[QeUI] \tchASCertPath= C:\\certs\\as.cer\n",
          "[QeUI] \tchPin = 12345670\n",
          "[QeUI] \tbIsWPS = 0\n",
          "[QeUI] \tbUseFragThre = 1\n",
          "[QeUI] \tbUseRTSThre = 0\n",
          "[QeUI] \tstrProfileName= Home\n",
          "[QeUI] \tnProfileID = 12\n",
          "[QeUI] \tbCacheUserInfo = 1\n",
          "[QeUI] <-- DumpWlanProfile\n",
      },
  });
  EXPECT_TRUE(SameLines(Logged(), expected));
}

TEST_F(RecordDumps, TheAdvancedRecordsDumpLineForLine) {
  ADVANCE_CONFIG_DATA config{};
  config.BGProtection = 2;
  config.CCX2Control = CCX2_CONTROL{0xE4A54661u};
  config.CountryRegion = 5;
  config.CountryRegionABand = 10;
  config.ShowAuthStatus = 1;
  // PhyMode 9, MCS 33, BW 1, ShortGI 0, STBC 1, TRANSNO 2, HTMODE 1,
  // EXTCHA 2, LEGACYMODE 3.
  config.TransmitSetting = TRANSMIT_SETTING{0x9u | (33u << 4) | (1u << 11) | (1u << 13) |
                                            (2u << 14) | (1u << 16) | (2u << 17) | (3u << 19)};
  config.TransRate = 12;
  config.TXBurst = 1;
  config.WirelessMode = 9;
  config.EnableTcpWindowSize = 0;
  // The nine fields of the packed word print one per line, with MCS 33 printed as its number.
  DumpAdvanceCfg(config);
  const Lines expected = Join({
      {
          "[QeUI] --> DumpAdvanceCfg\n",
          "[QeUI] struct ADVANCE_CONFIG_DATA:\n",
          "[QeUI] \tBGProtection = 2\n",
      },
      kSampleCcx,
      {
          "[QeUI] \tCountryRegion = 5\n",
          "[QeUI] \tCountryRegionABand = 10\n",
          "[QeUI] \tShowAuthStatus = 1\n",
          "[QeUI] \tTRANSMIT_SETTING TransmitSetting:\n",
          "[QeUI] \t\tPhyMode = 9\n",
          "[QeUI] \t\tMCS = 33\n",
          "[QeUI] \t\tBW = 1\n",
          "[QeUI] \t\tShortGI = 0\n",
          "[QeUI] \t\tSTBC = 1\n",
          "[QeUI] \t\tTRANSNO = 2\n",
          "[QeUI] \t\tHTMODE = 1\n",
          "[QeUI] \t\tEXTCHA = 2\n",
          "[QeUI] \t\tLEGACYMODE = 3\n",
          "[QeUI] \tTransRate = 12\n",
          "[QeUI] \tTXBurst = 1\n",
          "[QeUI] \tWirelessMode = 9\n",
          "[QeUI] \tEnableTcpWindowSize = 0\n",
          "[QeUI] <-- DumpAdvanceCfg\n",
      },
  });
  EXPECT_TRUE(SameLines(Logged(), expected));

  ADVANCE_OID oid{};
  oid.phyMode.PhyMode = 8;
  oid.phyMode.MCS = 33;
  oid.nBGProtection = 1;
  oid.bTXBurst = 0;
  oid.CountryRegIndex11BG = 5;
  oid.CountryRegIndex11A = 10;
  oid.QNphyMode = 9;
  oid.nTXRate = 4;
  // This dump logs only phyMode.PhyMode and not the MCS of 33, and its lines have neither a tab
  // indent nor a struct heading.
  DumpAdvanceOID(oid);
  EXPECT_TRUE(SameLines(Logged(), {
                                      "[QeUI] --> DumpAdvanceOID\n",
                                      "[QeUI] phyMode = 8\n",
                                      "[QeUI] nBGProtection = 1\n",
                                      "[QeUI] bTXBurst = 0\n",
                                      "[QeUI] CountryRegIndex11BG = 5\n",
                                      "[QeUI] CountryRegIndex11A = 10\n",
                                      "[QeUI] QNphyMode = 9\n",
                                      "[QeUI] nTXRate = 4\n",
                                      "[QeUI] <-- DumpAdvanceOID\n",
                                  }));

  // All ones gives each one-bit field a 1, and gives dBmToRoam and TuLimit their widest values,
  // 255 and 1023, which fill 8 and 10 bits.
  DumpCCX2Ctrl(CCX2_CONTROL{0xFFFFFFFFu});
  EXPECT_TRUE(SameLines(Logged(), CcxLines({
                                      "[QeUI] \tEnable = 1\n",
                                      "[QeUI] \tCCKMEnable = 1\n",
                                      "[QeUI] \tRMEnable = 1\n",
                                      "[QeUI] \tDCRMEnable = 1\n",
                                      "[QeUI] \tCACEnable = 1\n",
                                      "[QeUI] \tFastRoamEnable = 1\n",
                                      "[QeUI] \tNetworkEAP = 1\n",
                                      "[QeUI] \tRotateProfile = 1\n",
                                      "[QeUI] \tdBmToRoam = 255\n",
                                      "[QeUI] \tTuLimit = 1023\n",
                                      "[QeUI] \tMFP = 1\n",
                                      "[QeUI] \tRFRoamEnable = 1\n",
                                      "[QeUI] \tVoiceRate = 1\n",
                                  })));
}

// The lines of one kind ("\tSSID = ", "\t\tBlobData[") in a dump.
Lines Matching(const Lines& lines, const std::string& part) {
  Lines found;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
               [&](const std::string& line) { return line.find(part) != std::string::npos; });
  return found;
}

TEST_F(RecordDumps, TextsWithoutTerminatorAndFullListsStopAtTheirBuffers) {
  // Every byte of the record set, so that no text has a terminator.
  WLANPROFILE full;
  // 'x' is byte 120, so every byte past a length reads as 120 and no text buffer holds a zero.
  std::memset(&full, 'x', sizeof full);
  const std::string ssid(32, 'S');
  const std::string key = std::string(32, '0') + std::string(32, 'f');
  std::memcpy(full.SSID.Ssid, ssid.data(), 32);
  std::memcpy(full.chPskKey, key.data(), 64);

  struct Case {
    const char* what;
    std::uint32_t ssidLength;
    std::int32_t keyLength;
    std::uint8_t rateCount;
    std::uint32_t blobLength;
    std::uint32_t eapLength;
    std::string ssidLine;
    std::string keyLine;
    std::size_t rates;
    std::size_t blobBytes;
    std::size_t eapBytes;
  };
  // The first case sets lengths at the buffer sizes: 32 SSID bytes, 64 key bytes, 27 rates, 152
  // blob bytes and 3000 EAP bytes. The second sets lengths far past them and expects the same
  // output, so lengths are clamped. A negative key length prints an empty key.
  const Case cases[] = {
      {"at their limits", 32, 64, 27, 152, 3000, "[QeUI] \tSSID = " + ssid + "\n",
       "[QeUI] \tchPskKey = " + key + "\n", 27, 152, 3000},
      {"lengths past the buffers", 0xFFFFFFFFu, 1000, 255, 0x7FFFFFFFu, 0xFFFFFFFFu,
       "[QeUI] \tSSID = " + ssid + "\n", "[QeUI] \tchPskKey = " + key + "\n", 27, 152, 3000},
      {"a negative key length", 3, -5, 0, 0, 0, "[QeUI] \tSSID = SSS\n", "[QeUI] \tchPskKey = \n",
       0, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy of the full record.
    WLANPROFILE p = full;
    p.SSID.SsidLength = c.ssidLength;
    p.nPskKeyLen = c.keyLength;
    p.arySupDesRates.SupRateLen = c.rateCount;
    p.CA_cert.BlobLength = c.blobLength;
    p.user_cert.BlobLength = c.blobLength;
    p.dwLenEapFastConfigBlob = c.eapLength;
    DumpWlanProfile(p);
    const Lines lines = Logged();

    EXPECT_EQ(Matching(lines, "\tSSID = "), Lines{c.ssidLine}) << c.what;
    EXPECT_EQ(Matching(lines, "\tchPskKey = "), Lines{c.keyLine}) << c.what;
    EXPECT_EQ(Matching(lines, "\t\tSupRate[").size(), c.rates) << c.what;
    // The count is doubled because CA_cert and user_cert are given the same length.
    EXPECT_EQ(Matching(lines, "\t\tBlobData[").size(), 2 * c.blobBytes) << c.what;
    EXPECT_EQ(Matching(lines, "\t\tpEapFastConfigBlob[").size(), c.eapBytes) << c.what;
    // At the limit, the last index printed is 151 with value 120, once per blob, and index 152
    // never appears.
    if (c.blobBytes == 152) {
      EXPECT_EQ(Matching(lines, "\t\tBlobData[151] = 120\n").size(), 2u) << c.what;
      EXPECT_TRUE(Matching(lines, "\t\tBlobData[152]").empty()) << c.what;
    }

    // A text buffer with no terminator prints whole, and not a byte more.
    EXPECT_EQ(Matching(lines, "\tWEPKey1 = "),
              Lines{"[QeUI] \tWEPKey1 = " + std::string(64, 'x') + "\n"})
        << c.what;
    EXPECT_EQ(Matching(lines, "\tstrProfileName= "),
              Lines{"[QeUI] \tstrProfileName= " + std::string(128, 'x') + "\n"})
        << c.what;
    // Every line is whole: it fits the log's line and ends with its newline.
    for (const std::string& line : lines) {
      // Each line must be shorter than kDebugLineSize, so even the longest texts are not cut off
      // before their newline.
      EXPECT_LT(line.size(), kDebugLineSize) << line;
      EXPECT_EQ(line.back(), '\n') << line;
      EXPECT_EQ(line.rfind("[QeUI] ", 0), 0u) << line;
    }
    // The footer still comes last, so the dump runs to its end even when every length is out of
    // range.
    EXPECT_EQ(lines.back(), "[QeUI] <-- DumpWlanProfile\n") << c.what;
  }
}

}  // namespace
