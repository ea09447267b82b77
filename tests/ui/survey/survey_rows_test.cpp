// The rules of the site survey list on their own: the security class, the
// cipher a connection starts with and the order of the networks.
#include "ui/survey/survey_rows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ui/profiles/page_auth_encry_dlg.h"

namespace {

TEST(SurveyRowsTest, SecurityClassFollowsTheKeyManagementAdvertised) {
  struct Case {
    std::uint32_t authSuites;
    int expected;
  };
  const Case cases[] = {
      {0, 0},  {1, 1},  {2, 2},  {4, 3},  {8, 4},  {9, 4},   {16, 5},  {32, 5},  {18, 5},
      // Any mix with WPA-PSK and WPA2-PSK is WPA2-PSK; other mixes have no class.
      {50, 5}, {19, 5}, {24, 0}, {3, 0},  {64, 6}, {128, 7}, {192, 0}, {256, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SecurityClass(c.authSuites), c.expected) << c.authSuites;
}

TEST(SurveyRowsTest, TheCipherPositionIsTkipOrSms4OnlyWhenThatIsTheOnlyCipher) {
  using A = CPageAuthEncryDlg;
  struct Case {
    std::uint32_t cipherSuites;
    int expected;
  };
  // WEP alone (1) and mixes start from AES.
  const Case cases[] = {
      {0, A::ENCRY_AES},  {1, A::ENCRY_AES},  {2, A::ENCRY_TKIP}, {4, A::ENCRY_AES},
      {8, A::ENCRY_SMS4}, {6, A::ENCRY_AES},  {3, A::ENCRY_AES},  {10, A::ENCRY_AES},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CipherPosition(c.cipherSuites), c.expected) << c.cipherSuites;
  }
}

TEST(SurveyRowsTest, RssiBeyondTheRangeIsTakenToItsNearerEnd) {
  struct Case {
    std::int32_t rssi;
    std::int32_t expected;
  };
  const Case cases[] = {{-120, -100}, {-101, -100}, {-100, -100}, {-1, -1},
                        {0, 0},       {100, 100},   {150, 100},   {-250, -100}};
  for (const Case& c : cases) EXPECT_EQ(ClampRssi(c.rssi), c.expected) << c.rssi;
}

// A scan table written entry by entry.
class Table {
 public:
  Table() : bytes_(kScanTableBytes, 0) {}

  // A network with `ssid` (cut to `ssidLength` when given) and `rssi`.
  void Add(const std::string& ssid, std::int32_t rssi, int ssidLength = -1) {
    BSS_ENTRY entry{};
    entry.Length = sizeof(BSS_ENTRY);
    entry.MacAddress[5] = static_cast<std::uint8_t>(count_);
    entry.MacAddress[4] = static_cast<std::uint8_t>(count_ >> 8);
    std::memcpy(entry.Ssid, ssid.data(), std::min<std::size_t>(ssid.size(), 32));
    entry.SsidLength = ssidLength >= 0 ? static_cast<std::uint32_t>(ssidLength)
                                       : static_cast<std::uint32_t>(ssid.size());
    entry.Rssi = rssi;
    std::memcpy(bytes_.data() + used_, &entry, sizeof entry);
    used_ += sizeof entry;
    ++count_;
    std::memcpy(bytes_.data(), &count_, sizeof count_);
  }

  std::span<std::uint8_t> Span() { return bytes_; }

  // The SSIDs (each as long as its SsidLength) and the BSSID numbers, in
  // table order.
  std::vector<std::string> Ssids() const {
    std::vector<std::string> ssids;
    for (const ScanEntry& entry : ScanEntries(bytes_)) ssids.emplace_back(entry.Ssid());
    return ssids;
  }
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const ScanEntry& entry : ScanEntries(bytes_)) {
      numbers.push_back(entry.fixed.MacAddress[4] << 8 | entry.fixed.MacAddress[5]);
    }
    return numbers;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t used_ = sizeof(std::uint32_t);
  std::uint32_t count_ = 0;
};

TEST(SurveyRowsTest, SortingBySsidIgnoresCaseAndKeepsTheOrderOfEqualNames) {
  Table table;
  table.Add("beta", -50);
  table.Add("Alpha", -60);
  table.Add("ALPHA", -70);
  // Only the bytes SsidLength counts take part: this one is "al".
  table.Add("alpha", -80, 2);
  table.Add("", -40);
  SortScanTable(table.Span(), SurveySort::Ssid);
  EXPECT_EQ(table.Ssids(), (std::vector<std::string>{"", "al", "Alpha", "ALPHA", "beta"}));
  EXPECT_EQ(table.Numbers(), (std::vector<int>{4, 3, 1, 2, 0}));
}

TEST(SurveyRowsTest, SortingBySignalPutsTheStrongestFirstAndKeepsTiesInOrder) {
  Table table;
  table.Add("far", -70);
  table.Add("near", -40);
  table.Add("first-tie", -55);
  table.Add("second-tie", -55);
  SortScanTable(table.Span(), SurveySort::Signal);
  EXPECT_EQ(table.Ssids(),
            (std::vector<std::string>{"near", "first-tie", "second-tie", "far"}));
}

TEST(SurveyRowsTest, OnlyTheFirst256NetworksAreSorted) {
  Table table;
  for (int n = 0; n < 300; ++n) table.Add("net", -90 + n % 50);
  SortScanTable(table.Span(), SurveySort::Signal);
  const std::vector<int> numbers = table.Numbers();
  ASSERT_EQ(numbers.size(), 256u);
  for (int number : numbers) EXPECT_LT(number, 256);
  std::uint32_t count = 0;
  std::memcpy(&count, table.Span().data(), sizeof count);
  EXPECT_EQ(count, 256u);
}

}  // namespace
