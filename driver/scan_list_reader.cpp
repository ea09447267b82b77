/*
 * Asks the library for the scan list in at most two calls and logs each step in the caller's
 * wording. The entry walk that prints the BSSID lines runs only while debug logging is on.
 */
#include "driver/scan_list_reader.h"

#include <cstring>

#include "app/debug_log.h"
#include "driver/api.h"

const ScanQueryLog kScanQueryLog{
    "[QeUI] Give query table default size %d for QEWL_SiteSurveyQuery\n",
    "[QeUI] QEWL_SiteSurveyQuery() return query table size = %d\n",
    "[QeUI] QEWL_SiteSurveyQuery() fail, return value = %d\n",
    "[QeUI] BSSID count = %d\n",
    "[QeUI] BSSID %d = %s\n",
};

std::int32_t QueryScanList(std::span<std::uint8_t, kScanTableBytes> table, const ScanQueryLog& log) {
  std::uint32_t size = kScanQueryDefaultSize;
  DebugPrint(log.defaultSize, static_cast<int>(size));
  std::int32_t result = QEWL_SiteSurveyQuery(table.data(), &size);
  DebugPrint(log.returnedSize, static_cast<int>(size));
  // Only a too-small answer earns a second call; any other failure is kept as the result. If the
  // library asks for 80,000 bytes, the retry offers 65,536.
  if (result == QEWL_ERROR_BUFFER_TOO_SMALL) {
    // The table holds no more than its 64 KiB, whatever the library asks.
    if (size > kScanTableBytes) size = static_cast<std::uint32_t>(kScanTableBytes);
    result = QEWL_SiteSurveyQuery(table.data(), &size);
  }
  if (result != QEWL_ERROR_SUCCESS) DebugPrint(log.failed, static_cast<int>(result));
  std::uint32_t count = 0;
  // The count is read even after a failure, so it shows whatever the table holds. memcpy avoids an
  // unaligned read.
  std::memcpy(&count, table.data(), sizeof count);
  DebugPrint(log.count, static_cast<int>(count));
  if (DebugLogOn()) {
    const std::vector<ScanEntry> entries = ScanEntries(table);
    for (std::size_t index = 0; index < entries.size(); ++index) {
      DebugPrint(log.bssid, static_cast<int>(index), FormatBssid(entries[index].fixed.MacAddress).c_str());
    }
  }
  return result;
}
