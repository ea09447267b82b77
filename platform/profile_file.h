// Reading INI ("private profile") files with the rules of
// GetPrivateProfileStringA:
//  - a line ends at CR, at LF or at both;
//  - a file that starts with a UTF-16 byte-order mark (either byte order) is
//    read as UTF-16 and its texts given in the ANSI code page
//    (Windows-1252); any other file is ANSI, a UTF-8 byte-order mark
//    included, so that a section header right after one is not seen (Wine
//    8 differs here: it skips the mark and reads the file as UTF-8);
//  - section and key names compare without regard to case;
//  - blanks (space, tab, vertical tab, form feed, CR, LF, Ctrl+Z) around
//    section names, keys and values are trimmed;
//  - one pair of matching surrounding quotes (" or ') is removed from a value;
//  - the first section of a name and the first key of a name in it win;
//  - lines starting with ';' are comments, as are blank lines;
//  - a section header is '[' up to the first ']'; a line inside a section
//    without '=' is no key;
//  - a missing file, section or key gives the default (its trailing blanks
//    removed; nullptr counts as "");
//  - the result is cut to `size` - 1 bytes and always terminated.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

// Returns the number of bytes copied into `out`, not counting the
// terminator.
std::size_t GetProfileString(const char* section, const char* key, const char* defaultValue,
                             char* out, std::size_t size, const char* fileName);

// The lines of a section, in the file's order, with the file's comments and
// blank lines left out (GetPrivateProfileSectionA: one read of the file
// for the whole section). Empty when the file or the section is missing.
std::vector<std::string> GetProfileSectionLines(const char* section, const char* fileName);

// One section of a file read once, for callers that read many of its keys:
// GetString answers as GetProfileString does for the same section and key.
class ProfileSection {
 public:
  ProfileSection(const char* section, const char* fileName);

  // Returns the number of bytes copied into `out`, not counting the
  // terminator.
  std::size_t GetString(const char* key, const char* defaultValue, char* out,
                        std::size_t size) const;

 private:
  // Keys in lower case; the first line of a key gives its value.
  std::unordered_map<std::string, std::string> values_;
};

}  // namespace plat
