#pragma once

#include "client/commons/store/ObjectStore.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Gxdataspace {
class TBasicInvoice;
class TPaymentDocument;
} // namespace Gxdataspace

// A stored payment document's invoice: the document link the server answers for its parent link,
// the invoice loaded from it, and the documents that take the invoice's present values (a copy to
// print, a clone). No Qt; server errors propagate; GUI thread only.
namespace Clientcommons {

// The stored invoice a document's parent link leads to.
struct TLinkedParent
{
    std::uint16_t typeId;
    std::uint32_t id;
    bool operator==(const TLinkedParent&) const = default;
};
// The server's reply to a document link: "type;id", exactly two numbers, neither 0; none for any
// other text.
std::optional<TLinkedParent> LinkedParentOfReply(const std::string& reply);

// The invoice parentLink names, loaded without its payment documents; null when the link names no
// stored invoice (a reply that is not two numbers, a document gone since).
std::unique_ptr<Gxdataspace::TBasicInvoice> LoadLinkedParent(TObjectStore& store, std::uint32_t parentLink);

// The document's parent link (its KP/KW's or its remittance form's), 0 for none.
std::uint32_t ParentLinkOf(const Gxdataspace::TPaymentDocument& document);

// A copy of the document in the invoice's list of its kind, which owns it: it reads the invoice's
// values where its from-parent switches say so.
Gxdataspace::TPaymentDocument& AttachCopy(Gxdataspace::TBasicInvoice& parent, const Gxdataspace::TPaymentDocument& document);

// The stored document (typeId 51 or 52) as a new one: what it takes from its invoice taken as it is
// now, unlinked, with no number and issued at today, its from-parent switches off. Null for a type
// that is no payment document.
std::unique_ptr<Gxdataspace::TPaymentDocument> ClonePaymentDocument(TObjectStore& store, std::uint16_t typeId,
                                                                    std::uint32_t id, std::uint32_t parentLink,
                                                                    Velmocommons::TDateTime today);

} // namespace Clientcommons
