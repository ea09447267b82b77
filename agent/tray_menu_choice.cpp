/*
 * Picks the tray menu number from the facts, asking the driver only on the branches that need it;
 * generations 10 and 11, and non-administrators below them, ask it nothing.
 */
#include "agent/tray_menu_choice.h"

#include "agent/tray_menus.h"

int ChooseTrayMenu(const TrayMenuFacts& facts, TrayMenuQuestions& ask) {
  const bool swap = facts.canSwap && facts.modelOk && facts.deviceExist;
  if (facts.generation >= 12) {
    // IsSupportAPMode is asked before canSwap is tested.
    if (facts.deviceExist && facts.admin && ask.IsSupportAPMode() == 1 && facts.canSwap) {
      return ask.QueryOPMode() == 0 ? IDR_TRAY_MENU_APCLIENT : IDR_TRAY_MENU_STATION;
    }
    return IDR_TRAY_MENU;
  }
  if (facts.generation >= 10) return swap && facts.admin ? IDR_TRAY_MENU_AP : IDR_TRAY_MENU;
  if (!facts.admin) return IDR_TRAY_MENU;
  if (ask.IsZeroConfig() == 2) return swap ? IDR_TRAY_MENU_QECONFIG_AP : IDR_TRAY_MENU_QECONFIG;
  if (facts.generation >= 7) {
    return swap ? IDR_TRAY_MENU_ZEROCONFIG_AP : IDR_TRAY_MENU_ZEROCONFIG;
  }
  return swap ? IDR_TRAY_MENU_AP : IDR_TRAY_MENU;
}
