/*
 * Turns scan-list entries into list rows and ranks networks for the site survey page.
 * MakeSurveyRow reads one entry's fixed fields and parsed information elements into a row that
 * keeps its own copy of the entry bytes. SecurityClass and CipherPosition map advertised suite
 * bits to a security class and to a position in the encryption menu. SortScanTable reorders the
 * raw table in place: a 32-bit count followed by the entries.
 */
#include "ui/survey/survey_rows.h"

#include <algorithm>
#include <cstring>

#include "driver/api.h"
#include "ui/profiles/page_auth_encry_dlg.h"

namespace {

constexpr std::uint32_t kTypeOfdm24 = 3;
constexpr std::size_t kSortedEntries = 256;
// Bits of the parsed cipher suites.
constexpr std::uint32_t kCipherTkip = 2;
constexpr std::uint32_t kCipherSms4 = 8;

// An OFDM rate the network asks every station for (basic bit set): 6, 9
// and 12 Mbit/s and above.
bool IsBasicOfdmRate(std::uint8_t rate) { return rate == 0x8C || rate == 0x92 || rate >= 0x98; }

// A negative channel from the driver means the frequency is no channel, and the column stays
// empty.
std::string ChannelText(std::uint32_t frequency) {
  const std::int32_t channel = QEWL_FrequencyToChannel(frequency);
  return channel < 0 ? std::string() : std::to_string(channel);
}

// Folds ASCII letters only; bytes of 0x80 and above are compared as unsigned values and sort after
// ASCII.
int FoldCase(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

// Case-blind comparison in which a prefix comes first: "home" comes before "Home2", and "ABC"
// before "abd".
bool SsidBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return FoldCase(x) < FoldCase(y); });
}

}  // namespace

SurveyRow MakeSurveyRow(const ScanEntry& entry, const PARSED_IE& parsed) {
  const BSS_ENTRY& fixed = entry.fixed;
  SurveyRow row;
  row.infrastructureMode = fixed.InfrastructureMode;
  row.ssid = std::string(entry.Ssid());
  row.typeInUse = fixed.NetworkTypeInUse;
  row.channel = ChannelText(fixed.DSConfig);
  row.secured = fixed.Privacy != 0 || parsed.authSuites != 0 || parsed.cipherSuites != 0;
  row.wps = parsed.wpsPresent != 0;
  row.ht = parsed.htPresent != 0;
  row.rssi = ClampRssi(fixed.Rssi);
  // Rates are in 500 kbit/s units with bit 0x80 marking a basic rate: 0x8C is 0x80 plus 12 units,
  // which is 6 Mbit/s.
  row.gOnly = fixed.NetworkTypeInUse == kTypeOfdm24 &&
              std::any_of(std::begin(fixed.SupportedRates), std::end(fixed.SupportedRates),
                          IsBasicOfdmRate);
  // Bit 64 is tested first, so an entry that advertises both WAPI bits gets class 1.
  row.wapiClass = (parsed.authSuites & 64) ? 1 : (parsed.authSuites & 128) ? 2 : 0;
  // The row keeps its own bytes because SortScanTable rewrites the table the entry came from.
  row.entry.assign(entry.bytes.begin(), entry.bytes.end());
  return row;
}

SurveyRow MakePlaceholderRow(const std::string& text) {
  SurveyRow row;
  row.placeholder = true;
  row.ssid = text;
  return row;
}

// For example, -120 becomes -100 and 130 becomes 100.
std::int32_t ClampRssi(std::int32_t rssi) { return std::clamp(rssi, -100, 100); }

int SecurityClass(std::uint32_t authSuites) {
  switch (authSuites) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
      return 3;
    case 8:
    case 9:
      return 4;
    case 16:
    case 32:
    case 18:
      return 5;
    case 64:
      return 6;
    case 128:
      return 7;
    default:
      // Any other value with both bits 2 and 16 set is class 5: 19 gives 5, while 3 or 0 give 0.
      return (authSuites & 2) && (authSuites & 16) ? 5 : 0;
  }
}

// Only an exact match picks TKIP or SMS4; mixed bits such as 2|8, or 0, fall back to AES.
int CipherPosition(std::uint32_t cipherSuites) {
  switch (cipherSuites) {
    case kCipherTkip:
      return CPageAuthEncryDlg::ENCRY_TKIP;
    case kCipherSms4:
      return CPageAuthEncryDlg::ENCRY_SMS4;
    default:
      return CPageAuthEncryDlg::ENCRY_AES;
  }
}

void SortScanTable(std::span<std::uint8_t> table, SurveySort sort) {
  std::vector<ScanEntry> entries = ScanEntries(table);
  // Entries past the 256th are dropped and are not written back.
  if (entries.size() > kSortedEntries) entries.resize(kSortedEntries);
  std::vector<std::int32_t> channels;
  // Channels are worked out once per entry, not once per comparison.
  if (sort == SurveySort::Channel) {
    for (const ScanEntry& entry : entries) {
      channels.push_back(QEWL_FrequencyToChannel(entry.fixed.DSConfig));
    }
  }
  std::vector<std::size_t> order(entries.size());
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
  // Indices are sorted rather than the entries themselves, and stable_sort keeps equal keys in
  // their table order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    switch (sort) {
      case SurveySort::Ssid:
        return SsidBefore(entries[a].Ssid(), entries[b].Ssid());
      case SurveySort::Channel:
        return channels[a] < channels[b];
      case SurveySort::Signal:
        return entries[a].fixed.Rssi > entries[b].fixed.Rssi;
    }
    return false;
  });
  // The count is written in host byte order, then each entry's bytes follow in sorted order.
  std::vector<std::uint8_t> sorted(sizeof(std::uint32_t));
  const auto count = static_cast<std::uint32_t>(order.size());
  std::memcpy(sorted.data(), &count, sizeof count);
  for (std::size_t index : order) {
    sorted.insert(sorted.end(), entries[index].bytes.begin(), entries[index].bytes.end());
  }
  // Zero-filling first clears any bytes beyond the new content; a result larger than the table is
  // cut at the table's size.
  std::fill(table.begin(), table.end(), std::uint8_t{0});
  std::copy_n(sorted.begin(), std::min(sorted.size(), table.size()), table.begin());
}
