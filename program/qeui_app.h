// The application object: admits one running instance, hands a second
// start over to it and runs the agent for the life of the process.
#pragma once

#include "platform/types.h"

class CQeUI2008App {
 public:
  // Runs the process; returns false so that the process ends afterwards.
  bool InitInstance();
  // Releases the single-instance mutex. Returns the exit code.
  int ExitInstance();

 private:
  // The single-instance mutex; nullptr when another process owns it.
  plat::KernelHandle m_hMutex = nullptr;
};
