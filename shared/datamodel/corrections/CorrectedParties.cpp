/*
 * Copies party columns between customers and keeps the additional purchasers of two customers in
 * step. Each operation first collects the active purchasers as a vector of pointers into the
 * customer's list, so that the list itself may grow or shrink while the vector is walked.
 * Purchasers are then matched by their trimmed purchaser_id, and missing ones are added as copies.
 * The recipient is written to as well: it receives the numbers by which later calls find the
 * pairs.
 */
#include "shared/datamodel/corrections/CorrectedParties.h"

#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace Gxdataspace {

namespace {

constexpr std::uint32_t RoleAdditionalPurchaser = 4;

// A third party without an entity reads as an empty id, just like a blank one, so callers treat
// both as unnumbered. Trimming lets " 2 " match "2".
std::string PurchaserId(const TThirdParty& party)
{
    return party.GetParty() == nullptr
               ? std::string()
               : Velmocommons::AnsiTrimText(party.GetParty()->Prop<"purchaser_id">().GetValue());
}

void SetPurchaserId(TThirdParty& party, const std::string& id)
{
    if (party.GetParty() != nullptr)
        party.GetParty()->Prop<"purchaser_id">().SetValue(id);
}

// The active additional purchasers of the customer, in list order.
std::vector<TThirdParty*> AdditionalPurchasers(const TCustomer& customer)
{
    std::vector<TThirdParty*> parties;
    const TThirdPartiesList* list = customer.GetThirdParties();
    for (int i = 0; list != nullptr && i < list->GetItemCount(); ++i) {
        TThirdParty* party = list->GetItem(i);
        if (party != nullptr && !party->IsDeleted() &&
            party->Prop<"role">().GetValue() == RoleAdditionalPurchaser)
            parties.push_back(party);
    }
    return parties;
}

// With duplicate ids the first in list order wins. The result points to the list's object, not
// into the vector, so it may outlive a temporary vector.
TThirdParty* FindById(const std::vector<TThirdParty*>& parties, const std::string& id)
{
    const auto found = std::find_if(parties.begin(), parties.end(),
                                    [&](const TThirdParty* party) { return PurchaserId(*party) == id; });
    return found == parties.end() ? nullptr : *found;
}

// A copy of the party added to the customer's third parties, marked inserted.
void AddCopy(TCustomer& customer, const TThirdParty& source, const std::string& id)
{
    TThirdParty* copy = customer.GetThirdParties()->AddNew();
    copy->SetInserted(true);
    if (copy->GetParty() != nullptr && source.GetParty() != nullptr)
        CopyPartyIdentity(*source.GetParty(), *copy->GetParty());
    copy->Prop<"role">().SetValue(source.Prop<"role">().GetValue());
    copy->Prop<"use">().SetValue(source.Prop<"use">().GetValue());
    SetPurchaserId(*copy, id);
}

// A number that is no number counts as 0.
int IdNumber(const std::string& id)
{
    // Leading digits are enough: "12a" gives 12, "x7" gives 0. A number too large for int leaves
    // the 0 in place.
    int value = 0;
    std::from_chars(id.data(), id.data() + id.size(), value);
    return value;
}

} // namespace

void CopyPartyColumns(const TCustomer& from, TCustomer& to, std::initializer_list<std::string_view> columns)
{
    for (const std::string_view name : columns) {
        // A name the customer table lacks is skipped silently, so a misspelt column shows up only
        // as a value that was not copied.
        const std::size_t index = IndexOfColumn(CustomerColumns, name);
        if (index >= std::size(CustomerColumns))
            continue;
        const std::uint16_t column = CustomerColumns[index].id;
        to.FindProperty(column)->Assign(*from.FindProperty(column));
    }
}

void CopyPartyIdentity(const TCustomer& from, TCustomer& to)
{
    CopyPartyColumns(from, to, {"name", "address", "country", "nip", "nip_type"});
}

bool HasNameAndAddress(const TCustomer& party)
{
    return !party.Prop<"name">().IsBlank() && !party.Prop<"address">().IsBlank();
}

void CopyAdditionalPurchasers(TCustomer& recipient, TCustomer& correctedPurchaser)
{
    if (correctedPurchaser.GetThirdParties() == nullptr)
        return;
    // Has to come before the copying, or the new copies would be dropped too. A recipient without
    // purchasers therefore leaves the corrected purchaser with none.
    correctedPurchaser.GetThirdParties()->MarkAllDeletedOrRemove();
    int number = 0;
    for (TThirdParty* party : AdditionalPurchasers(recipient)) {
        const std::string id = std::to_string(++number);
        AddCopy(correctedPurchaser, *party, id);
        // Old numbers are overwritten: recipients numbered "7" and blank become "1" and "2", the
        // same as their copies.
        SetPurchaserId(*party, id);
    }
}

void SyncAdditionalPurchasers(TCustomer& recipient, TCustomer& correctedPurchaser)
{
    if (correctedPurchaser.GetThirdParties() == nullptr || recipient.GetThirdParties() == nullptr)
        return;
    const std::vector<TThirdParty*> sources = AdditionalPurchasers(recipient);
    // Dropping comes before numbering. Say the recipient has "1" and a blank one, the corrected
    // purchaser "1" and "2": "2" is dropped here, then the blank one becomes "2" and is copied.
    // Numbered first, it would be taken for the old "2", whose identity would stay.
    for (TThirdParty* party : AdditionalPurchasers(correctedPurchaser)) {
        const std::string id = PurchaserId(*party);
        if (id.empty())
            continue;
        if (const TThirdParty* source = FindById(sources, id))
            party->Prop<"use">().SetValue(source->Prop<"use">().GetValue());
        else
            correctedPurchaser.GetThirdParties()->MarkDeletedOrRemove(party);
    }

    // Ids "1", "x7" and "3" give a highest of 3, so blank ones become "4", "5" and so on. Gaps are
    // not filled, which keeps a number already in use from being given twice.
    int highest = 0;
    for (const TThirdParty* source : sources)
        if (!PurchaserId(*source).empty())
            highest = std::max(highest, IdNumber(PurchaserId(*source)));
    for (TThirdParty* source : sources)
        if (PurchaserId(*source).empty())
            SetPurchaserId(*source, std::to_string(++highest));

    for (const TThirdParty* source : sources) {
        const std::string id = PurchaserId(*source);
        // The corrected purchasers are collected anew each time, so copies added in earlier rounds
        // are found and a repeated id updates the use instead of adding a second copy.
        if (TThirdParty* party = FindById(AdditionalPurchasers(correctedPurchaser), id))
            party->Prop<"use">().SetValue(source->Prop<"use">().GetValue());
        else
            AddCopy(correctedPurchaser, *source, id);
    }
}

} // namespace Gxdataspace
