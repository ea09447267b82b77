// The system's language.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// The system default language id (GetSystemDefaultLangID), e.g. 0x0409.
std::uint16_t GetSystemDefaultLanguage();

// The system default locale's language id as four hexadecimal digits
// (GetLocaleInfoA with LOCALE_ILANGUAGE), e.g. "0409".
std::string GetSystemLanguageText();

}  // namespace plat
