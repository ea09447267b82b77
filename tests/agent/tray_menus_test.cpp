/*
 * Checks that TrayMenuItems builds each known tray menu number into a menu whose items carry the
 * expected commands in order, and that an unknown number builds nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "agent/tray_commands.h"
#include "agent/tray_menus.h"
#include "platform/headless/harness.h"
#include "platform/menu.h"

namespace {

TEST(TrayMenusTest, EachMenuBuildsWithItsCommandsInOrder) {
  headless::Harness machine;
  struct Case {
    int menu;
    std::vector<int> commands;
  };
  const Case cases[] = {
      {226, {32931, 32932, 32933}},
      {228, {32931, 32934, 32932, 32933}},
      {230, {32931, 32936, 32932, 32933}},
      {232, {32931, 32936, 32934, 32932, 32933}},
      {234, {32931, 32937, 32932, 32933}},
      {236, {32931, 32937, 32934, 32932, 32933}},
      {257, {32931, 32960, 32932, 32933}},
      {258, {32931, 32959, 32932, 32933}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    plat::Menu menu(TrayMenuItems(c.menu));
    std::vector<int> commands;
    for (int i = 0; i < menu.ItemCount(); ++i) commands.push_back(menu.ItemAt(i)->command);
    EXPECT_EQ(commands, c.commands);
  }
  // 227 is no menu number, so its item list is empty.
  EXPECT_TRUE(TrayMenuItems(227).empty());
  // The Launch items of the generation-12 menus keep their own texts.
  EXPECT_EQ(plat::Menu(TrayMenuItems(257)).ItemOf(ID_TRAY_LAUNCH)->text, "Launch Config Utilities ");
  EXPECT_EQ(plat::Menu(TrayMenuItems(258)).ItemOf(ID_TRAY_LAUNCH)->text, "Launch Config Utilities");
}

}  // namespace
