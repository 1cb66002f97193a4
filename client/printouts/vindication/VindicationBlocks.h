#pragma once

#include "shared/foundation/numbers/Currency.h"
#include "shared/printouts/markup/GraphicsTypes.h"

#include "client/printouts/parties/PartyBlocks.h"

#include <cstdint>
#include <string>
#include <string_view>

// The markup pieces the reminder and interest note printouts share: a stored text as paragraphs
// (each line one paragraph, the text escaped before its line breaks become paragraph breaks, CR LF,
// CR and LF all breaking), the issuer's signature line with its Polish caption, and an amount with
// its currency and in words. UTF-8. GUI thread (the shells, the currency dictionary).
namespace Docoutput {

// The parties of a vindication document print as the drawer (the issuer) and the recipient; the
// document names no role of its own.
inline constexpr int DrawerRole = 1;
inline constexpr int RecipientRole = 2;
TPartyBlockContext PartyContext(const Gxdataspace::TCustomer& party, const Gxdataspace::TBasicDocument& document,
                                int role);

// attributes: the paragraphs' attribute text; an empty text gives one empty paragraph.
std::string TextParagraphs(std::string_view text, const std::string& attributes);
// The signature line of width mm under a cell 21 mm high, coloured and aligned as given, captioned
// "wystawca (podpis)".
std::string IssuerSignatureLine(const std::string& color, const std::string& align, unsigned width);
// "1 000,00 zł (jeden tysiąc złotych 00/100)": two decimals with the currency's mark, then the
// words in the active document language; not escaped.
std::string AmountWithWords(Velmocommons::Currency amount, std::uint32_t currencyId);

} // namespace Docoutput
