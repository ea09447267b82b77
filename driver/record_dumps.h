// Record dumps for the debug log: one line per field in the record's field
// order, framed by the usual entry and exit lines. Texts are printed up to
// their terminator or their length field and never past their buffer;
// lists stop at their buffer's end whatever their count claims. Every line
// fits the log's 512-byte line.
#pragma once

#include "driver/records/advance.h"
#include "driver/records/ccx.h"
#include "driver/records/profile.h"

// The profile record, before every connection with it. It prints keys and
// passwords as they are.
void DumpWlanProfile(const WLANPROFILE& profile);

// The stored advanced record, the CCX word nested in it.
void DumpAdvanceCfg(const ADVANCE_CONFIG_DATA& config);

// The CCX control word, alone or nested in the other dumps.
void DumpCCX2Ctrl(CCX2_CONTROL ccx);

// The applied advanced record, before it is applied.
void DumpAdvanceOID(const ADVANCE_OID& oid);
