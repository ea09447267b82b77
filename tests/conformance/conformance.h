// What every conformance test shares: the backend's UI driver, on a fresh
// machine (headless) or on the test's thread (Windows), and whether the run
// is under Wine, for the cases where Wine differs from Windows.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/ui_driver.h"

namespace qe::conformance {

// The runner under Wine sets QE_UNDER_WINE.
inline bool UnderWine() { return std::getenv("QE_UNDER_WINE") != nullptr; }

class Conformance : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(ui->AllAnswered()) << "an armed answer was not used"; }

  std::unique_ptr<plat::UiDriver> ui = plat::MakeUiDriver();
};

}  // namespace qe::conformance
