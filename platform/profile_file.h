// Reading INI ("private profile") files with the rules of
// GetPrivateProfileStringA:
//  - section and key names compare without regard to case;
//  - blanks around section names, keys and values are trimmed;
//  - one pair of matching surrounding quotes (" or ') is removed from a value;
//  - the first section of a name and the first key of a name in it win;
//  - lines starting with ';' are comments, as are blank lines;
//  - a line without '=' inside a section is a key with an empty value;
//  - a missing file, section or key gives the default (its trailing blanks
//    removed; nullptr counts as "");
//  - the result is cut to `size` - 1 bytes and always terminated.
#pragma once

#include <cstddef>

namespace plat {

// Returns the number of bytes copied into `out`, not counting the
// terminator.
std::size_t GetProfileString(const char* section, const char* key, const char* defaultValue,
                             char* out, std::size_t size, const char* fileName);

}  // namespace plat
