// The security page's menu positions and the record's codes (enumAuthenMode, enumEncryStatus):
// what the editors store for a position and the position a stored code reads back as.
#pragma once

#include <cstdint>

// The code stored for an authentication position; the unused position 2 (and any other that
// is not one) stores as open system.
std::int32_t AuthCodeOf(int position);
// The position a stored authentication code reads back as; an unknown code reads as open.
int AuthPositionOf(std::int32_t code);

// The code stored for an encryption position; one that is not a position stores as none.
std::int32_t EncryCodeOf(int position);
// The position a stored encryption code reads back as; an unknown code leaves `current`.
int EncryPositionOf(std::int32_t code, int current);
