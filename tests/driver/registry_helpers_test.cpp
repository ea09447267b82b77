/*
 * Checks the registry helpers against the headless harness's registry. During each test, the
 * OS-generation and WOW64 queries in DAZEDUD are swapped for lambdas. The generation comes from a
 * file-level variable, so a test can switch it between calls.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "driver/registry_helpers.h"
#include "driver/shared_state.h"
#include "platform/headless/harness.h"

namespace {

std::int32_t generation = 10;

class RegistryHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DAZEDUD.QEWL_GetWinOS = [] { return generation; };
    DAZEDUD.QEWL_IsWow64 = [] { return std::int32_t{1}; };
  }
  // Nulling the entries leaves DAZEDUD without this fixture's lambdas once each test ends.
  void TearDown() override {
    DAZEDUD.QEWL_GetWinOS = nullptr;
    DAZEDUD.QEWL_IsWow64 = nullptr;
  }

  headless::Harness machine;
};

TEST_F(RegistryHelpersTest, TheNetworkClassKeyDependsOnTheGeneration) {
  char path[256];
  generation = 5;
  GetNetClassKeyPath(path, sizeof path);
  EXPECT_STREQ(path, "SYSTEM\\CurrentControlSet\\Services\\Class\\Net\\");
  generation = 6;
  GetNetClassKeyPath(path, sizeof path);
  EXPECT_STREQ(path,
               "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002bE10318}\\");
}

TEST_F(RegistryHelpersTest, ValuesAreReadOrTheFailureSaysWhere) {
  const char* key = "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002bE10318}\\0007";
  machine.Registry().SetString(plat::RegistryRoot::LocalMachine, key, "DirectMode", "1");
  char text[16] = {};
  std::uint32_t type = 0;
  std::uint32_t size = sizeof text;
  EXPECT_EQ(QeGetRegValue(plat::RegistryRoot::LocalMachine, key, "DirectMode", &type, text, &size), 1);
  EXPECT_STREQ(text, "1");
  EXPECT_EQ(type, REG_SZ);
  // Reset because the successful read above may have rewritten size.
  size = sizeof text;
  // The return code says where a read failed: -5 when the key opens but the value is absent, -4
  // when the key itself is missing, and 1 on success.
  EXPECT_EQ(QeGetRegValue(plat::RegistryRoot::LocalMachine, key, "Missing", &type, text, &size), -5);
  EXPECT_EQ(QeGetRegValue(plat::RegistryRoot::LocalMachine, "SYSTEM\\Nowhere", "DirectMode", &type,
                          text, &size),
            -4);
}

}  // namespace
