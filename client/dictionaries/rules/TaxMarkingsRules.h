#pragma once

#include <cstdint>

namespace Gxdataspace {
class TBasicInvoice;
class TOrder;
} // namespace Gxdataspace

// What the "GTU and procedures" window reads from and writes to a document, apart from its widgets:
// the GTU and procedure bit sets with their print flags, and which set the document keeps as its own.
// An invoice without the legacy flag of a set takes that set from its items, so the window only shows
// it and OK keeps it; an order takes every value shown. Qt-free; not thread-safe (data objects).
namespace Clientdictionaries {

struct TTaxMarkings
{
    std::uint32_t productGroups = 0;
    bool renderProductGroups = false;
    std::uint32_t procedures = 0;
    bool renderProcedures = false;

    bool operator==(const TTaxMarkings&) const = default;
};

// Whether the document keeps each set as its own: the set's list is editable exactly then.
struct TOwnTaxSets
{
    bool productGroups = false;
    bool procedures = false;

    bool operator==(const TOwnTaxSets&) const = default;
};

TTaxMarkings MarkingsOf(const Gxdataspace::TBasicInvoice& invoice);
TTaxMarkings MarkingsOf(const Gxdataspace::TOrder& order);
TOwnTaxSets OwnTaxSetsOf(const Gxdataspace::TBasicInvoice& invoice);
TOwnTaxSets OwnTaxSetsOf(const Gxdataspace::TOrder& order);

// The print flags always; a set only where the invoice keeps it as its own.
void StoreMarkings(Gxdataspace::TBasicInvoice& invoice, const TTaxMarkings& shown);
void StoreMarkings(Gxdataspace::TOrder& order, const TTaxMarkings& shown);

} // namespace Clientdictionaries
