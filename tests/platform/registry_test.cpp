/*
 * Checks the registry calls against values seeded into the harness. Keys and value names are found
 * without regard to case. A missing value, or a key under the other root, fails with
 * ERROR_FILE_NOT_FOUND. A buffer too small for a string is told how many bytes it needs.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless/harness.h"
#include "platform/registry.h"

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  headless::Harness machine;
};

TEST_F(RegistryTest, KeysAndValuesAreFoundWithoutRegardToCase) {
  machine.Registry().SetString(plat::RegistryRoot::LocalMachine,
                               "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\Qentra",
                               "WinlogonDomain", "CORP");
  machine.Registry().SetDword(plat::RegistryRoot::LocalMachine, "SOFTWARE\\Qentra", "ControlFlags",
                              0x12345678);
  plat::RegistryKey key = nullptr;
  // Opened in different letter case from how it was stored.
  ASSERT_EQ(plat::RegOpenKey(plat::RegistryRoot::LocalMachine, "software\\QENTRA", KEY_READ, key),
            ERROR_SUCCESS);
  std::uint32_t type = 0;
  std::uint32_t value = 0;
  std::uint32_t size = sizeof value;
  EXPECT_EQ(plat::RegQueryValue(key, "controlflags", &type, &value, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(value, 0x12345678u);
  EXPECT_EQ(plat::RegQueryValue(key, "Missing", &type, &value, &size), ERROR_FILE_NOT_FOUND);
  plat::RegCloseKey(key);

  // The key was seeded only under LocalMachine.
  EXPECT_EQ(plat::RegOpenKey(plat::RegistryRoot::CurrentUser, "SOFTWARE\\Qentra", KEY_READ, key),
            ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ASmallBufferIsToldTheSizeNeeded) {
  machine.Registry().SetString(plat::RegistryRoot::LocalMachine, "Key", "Text", "twelve chars");
  plat::RegistryKey key = nullptr;
  ASSERT_EQ(plat::RegOpenKey(plat::RegistryRoot::LocalMachine, "Key", KEY_ALL_ACCESS, key),
            ERROR_SUCCESS);
  char text[4];
  std::uint32_t size = sizeof text;
  // "twelve chars" is 12 characters plus the terminator: 13 bytes, more than the 4 given. So the
  // call gives ERROR_MORE_DATA and sets size to 13.
  EXPECT_EQ(plat::RegQueryValue(key, "Text", nullptr, text, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 13u);
  const char updated[] = "new";
  // sizeof counts the terminator, so 4 bytes are stored, and they fit the buffer on the next read.
  EXPECT_EQ(plat::RegSetValue(key, "Text", REG_SZ, updated, sizeof updated), ERROR_SUCCESS);
  size = sizeof text;
  EXPECT_EQ(plat::RegQueryValue(key, "Text", nullptr, text, &size), ERROR_SUCCESS);
  EXPECT_STREQ(text, "new");
}

}  // namespace
