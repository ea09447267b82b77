/*
 * Reads the font and every language text from one profile file chosen by the system's language.
 * The text keys and the LanguageTable members both come from language_keys.inc, so kTexts pairs
 * each key with the member it fills, and the static_assert catches a changed count.
 */
#include "app/language_table.h"

#include <array>
#include <cstring>
#include <utility>

#include "platform/files.h"
#include "platform/locale.h"
#include "platform/process.h"
#include "platform/profile_file.h"

LanguageTable g_Language;

namespace {

struct CharSetName {
  const char* name;
  std::int32_t code;
};

constexpr CharSetName kCharSets[] = {
    {"ANSI_CHARSET", 0},         {"BALTIC_CHARSET", 186},     {"CHINESEBIG5_CHARSET", 136},
    {"DEFAULT_CHARSET", 1},      {"EASTEUROPE_CHARSET", 238}, {"GB2312_CHARSET", 134},
    {"GREEK_CHARSET", 161},      {"HANGUL_CHARSET", 129},     {"HANGEUL_CHARSET", 129},
    {"THAI_CHARSET", 222},       {"MAC_CHARSET", 77},         {"OEM_CHARSET", 255},
    {"RUSSIAN_CHARSET", 204},    {"SHIFTJIS_CHARSET", 128},   {"SYMBOL_CHARSET", 2},
    {"TURKISH_CHARSET", 162},    {"VIETNAMESE_CHARSET", 163}, {"JOHAB_CHARSET", 130},
    {"ARABIC_CHARSET", 178},     {"HEBREW_CHARSET", 177},
};

using TextMember = std::string LanguageTable::*;

constexpr std::pair<const char*, TextMember> kTexts[] = {
#define LANGUAGE_KEY(name) {#name, &LanguageTable::name},
#include "app/language_keys.inc"
#undef LANGUAGE_KEY
};

static_assert(std::size(kTexts) == 636, "the language file has 636 texts");

std::string ReadText(const plat::ProfileSection& section, const char* key, const char* fallback) {
  char value[LanguageTable::kTextBufferSize];
  section.GetString(key, fallback, value, sizeof value);
  return value;
}

}  // namespace

// Unknown names fall back to 1, the DEFAULT_CHARSET code; HANGUL and HANGEUL both give 129.
std::int32_t LanguageTable::CharSetCode(const std::string& name) {
  for (const CharSetName& charSet : kCharSets) {
    if (name == charSet.name) return charSet.code;
  }
  return 1;
}

std::string LanguageTable::ChooseFile(const std::string& programPath,
                                      const std::string& languageId) {
  // With no backslash rfind gives npos, and npos + 1 wraps to 0, so the folder is empty.
  const std::string folder = programPath.substr(0, programPath.rfind('\\') + 1);
  const std::string own = folder + "Languages\\Lang" + languageId + ".ini";
  if (plat::FileExists(own.c_str())) return own;
  // The last backslash is the one after Languages, so the fallback sits in the same folder:
  // C:\App\QeUI.exe with 0411 tries C:\App\Languages\Lang0411.ini, then
  // C:\App\Languages\Lang0409.ini.
  return own.substr(0, own.rfind('\\') + 1) + "Lang0409.ini";
}

void LanguageTable::Load() {
  const std::string file = ChooseFile(plat::GetModuleFileName(), plat::GetSystemLanguageText());
  // Each section is read once: the file holds hundreds of texts.
  const plat::ProfileSection font("Font", file.c_str());
  nCharSet = CharSetCode(ReadText(font, "CharSet", "DEFAULT_CHARSET"));
  strFaceName = ReadText(font, "FaceName", "Trebuchet MS");
  // 31 characters leave room for the terminator in the 32-byte field.
  if (strFaceName.size() > kFaceNameChars) strFaceName.resize(kFaceNameChars);
  const plat::ProfileSection strings("Strings", file.c_str());
  for (const auto& [key, member] : kTexts) this->*member = ReadText(strings, key, "");
}

void ResetLanguageTable() { g_Language = LanguageTable(); }
