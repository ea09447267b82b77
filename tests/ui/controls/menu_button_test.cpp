/*
 * Tests a button that shows a popup menu, takes the chosen item as its value and caption, and
 * tells its dialog about the choice. The fixture gives it three items and a request message. The
 * dialog's handler answers that message by recording it and greying "On" in the button's menu, so
 * each test can see when the parent was asked and what it changed. Menus run modally, so WithMenu
 * installs an idle hook that acts on the open menu from inside that loop, then removes the hook.
 * The tests then check the caption, the choice and its position, the commands the dialog logged,
 * and the draw commands.
 */
#include "ui/controls/menu_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/headless/harness.h"
#include "platform/headless/kernel.h"
#include "platform/headless/machine.h"
#include "platform/painter.h"
#include "tests/ui/controls/drawn.h"
#include "tests/ui/controls/host_dialog.h"

namespace {

using qe::test::CommandsOf;
using qe::test::Kind;
using qe::test::SentCommand;
using qe::test::TextDrawn;

constexpr int kProtection = 1250;
// The request message number is shared by SetRequestMessage and the dialog's handler, which
// answers only this message.
constexpr std::uint32_t kRequest = 1124;
constexpr int kAuto = 32772, kOn = 32773, kOff = 32774;

const plat::MenuItem kItems[] = {{kAuto, "Auto"}, {kOn, "On"}, {kOff, "Off"}};

const plat::ControlTemplate kRows[] = {
    {kProtection, plat::ControlKind::Custom, 10, 10, 60, 14, "Auto", WS_TABSTOP,
     &CMenuButton::kClass},
    {IDOK, plat::ControlKind::DefPushButton, 10, 40, 50, 14, "OK"},
};

class MenuButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(nullptr));
    button = dialog.Item(kProtection);
    menuButton = plat::ControlObject<CMenuButton>(button);
    ASSERT_NE(menuButton, nullptr);
    menuButton->SetMenu(kItems);
    menuButton->SetRequestMessage(kRequest);
    // The page greys "On" when asked.
    dialog.onMessage = [&](std::uint32_t msg, plat::WParam wParam,
                           plat::LParam lParam) -> std::optional<plat::LResult> {
      if (msg != kRequest) return std::nullopt;
      requests.push_back({static_cast<int>(wParam), 0, reinterpret_cast<plat::Hwnd>(lParam)});
      plat::ControlObject<CMenuButton>(reinterpret_cast<plat::Hwnd>(lParam))
          ->Menu()
          .EnableItem(kOn, false);
      return 0;
    };
    // Focus starts on OK, so a test that wants keyboard input on the button has to focus it first.
    plat::SetFocus(dialog.Item(IDOK));
    machine.RunUntilIdle();
  }

  // Acts once on the menu the button shows, through `open` (a click or a
  // key); returns whether a menu was shown.
  bool WithMenu(const std::function<void()>& open, const std::function<void(plat::Hwnd)>& user) {
    bool shown = false;
    // The hook fires only the first time exactly one menu window is open, and `user` then runs
    // while the menu is still up. Returning false on every other idle lets the modal loop carry
    // on.
    machine.SetModalIdleHook([&] {
      const auto menus = machine.WindowsOfClass("#32768");
      if (shown || menus.size() != 1) return false;
      shown = true;
      user(menus[0]);
      return true;
    });
    open();
    // The hook is cleared before returning, so a later open in the same test is not handled by a
    // stale lambda that refers to this call's `shown`.
    machine.SetModalIdleHook({});
    return shown;
  }

  headless::Harness machine;
  qe::test::HostDialog dialog{kRows};
  plat::Hwnd button = nullptr;
  CMenuButton* menuButton = nullptr;
  std::vector<SentCommand> requests;
};

TEST_F(MenuButtonTest, AClickAsksTheParentShowsTheMenuAndTakesTheChoice) {
  std::vector<plat::MenuItemState> items;
  std::size_t requestsBefore = 0;
  headless::DisplayList pressed;
  ASSERT_TRUE(WithMenu([&] { machine.Click(button); },
                       [&](plat::Hwnd menu) {
                         // These values are read inside the menu loop, so they show the state
                         // while the menu is open: how many requests were sent before the menu
                         // appeared, and the button as it was drawn pressed.
                         requestsBefore = requests.size();
                         items = machine.MenuItems(menu);
                         pressed = machine.Drawn(button);
                         machine.PressKey(menu, VK_DOWN);
                         machine.PressKey(menu, VK_DOWN);
                         machine.PressKey(menu, VK_DOWN);
                         machine.PressKey(menu, VK_RETURN);
                       }));

  // The parent was asked before the menu showed, and greyed what it chose.
  EXPECT_EQ(requestsBefore, 1u);
  ASSERT_EQ(requests.size(), 1u);
  // The request carries the button's id and its window, with code 0 as the handler stores it.
  EXPECT_EQ(requests[0], (SentCommand{kProtection, 0, button}));
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0].Grayed());
  EXPECT_TRUE(items[1].Grayed());
  // While the menu is up the button looks pressed.
  const auto frames = CommandsOf(pressed, Kind::Frame);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames[0].colors[0], plat::SystemColor(COLOR_3DDKSHADOW));

  // Down three times, over the greyed item: "Off".
  EXPECT_EQ(machine.Text(button), "Off");
  EXPECT_EQ(menuButton->Choice(), kOff);
  EXPECT_EQ(menuButton->ChoicePosition(), 2);
  // Exactly one command reaches the dialog: the chosen item's id, code 0, from the button.
  EXPECT_EQ(dialog.commands, (std::vector<SentCommand>{{kOff, 0, button}}));
  EXPECT_EQ(machine.FocusOf(button), button);
  const auto drawn = machine.Drawn(button);
  EXPECT_EQ(TextDrawn(drawn, "Off").colors[0], plat::SystemColor(COLOR_BTNTEXT));
  // Once the menu has closed, the pressed frame is gone and focus is back on the button.
  EXPECT_TRUE(CommandsOf(drawn, Kind::Frame).empty());
}

