/*
 * Works in two passes over the invoice's description list: the first adds the fitting company
 * defaults that are not there yet, the second drops entries bound to another invoice type. Both
 * use the same type, read once at the start, so running it again with an unchanged type adds no
 * second copy.
 */
#include "client/commons/factories/KsefDescriptionDefaults.h"

#include "client/commons/seller/TemplateFills.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"

#include <cstdint>

namespace Clientcommons {

using namespace Gxdataspace;

namespace {

// The FA schema variant whose type codes the descriptions are bound to.
constexpr int KsefSchemaVariant = 3;
// As a description's bound type, 0 fits every invoice.
constexpr std::uint32_t AnyInvoiceType = 0;

bool Fits(const TKsefAdditionalDescription& description, std::uint32_t invoiceType)
{
    const std::uint32_t bound = description.Prop<"ksef_invoice_type">().GetValue();
    return bound == AnyInvoiceType || bound == invoiceType;
}

// Key and value must both match, so the same key with another value is a different description.
// Entries marked deleted do not count as held.
bool Holds(const TKsefAdditionalDescriptionsList& list, const TKsefAdditionalDescription& description)
{
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const TKsefAdditionalDescription& held = *list.GetItem(i);
        if (!held.IsDeleted() && held.Prop<"key">().GetValue() == description.Prop<"key">().GetValue() &&
            held.Prop<"value">().GetValue() == description.Prop<"value">().GetValue()) {
            return true;
        }
    }
    return false;
}

} // namespace

void ApplyKsefDescriptionDefaults(TBasicInvoice& invoice, Companysettings::TMySettings& settings)
{
    TKsefAdditionalDescriptionsList* descriptions = invoice.GetKsefAdditionalDescriptions();
    const auto invoiceType = static_cast<std::uint32_t>(invoice.GetKsefInvoiceType(KsefSchemaVariant));
    // An invoice type of 0 ends the method before either pass, so existing descriptions stay too.
    if (descriptions == nullptr || invoiceType == 0 ||
        !DocumentTypeHasKsefAdditionalDescriptions(invoice.Header<"document_type">().GetValue())) {
        return;
    }
    TKsefAdditionalDescriptionsList defaults;
    FillKsefDescriptions(settings.KsefAdditionalDescriptionTemplates(), defaults);
    for (int i = 0; i < defaults.GetItemCount(); ++i) {
        const TKsefAdditionalDescription& candidate = *defaults.GetItem(i);
        // The check runs against the invoice's growing list, so two equal defaults join only once.
        if (candidate.IsDeleted() || !candidate.Prop<"default">().GetValue() || !Fits(candidate, invoiceType) ||
            Holds(*descriptions, candidate)) {
            continue;
        }
        TKsefAdditionalDescription* copy = descriptions->AddNew();
        if (copy == nullptr) {
            return;
        }
        copy->AssignAsNew(candidate, false);
        copy->SetInserted(true);
    }
    // The index moves on only when the count stayed the same. If entry 1 of 3 is removed, the
    // count falls to 2 and index 1 is looked at again, now holding the former entry 2; an entry
    // merely marked deleted stays in place and is passed.
    for (int i = 0; i < descriptions->GetItemCount();) {
        TKsefAdditionalDescription* description = descriptions->GetItem(i);
        const int countBefore = descriptions->GetItemCount();
        if (!description->IsDeleted() && !Fits(*description, invoiceType)) {
            descriptions->MarkDeletedOrRemove(description);
        }
        if (descriptions->GetItemCount() == countBefore) {
            ++i;
        }
    }
}

} // namespace Clientcommons
