/*
 * Reads a text through a member pointer; a null key gives one shared empty string.
 */
#include "driver/language_key.h"

const std::string& LanguageText(LanguageKey key, const LanguageTable& table) {
  static const std::string kNoText;
  return key ? table.*key : kNoText;
}
