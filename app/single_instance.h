// One running instance per session: the mutex that marks it, and the named
// event through which a second start asks it to open its window.
#pragma once

#include <atomic>

#include "platform/types.h"

constexpr const char* kInstanceMutexName = "QNA7";
constexpr const char* kShowUIEventName = "ShowUIEvent";
// Full access for guests, anonymous, authenticated users and
// administrators, so that a start by any account can signal the event.
constexpr const char* kShowUIEventSddl =
    "D:(A;OICI;GA;;;BG)(A;OICI;GA;;;AN)(A;OICI;GA;;;AU)(A;OICI;GA;;;BA)";
constexpr const char* kAgentWindowTitle = "Qentra Utility";

// The running instance's event, and the flag that ends its waiter thread.
extern plat::KernelHandle hShowUIEvent;
extern std::atomic<bool> g_bShowUIWaiterExit;

// In the running instance: creates the event and starts the thread that
// turns each signal into `launchCommand`, posted as WM_COMMAND to the
// agent window.
void StartShowUIWaiter(int launchCommand);

// In a second start: signals the running instance, if its event exists.
void SignalRunningInstance();

// Back to the start of a process: no event, the waiter not told to end.
void ResetSingleInstance();
