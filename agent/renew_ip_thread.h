// The short thread that asks the library to renew the adapter's IP
// address after a connection was started.
#pragma once

void StartRenewIPAddrThread();
