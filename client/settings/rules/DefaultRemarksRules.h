#pragma once

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Companysettings {
class TDefaultRemarks;
class TDefaultRemarksItem;
} // namespace Companysettings

// What the default remarks window decides without Qt: the document kinds that take default
// remarks, in the order offered, the item of a kind in the window's working copy (added empty when
// the kind has none) and the trimmed text it stores, and for which kinds translation tags apply.
// Any thread; the working copy is the caller's.
namespace Clientsettings {

inline constexpr std::array<std::uint32_t, 15> RemarkDocumentKinds{
    Protocol::Code(Protocol::TDocumentKind::Vat),
    Protocol::Code(Protocol::TDocumentKind::VatMp),
    Protocol::Code(Protocol::TDocumentKind::VatRr),
    Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice),
    Protocol::Code(Protocol::TDocumentKind::ProForma),
    Protocol::Code(Protocol::TDocumentKind::Receipt),
    Protocol::Code(Protocol::TDocumentKind::Internal),
    Protocol::Code(Protocol::TDocumentKind::Margin),
    Protocol::Code(Protocol::TDocumentKind::DailyReport),
    Protocol::Code(Protocol::TDocumentKind::AccountingNote),
    Protocol::Code(Protocol::TDocumentKind::GoodsDispatchedNote),
    Protocol::Code(Protocol::TDocumentKind::GoodsDispatchedCorrection),
    Protocol::Code(Protocol::TDocumentKind::GoodsReceivedNote),
    Protocol::Code(Protocol::TDocumentKind::GoodsReceivedCorrection),
    Protocol::Code(Protocol::TDocumentKind::Order),
};

Companysettings::TDefaultRemarksItem& RemarksItemOfKind(Companysettings::TDefaultRemarks& remarks, std::uint32_t kind);
// Stores the typed text, trimmed, as the kind's remarks.
void StoreKindRemarks(Companysettings::TDefaultRemarks& remarks, std::uint32_t kind, std::string_view typed);
// Only kinds printed in document languages take translation tags.
bool TranslationTagsApply(std::uint32_t kind);

} // namespace Clientsettings
