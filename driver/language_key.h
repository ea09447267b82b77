// A language key as data: a pointer to its member of the language table.
// Value tables name the text they show this way, so a misspelt key does not
// compile and a table entry costs no lookup by name.
#pragma once

#include <string>

#include "app/language_table.h"

using LanguageKey = std::string LanguageTable::*;

// The text of `key` in `table`; empty for a null key (a code with no text).
const std::string& LanguageText(LanguageKey key, const LanguageTable& table = g_Language);
