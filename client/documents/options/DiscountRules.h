#pragma once

#include <cstdint>
#include <optional>

// What the discount dialog and the discount type combo decide, without widgets. Discount types of a
// stock-managing document: 0 none, 1 the customer's discount, 2 one discount for all items, 3 each
// item its own. The caller allows choices by flags: 2 customer, 4 all items, 8 each item. Any
// thread.
namespace Clientdocuments {

inline constexpr std::uint8_t DiscountAllowsCustomer = 2;
inline constexpr std::uint8_t DiscountAllowsAllItems = 4;
inline constexpr std::uint8_t DiscountAllowsEachItem = 8;

// The dialog's radio buttons: customer, products or none in one group; all items or each item
// inside products.
struct TDiscountRadios
{
    bool customer = false;
    bool products = false;
    bool allItems = false;
    bool eachItem = false;
    bool none = false;

    bool operator==(const TDiscountRadios&) const = default;
};

struct TDiscountEnabling
{
    bool customerRadio = false;
    bool customerEdit = false;
    bool productsRadio = false;
    bool allItemsRadio = false;
    bool allItemsEdit = false;
    bool eachItemRadio = false;
    // A choice the flags forbid shows "0" in its edit.
    bool zeroCustomerEdit = false;
    bool zeroAllItemsEdit = false;

    bool operator==(const TDiscountEnabling&) const = default;
};

TDiscountEnabling DiscountEnablingFor(const TDiscountRadios& radios, std::uint8_t allowed);
// An unknown type checks nothing.
TDiscountRadios DiscountRadiosOfType(std::uint32_t discountType);
// Customer first, then each item, then all items; otherwise none.
std::uint32_t DiscountTypeOfRadios(const TDiscountRadios& radios);

// What the items grid allows a document of the kind: one discount for all items and each item its
// own always, the customer's discount except on a daily report (10) and a fiscal receipt (22).
std::uint8_t DiscountFlagsOfKind(std::uint32_t kind);

// The combo of the settings (section DISCOUNTTYPE): customer, each item, all items, none.
// No entry or an unknown one reads as 0 (none).
std::uint32_t DiscountTypeOfEntry(int entry);
// None for a type outside 0-3.
std::optional<int> EntryOfDiscountType(std::uint32_t discountType);

} // namespace Clientdocuments
