/*
 * Fills the parts of a new document that depend on its kind and its party. Both functions read
 * document_type from the header, so it must be set before they run, and both leave a document
 * without the needed data or recipient untouched.
 */
#include "client/commons/factories/DocumentDefaults.h"

#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

#include <string>

namespace Clientcommons {

using namespace Gxdataspace;

namespace {

// The entries stay in the list and only their "use" flag is cleared.
template <class TList> void MarkUnused(TList* list)
{
    if (list == nullptr) {
        return;
    }
    for (int i = 0; i < list->GetItemCount(); ++i) {
        list->GetItem(i)->template Prop<"use">().SetValue(false);
    }
}

} // namespace

void ApplyDefaultRemarks(TBasicDocument& document, Companysettings::TMySettings& settings)
{
    if (document.GetBasicDocumentData() == nullptr) {
        return;
    }
    const TDocumentType kind = document.Header<"document_type">().GetValue();
    if (!DocumentTypeHasDefaultRemarks(kind)) {
        return;
    }
    // A kind with default remarks has its header written even when the lookup finds nothing, so a
    // remark already there is replaced.
    std::string remarks;
    settings.DefaultRemarks().FindValueByDocumentType(kind, remarks);
    document.Header<"remarks">().SetValue(remarks);
}

void ApplyRecipient(TBasicDocument& document, const TCustomer* party, const TFactoryContext& context)
{
    TCustomer* recipient = document.GetRecipient();
    if (recipient == nullptr) {
        return;
    }
    if (party != nullptr) {
        recipient->CopyFromCustomer(*party);
        // The copy brings the party's lists along, so they can be switched off only after it.
        if (!IsSaleOrDispatchDocumentType(document.Header<"document_type">().GetValue())) {
            MarkUnused(recipient->GetActualRecipients());
            MarkUnused(recipient->GetThirdParties());
        }
    }
    // Runs without a party too, so a blank recipient also gets the rule.
    ApplyCountryRule(context.countryRule, recipient);
}

} // namespace Clientcommons
