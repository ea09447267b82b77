// Which tray menu the icon offers: by the system's generation, the user's
// rights, the adapter and whether the programs that switch the adapter's
// mode are installed.
#pragma once

struct TrayMenuFacts {
  int generation = 0;
  bool deviceExist = false;
  // The mode-switching programs can be opened (CardPick.exe on generation
  // 12 and above; the soft-AP program and QeSwap.exe below).
  bool canSwap = false;
  // The device model is one that switches modes (2 to 8).
  bool modelOk = false;
  bool admin = false;
};

// What the driver library answers, asked only where the choice needs it
// and in the order the choice asks.
class TrayMenuQuestions {
 public:
  virtual ~TrayMenuQuestions() = default;
  virtual int IsSupportAPMode() = 0;
  virtual int QueryOPMode() = 0;
  virtual int IsZeroConfig() = 0;
};

// The number of the menu (226 to 236, 257 or 258).
int ChooseTrayMenu(const TrayMenuFacts& facts, TrayMenuQuestions& ask);
