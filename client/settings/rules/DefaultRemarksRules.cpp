/*
 * Filters the protocol's kind table through the default-remarks predicate and edits remarks in a
 * collection the caller owns. Storing runs through the find-or-add lookup, so a kind needs no item
 * beforehand.
 */
#include "client/settings/rules/DefaultRemarksRules.h"

#include "shared/companysettings/messages/DefaultRemarks.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKindTable.h"

namespace Clientsettings {

std::vector<std::uint32_t> RemarkDocumentKinds()
{
    std::vector<std::uint32_t> kinds;
    for (const Protocol::TDocumentKindRow& row : Protocol::DocumentKindRows) {
        if (Gxdataspace::DocumentTypeHasDefaultRemarks(Protocol::Code(row.Kind))) {
            kinds.push_back(Protocol::Code(row.Kind));
        }
    }
    return kinds;
}

Companysettings::TDefaultRemarksItem& RemarksItemOfKind(Companysettings::TDefaultRemarks& remarks, std::uint32_t kind)
{
    if (Companysettings::TDefaultRemarksItem* found = remarks.FindItemByDocumentType(kind)) {
        return *found;
    }
    // A mere lookup can grow the collection: a kind without an item leaves here with an empty one.
    return *remarks.AddItem(kind, "");
}

void StoreKindRemarks(Companysettings::TDefaultRemarks& remarks, std::uint32_t kind, std::string_view typed)
{
    // The old value is replaced even when the trimmed text is empty; the item itself stays.
    RemarksItemOfKind(remarks, kind).Value = Velmocommons::AnsiTrimText(typed);
}

bool TranslationTagsApply(std::uint32_t kind)
{
    return Gxdataspace::DocumentTypeUsesDocumentLanguages(kind);
}

} // namespace Clientsettings
