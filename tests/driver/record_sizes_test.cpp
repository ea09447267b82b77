/*
 * Pins the byte size of each driver record type by walking a table of name, measured sizeof and
 * expected byte count.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>

#include "driver/records/advance.h"
#include "driver/records/information_elements.h"
#include "driver/records/profile.h"
#include "driver/records/status.h"

namespace {

TEST(RecordSizes, EveryRecordHasItsFixedSize) {
  struct Case {
    const char* name;
    std::size_t size;
    std::size_t expected;
  };
  const Case cases[] = {
      {"WLANPROFILE", sizeof(WLANPROFILE), 5460},
      {"WLAN_STATUS", sizeof(WLAN_STATUS), 544},
      {"PARSED_IE", sizeof(PARSED_IE), 376},
      {"AP_ADDRESS", sizeof(AP_ADDRESS), 20},
      {"ADVANCE_CONFIG_DATA", sizeof(ADVANCE_CONFIG_DATA), 40},
      {"HT_PHY_MODE", sizeof(HT_PHY_MODE), 12},
      {"ADVANCE_OID", sizeof(ADVANCE_OID), 36},
  };
  for (const Case& c : cases) {
    // Every size is printed before it is checked, and EXPECT_EQ does not stop the loop, so one run
    // reports all mismatches.
    std::cout << c.name << " " << c.size << "\n";
    EXPECT_EQ(c.size, c.expected) << c.name;
  }
}

}  // namespace
