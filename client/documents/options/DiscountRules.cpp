/*
 * Turns the discount dialog's radio buttons and the settings combo into discount type numbers and
 * back, and works out which dialog controls are enabled. The kind of document gives a set of
 * flags, the flags and the checked buttons give the enabling, and the buttons give the type.
 * Nothing is kept between calls, so the enabling has to be computed again after a button changes.
 */
#include "client/documents/options/DiscountRules.h"

#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <array>

namespace Clientdocuments {

namespace {

// Indexed by combo entry, so entry 1 is type 3 and entry 2 is type 2; both lookups below read this
// one table and stay inverse to each other.
constexpr std::array<std::uint32_t, 4> TypeOfEntry{1, 3, 2, 0};

} // namespace

TDiscountEnabling DiscountEnablingFor(const TDiscountRadios& radios, std::uint8_t allowed)
{
    const bool customer = (allowed & DiscountAllowsCustomer) != 0;
    const bool allItems = (allowed & DiscountAllowsAllItems) != 0;
    const bool eachItem = (allowed & DiscountAllowsEachItem) != 0;
    TDiscountEnabling enabling;
    enabling.customerEdit = radios.customer && customer;
    enabling.customerRadio = customer;
    enabling.zeroCustomerEdit = !customer;
    // Either item flag opens the group; the two inner buttons also need the group to be checked.
    // With allowed 4 and products and eachItem checked, allItemsRadio is on while eachItemRadio
    // and allItemsEdit stay off.
    enabling.productsRadio = allItems || eachItem;
    enabling.eachItemRadio = radios.products && eachItem;
    enabling.allItemsRadio = radios.products && allItems;
    enabling.allItemsEdit = radios.products && radios.allItems && allItems;
    enabling.zeroAllItemsEdit = !allItems;
    return enabling;
}

TDiscountRadios DiscountRadiosOfType(std::uint32_t discountType)
{
    TDiscountRadios radios;
    switch (discountType) {
    case 0:
        radios.none = true;
        break;
    case 1:
        radios.customer = true;
        break;
    case 2:
        radios.products = radios.allItems = true;
        break;
    case 3:
        radios.products = radios.eachItem = true;
        break;
    default:
        break;
    }
    return radios;
}

std::uint32_t DiscountTypeOfRadios(const TDiscountRadios& radios)
{
    if (radios.customer)
        return 1;
    // An inner button counts only together with products, so one left checked under another choice
    // is ignored, and products alone falls through to 0.
    if (radios.products && radios.eachItem)
        return 3;
    if (radios.products && radios.allItems)
        return 2;
    return 0;
}

std::uint32_t DiscountTypeOfEntry(int entry)
{
    if (entry < 0 || entry >= static_cast<int>(TypeOfEntry.size()))
        return 0;
    return TypeOfEntry[static_cast<std::size_t>(entry)];
}

std::optional<int> EntryOfDiscountType(std::uint32_t discountType)
{
    for (std::size_t entry = 0; entry < TypeOfEntry.size(); ++entry) {
        if (TypeOfEntry[entry] == discountType)
            return static_cast<int>(entry);
    }
    return std::nullopt;
}

std::uint8_t DiscountFlagsOfKind(std::uint32_t kind)
{
    // Both item flags give 12; adding the customer flag gives 14.
    const std::uint8_t items = DiscountAllowsAllItems | DiscountAllowsEachItem;
    const bool noCustomer = kind == Protocol::Code(Protocol::TDocumentKind::DailyReport) ||
                            kind == Protocol::Code(Protocol::TDocumentKind::FiscalReceipt);
    return noCustomer ? items : static_cast<std::uint8_t>(items | DiscountAllowsCustomer);
}

} // namespace Clientdocuments
