// The language table: every text the user sees, read once at start from
// the language file of the system's language, with the font all pages use.
#pragma once

#include <cstdint>
#include <string>

class LanguageTable {
 public:
  // Windows character-set code of the page font (DEFAULT_CHARSET).
  std::int32_t nCharSet = 1;
  // Face name of the page font; fits the font's 32-byte face-name field.
  std::string strFaceName = "Trebuchet MS";

#define LANGUAGE_KEY(name) std::string name;
#include "app/language_keys.inc"
#undef LANGUAGE_KEY

  // Chooses the file and reads the font and every text. A missing file or
  // key leaves the defaults (empty texts).
  void Load();

  // The file for a language id text ("0409"): Languages\Lang<id>.ini
  // beside the program, or Lang0409.ini in the same folder when that file
  // does not exist.
  static std::string ChooseFile(const std::string& programPath, const std::string& languageId);

  // The character-set code of a CharSet name (1 for unknown names).
  static std::int32_t CharSetCode(const std::string& name);

  static constexpr std::size_t kFaceNameChars = 31;
  static constexpr std::size_t kTextBufferSize = 512;
};

// The process-wide table.
extern LanguageTable g_Language;

// Back to the start of a process: every text empty, the default font.
void ResetLanguageTable();
