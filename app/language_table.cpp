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

std::string ReadText(const char* section, const char* key, const char* fallback,
                     const std::string& file) {
  char value[LanguageTable::kTextBufferSize];
  plat::GetProfileString(section, key, fallback, value, sizeof value, file.c_str());
  return value;
}

}  // namespace

std::int32_t LanguageTable::CharSetCode(const std::string& name) {
  for (const CharSetName& charSet : kCharSets) {
    if (name == charSet.name) return charSet.code;
  }
  return 1;
}

std::string LanguageTable::ChooseFile(const std::string& programPath,
                                      const std::string& languageId) {
  const std::string folder = programPath.substr(0, programPath.rfind('\\') + 1);
  const std::string own = folder + "Languages\\Lang" + languageId + ".ini";
  if (plat::FileExists(own.c_str())) return own;
  return own.substr(0, own.rfind('\\') + 1) + "Lang0409.ini";
}

void LanguageTable::Load() {
  const std::string file = ChooseFile(plat::GetModuleFileName(), plat::GetSystemLanguageText());
  nCharSet = CharSetCode(ReadText("Font", "CharSet", "DEFAULT_CHARSET", file));
  strFaceName = ReadText("Font", "FaceName", "Trebuchet MS", file);
  if (strFaceName.size() > kFaceNameChars) strFaceName.resize(kFaceNameChars);
  for (const auto& [key, member] : kTexts) this->*member = ReadText("Strings", key, "", file);
}

void ResetLanguageTable() { g_Language = LanguageTable(); }
