/*
 * Copies the company's settings templates field by field into live list entries, and edited
 * entries back into templates. Each public function supplies only a lambda that maps one pair of
 * records, while two shared loops do the clearing, adding and skipping. A lambda returns false to
 * refuse its record, and the loop then leaves nothing for it in the target. Both loops clear the
 * target first, so a call replaces its content instead of merging into it. The two directions are
 * written out separately, so a new field needs a line in both or it is lost on the way back.
 */
#include "client/commons/seller/TemplateFills.h"

#include "shared/xmlschema/values/XsdWhiteSpace.h"

#include <cstdint>
#include <type_traits>

namespace Clientcommons {

using namespace Gxdataspace;
using namespace Companysettings;

namespace {

// Clears the list, then one inserted entry per template that the assigner takes.
template <class TTemplates, class TList, class TAssign>
void FillFromTemplates(const TTemplates& templates, TList& list, TAssign assign)
{
    // Has to come before the first AddNew, or it would take the new entries too. Saved entries
    // stay in the list marked deleted, so indexes need not match the templates: with one saved
    // entry left over, template 0 lands at index 1.
    list.MarkAllDeletedOrRemove();
    for (int i = 0; i < templates.GetItemCount(); ++i) {
        auto* entry = list.AddNew();
        // Without an entry there is nothing to write into, so the fill ends here and keeps the
        // entries added so far.
        if (entry == nullptr) {
            return;
        }
        // The assigner writes straight into the list's own entry, which is why the entry is added
        // before it is known whether the template will be taken.
        if (!assign(*templates.GetItems(i), *entry)) {
            // A refused template must not leave a blank row behind, so its entry goes out again
            // before it is ever marked inserted.
            list.RemoveItem(entry);
            continue;
        }
        // Set last, so that only accepted entries count as new rows still to be stored.
        entry->SetInserted(true);
    }
}

// Empties the templates, then one per entry not marked deleted that the store takes.
template <class TList, class TTemplates, class TStore> void StoreToTemplates(const TList& list, TTemplates& templates, TStore store)
{
    // The old templates go even when the list turns out empty or holds only deleted entries; the
    // result is then an empty template list.
    templates.ClearItems();
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const auto& entry = *list.GetItem(i);
        // Deleted entries can still sit in the list until the deletion is stored, so they have to
        // be skipped here by their flag.
        if (entry.IsDeleted()) {
            continue;
        }
        // The template type is taken from what GetItems returns. The call inside decltype is not
        // evaluated, so the list just emptied is not read. Filling a local candidate first means a
        // refused entry adds nothing that would have to be removed again.
        std::remove_pointer_t<decltype(templates.GetItems(0))> candidate;
        if (store(entry, candidate)) {
            *templates.AddItem() = candidate;
        }
    }
}

// Templates hold codes and positions as signed numbers, the data objects as unsigned ones. A
// negative value wraps instead of failing: -1 becomes 4294967295, and Signed turns that back into
// -1.
std::uint32_t Unsigned(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

// Undoes Unsigned bit for bit, so a number survives the way into a list and back unchanged.
std::int32_t Signed(std::uint32_t value)
{
    return static_cast<std::int32_t>(value);
}

// The party data that the third-party and authorised-party templates both carry.
template <class TPartyTemplate> void FillPartyData(const TPartyTemplate& from, TCustomer& entity)
{
    entity.Prop<"name">().SetValue(from.Name);
    entity.Prop<"address">().SetValue(from.Address);
    entity.Prop<"country">().SetValue(Unsigned(from.Country));
    entity.Prop<"gln">().SetValue(from.Gln);
    entity.Prop<"nip">().SetValue(from.Nip);
    entity.Prop<"eori">().SetValue(from.Eori);
    entity.Prop<"correspondence_address">().SetValue(from.CorrespondenceAddress);
    entity.Prop<"correspondence_country">().SetValue(Unsigned(from.CorrespondenceCountry));
    entity.Prop<"phone">().SetValue(from.Phone);
    entity.Prop<"email">().SetValue(from.Email);
}

} // namespace

// Takes every template, even one with an empty name or value, and copies the texts with their
// white space as it stands.
void FillCustomFields(const TCustomFieldTemplates& templates, TCustomFieldsList& list)
{
    FillFromTemplates(templates, list, [](const TCustomFieldTemplate& from, TCustomField& to) {
        to.Prop<"name">().SetValue(from.Name);
        to.Prop<"value">().SetValue(from.Value);
        to.Prop<"category">().SetValue(from.Category);
        to.Prop<"document_type">().SetValue(from.DocumentType);
        to.Prop<"language">().SetValue(from.Language);
        to.Prop<"position">().SetValue(Unsigned(from.Position));
        return true;
    });
}

void FillThirdParties(const TThirdPartyTemplates& templates, TThirdPartiesList& list)
{
    FillFromTemplates(templates, list, [](const TThirdPartyTemplate& from, TThirdParty& to) {
        to.Prop<"role">().SetValue(Unsigned(from.Role));
        to.Prop<"role_description">().SetValue(from.RoleDescription);
        // A reference, so the values land in the entry's own party and not in a copy. The pointer
        // is not checked: an entry must come with its party.
        TCustomer& entity = *to.GetParty();
        FillPartyData(from, entity);
        // These two fields are set outside FillPartyData because the authorised-party template
        // does not pass them.
        entity.Prop<"nip_type">().SetValue(Unsigned(from.NipType));
        entity.Prop<"customer_no">().SetValue(from.CustomerNo);
        to.Prop<"share">().SetValue(from.Share);
        to.Prop<"use">().SetValue(from.Use);
        to.Prop<"print">().SetValue(from.Print);
        return true;
    });
}

// The party's nip_type and customer_no are not touched here, so they keep whatever a newly added
// entry starts with.
void FillAuthorizedParties(const TAuthorizedPartyTemplates& templates, TAuthorizedPartiesList& list)
{
    FillFromTemplates(templates, list, [](const TAuthorizedPartyTemplate& from, TAuthorizedParty& to) {
        to.Prop<"role">().SetValue(Unsigned(from.Role));
        TCustomer& entity = *to.GetParty();
        FillPartyData(from, entity);
        to.Prop<"print">().SetValue(from.Print);
        return true;
    });
}

void FillKsefDescriptions(const TKsefAdditionalDescriptionTemplates& templates, TKsefAdditionalDescriptionsList& list)
{
    FillFromTemplates(templates, list, [](const TKsefAdditionalDescriptionTemplate& from, TKsefAdditionalDescription& to) {
        // Collapsing comes before the emptiness test, so a key of blanks alone counts as empty. A
        // key "  Numer \t  umowy  " becomes "Numer umowy" and is kept.
        const std::string key = Xsd::XsdCollapseWhiteSpace(from.Key);
        const std::string value = Xsd::XsdCollapseWhiteSpace(from.Value);
        if (key.empty() || value.empty()) {
            return false;
        }
        to.Prop<"key">().SetValue(key);
        to.Prop<"value">().SetValue(value);
        to.Prop<"ksef_invoice_type">().SetValue(Unsigned(from.KsefInvoiceType));
        to.Prop<"default">().SetValue(from.Default);
        return true;
    });
}

void FillBankAccounts(const TBankAccountTemplates& templates, TBankAccountsList& list)
{
    FillFromTemplates(templates, list, [](const TBankAccountTemplate& from, TBankAccount& to) {
        const std::string number = Xsd::XsdCollapseWhiteSpace(from.Number);
        // The number is the one text an account cannot do without; the swift code, bank name and
        // description may be empty and do not stop the entry.
        if (number.empty()) {
            return false;
        }
        to.Prop<"number">().SetValue(number);
        to.Prop<"swift">().SetValue(Xsd::XsdCollapseWhiteSpace(from.Swift));
        to.Prop<"bank_name">().SetValue(Xsd::XsdCollapseWhiteSpace(from.BankName));
        to.Prop<"description">().SetValue(Xsd::XsdCollapseWhiteSpace(from.Description));
        to.Prop<"default">().SetValue(from.Default);
        to.Prop<"render">().SetValue(from.Render);
        to.Prop<"ksef">().SetValue(from.Ksef);
        return true;
    });
}

// Copies values only: an entry's id and its inserted flag are not carried, so a later fill makes
// new entries from these templates.
void CustomFieldsToTemplates(const TCustomFieldsList& list, TCustomFieldTemplates& templates)
{
    StoreToTemplates(list, templates, [](const TCustomField& from, TCustomFieldTemplate& to) {
        to.Name = from.Prop<"name">().GetValue();
        to.Value = from.Prop<"value">().GetValue();
        to.Category = from.Prop<"category">().GetValue();
        to.DocumentType = from.Prop<"document_type">().GetValue();
        to.Language = from.Prop<"language">().GetValue();
        to.Position = Signed(from.Prop<"position">().GetValue());
        return true;
    });
}

void ThirdPartiesToTemplates(const TThirdPartiesList& list, TThirdPartyTemplates& templates)
{
    StoreToTemplates(list, templates, [](const TThirdParty& from, TThirdPartyTemplate& to) {
        to.Role = Signed(from.Prop<"role">().GetValue());
        to.RoleDescription = from.Prop<"role_description">().GetValue();
        // As in the fill, the party pointer is followed unchecked, so each entry that is not
        // deleted must have one.
        const TCustomer& entity = *from.GetParty();
        to.Name = entity.Prop<"name">().GetValue();
        to.Address = entity.Prop<"address">().GetValue();
        to.Country = Signed(entity.Prop<"country">().GetValue());
        to.Gln = entity.Prop<"gln">().GetValue();
        to.Nip = entity.Prop<"nip">().GetValue();
        to.NipType = Signed(entity.Prop<"nip_type">().GetValue());
        to.Eori = entity.Prop<"eori">().GetValue();
        to.CorrespondenceAddress = entity.Prop<"correspondence_address">().GetValue();
        to.CorrespondenceCountry = Signed(entity.Prop<"correspondence_country">().GetValue());
        to.Phone = entity.Prop<"phone">().GetValue();
        to.Email = entity.Prop<"email">().GetValue();
        to.CustomerNo = entity.Prop<"customer_no">().GetValue();
        to.Share = from.Prop<"share">().GetValue();
        to.Use = from.Prop<"use">().GetValue();
        to.Print = from.Prop<"print">().GetValue();
        return true;
    });
}

void AuthorizedPartiesToTemplates(const TAuthorizedPartiesList& list, TAuthorizedPartyTemplates& templates)
{
    StoreToTemplates(list, templates, [](const TAuthorizedParty& from, TAuthorizedPartyTemplate& to) {
        to.Role = Signed(from.Prop<"role">().GetValue());
        const TCustomer& entity = *from.GetParty();
        to.Name = entity.Prop<"name">().GetValue();
        to.Address = entity.Prop<"address">().GetValue();
        to.Country = Signed(entity.Prop<"country">().GetValue());
        to.Gln = entity.Prop<"gln">().GetValue();
        to.Nip = entity.Prop<"nip">().GetValue();
        to.Eori = entity.Prop<"eori">().GetValue();
        to.CorrespondenceAddress = entity.Prop<"correspondence_address">().GetValue();
        to.CorrespondenceCountry = Signed(entity.Prop<"correspondence_country">().GetValue());
        to.Phone = entity.Prop<"phone">().GetValue();
        to.Email = entity.Prop<"email">().GetValue();
        to.Print = from.Prop<"print">().GetValue();
        return true;
    });
}

void KsefDescriptionsToTemplates(const TKsefAdditionalDescriptionsList& list, TKsefAdditionalDescriptionTemplates& templates)
{
    StoreToTemplates(list, templates, [](const TKsefAdditionalDescription& from, TKsefAdditionalDescriptionTemplate& to) {
        if (from.Prop<"key">().GetValue().empty() || from.Prop<"value">().GetValue().empty()) {
            return false;
        }
        to.Key = Xsd::XsdCollapseWhiteSpace(from.Prop<"key">().GetValue());
        to.Value = Xsd::XsdCollapseWhiteSpace(from.Prop<"value">().GetValue());
        to.KsefInvoiceType = Signed(from.Prop<"ksef_invoice_type">().GetValue());
        to.Default = from.Prop<"default">().GetValue();
        return true;
    });
}

// Refuses no entry and copies the texts as they are. An entry with an empty number therefore
// becomes a template, which FillBankAccounts would pass over on the next fill.
void BankAccountsToTemplates(const TBankAccountsList& list, TBankAccountTemplates& templates)
{
    StoreToTemplates(list, templates, [](const TBankAccount& from, TBankAccountTemplate& to) {
        to.Number = from.Prop<"number">().GetValue();
        to.Swift = from.Prop<"swift">().GetValue();
        to.BankName = from.Prop<"bank_name">().GetValue();
        to.Description = from.Prop<"description">().GetValue();
        to.Default = from.Prop<"default">().GetValue();
        to.Render = from.Prop<"render">().GetValue();
        to.Ksef = from.Prop<"ksef">().GetValue();
        return true;
    });
}

} // namespace Clientcommons
