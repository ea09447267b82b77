// The older systems' own wireless configuration service ("WZCSVC"): stopping
// it when this utility takes the adapter, and handing the adapter back to
// it. Failures of the service manager or the registry are logged and
// otherwise ignored.
#pragma once

// Stops the service (without waiting for it) and, when asked, makes it
// start on demand only.
void StopXpZeroConfig(bool bSetDemandStart);

// Sets (bEnable) or clears the service's "manages this interface" flag
// for the adapter, starts the service and makes it start automatically.
void StartXpZeroConfig(bool bEnable);
