// The entry point that decodes one BSS entry's information elements.
#include "dazedud/core/exports.h"
#include "dazedud/parsers/ie_parser.h"

std::int32_t QEWL_ParseInfoElement(const BSS_ENTRY* pEntry, PARSED_IE* pParsed) {
  DZ_NOTE(QEWL_ParseInfoElement, (pEntry, pParsed));
  if (!pEntry || !pParsed) return 0;
  return dz::ParseBssEntryAt(*pEntry, *pParsed) ? QEWL_ERROR_SUCCESS : 0;
}
