/*
 * Supplies the invoice chain with its button states, the parameters of its pick query and the
 * filter for a typed VAT number. The functions share no state.
 */
#include "client/sales/rules/InvoiceChainRules.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <cctype>

namespace Clientsales {

TChainButtons ChainButtons(int selected, int count, bool enabled)
{
    // Also covers an empty chain, where no index is valid; all flags then keep their defaults.
    if (selected < 0 || selected >= count)
        return {};
    // With three documents and enabled set, index 0 gives false, true, true and index 2 gives
    // true, false, true.
    return {enabled && selected > 0, enabled && selected < count - 1, enabled};
}

std::vector<std::string> ChainPickParameters(const std::string& from, const std::string& to, unsigned scope)
{
    using Protocol::TDocumentKind;
    const std::string kinds = std::to_string(Protocol::Code(TDocumentKind::Vat)) + ";" +
                              std::to_string(Protocol::Code(TDocumentKind::VatMp)) + ";" +
                              std::to_string(Protocol::Code(TDocumentKind::Margin));
    // The values are positional, so their order and number must stay. The first joins the three
    // kinds into one parameter, "1;2;9".
    return {kinds, from, to, "0", "0", "0", "0", std::to_string(scope)};
}

std::string VatNumberFilterText(const std::string& typed)
{
    std::string plain;
    for (const char ch : typed) {
        // A plain char may be negative, which std::isalnum does not accept, hence the cast. "PL
        // 123-45" becomes "PL12345".
        const auto byte = static_cast<unsigned char>(ch);
        // Bytes of UTF-8 sequences belong to letters of other alphabets.
        if (std::isalnum(byte) != 0 || byte >= 0x80)
            plain += ch;
    }
    return plain;
}

} // namespace Clientsales