TEST_F(MenuButtonTest, SpaceOpensTheMenuAndEscapeChangesNothing) {
  menuButton->SetChoice(kAuto);
  plat::SetFocus(button);
  // Space opens the menu only when the button has focus, which is why focus is moved here.
  ASSERT_TRUE(WithMenu([&] { machine.PressKey(button, VK_SPACE); },
                       [&](plat::Hwnd menu) { machine.PressKey(menu, VK_ESCAPE); }));
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(machine.Text(button), "Auto");
  EXPECT_EQ(menuButton->Choice(), kAuto);
  // The parent is still asked before the menu shows, but Escape leaves the caption and choice
  // alone and sends no command.
  EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(MenuButtonTest, TheClickThatClosedTheMenuDoesNotOpenItAgain) {
  const plat::Rect onScreen = plat::GetWindowRect(button);
  {
    // The machine's cursor is set under the kernel's lock. It is put at client point (5, 5), the
    // same point the posted press carries.
    auto lock = headless::Kernel::Get().Acquire();
    headless::Machine::Get().cursor = {onScreen.left + 5, onScreen.top + 5};
  }
  const auto press = [&] { machine.Post(button, WM_LBUTTONDOWN, 0, plat::MakeLParam(5, 5)); };
  const auto close = [&](plat::Hwnd menu) { machine.PressKey(menu, VK_ESCAPE); };

  ASSERT_TRUE(WithMenu(press, close));
  // A click on the button closes its menu (Escape stands in for it here),
  // and Windows hands that click on to the button.
  EXPECT_FALSE(WithMenu(press, close));
  // The second press opens no menu and sends no request, so the count stays at one.
  EXPECT_EQ(requests.size(), 1u);
  // A click after it opens the menu again.
  EXPECT_FALSE(WithMenu([&] { machine.AdvanceBy(USER_TIMER_MINIMUM); }, close));
  EXPECT_TRUE(WithMenu(press, close));
  // A fresh click after that asks the parent again.
  EXPECT_EQ(requests.size(), 2u);
}

TEST_F(MenuButtonTest, AChoiceByProgramShowsItsTextAndTellsNobody) {
  EXPECT_EQ(menuButton->Choice(), 0);
  // Before any choice, Choice is 0 and ChoicePosition is -1.
  EXPECT_EQ(menuButton->ChoicePosition(), -1);
  EXPECT_TRUE(menuButton->SetChoice(kOn));
  EXPECT_EQ(machine.Text(button), "On");
  EXPECT_EQ(menuButton->ChoicePosition(), 1);
  // An id that is not in the menu is refused, and the previous choice and caption remain.
  EXPECT_FALSE(menuButton->SetChoice(32999));
  EXPECT_EQ(machine.Text(button), "On");
  EXPECT_EQ(menuButton->Choice(), kOn);
  machine.RunUntilIdle();
  // A choice set by the program neither sends a command nor asks the parent.
  EXPECT_TRUE(dialog.commands.empty());
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(TextDrawn(machine.Drawn(button), "On").text, "On");

  plat::EnableWindow(button, false);
  machine.RunUntilIdle();
  EXPECT_EQ(TextDrawn(machine.Drawn(button), "On").colors[0], plat::SystemColor(COLOR_GRAYTEXT));
}

TEST_F(MenuButtonTest, AMenuWithPicturesIsDrawnByTheButtonAndNamesTheChoice) {
  // The separator has id 0 but still takes a position, so "ASCII" is at position 2.
  const plat::MenuItem items[] = {{32832, "Hex"}, {0, "", MF_SEPARATOR}, {32834, "ASCII"}};
  const MenuPicture pictures[] = {{32832, {.image = 2}}, {32834, {.image = 3}}};
  menuButton->SetMenu(std::make_unique<CBitmapMenu>(
      items, pictures, plat::ImageList(258, 16, plat::Rgb(255, 255, 255))));
  // With a request message of 0 the parent is not asked, which is what the empty `requests` check
  // below confirms.
  menuButton->SetRequestMessage(0);
  headless::DisplayList drawn;
  ASSERT_TRUE(WithMenu([&] { machine.Click(button); },
                       [&](plat::Hwnd menu) {
                         drawn = machine.Drawn(menu);
                         // With nothing highlighted yet, Up lands on the last item, "ASCII".
                         machine.PressKey(menu, VK_UP);
                         machine.PressKey(menu, VK_RETURN);
                       }));
  EXPECT_TRUE(requests.empty());
  // Two images are drawn, one for each picture. The separator gets none.
  EXPECT_EQ(CommandsOf(drawn, Kind::Image).size(), 2u);
  EXPECT_EQ(machine.Text(button), "ASCII");
  EXPECT_EQ(menuButton->ChoicePosition(), 2);
  EXPECT_EQ(dialog.commands, (std::vector<SentCommand>{{32834, 0, button}}));
}

}  // namespace
