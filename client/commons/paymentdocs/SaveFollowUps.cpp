/*
 * Runs the follow-ups on an unsaved document and can take them back. Track compares a list's
 * length before and after a step and records the new items; RunSaveFollowUps collects them in
 * TAddedFollowUps, from which WithdrawFollowUps removes just those and leaves the user's own
 * entries alone.
 */
#include "client/commons/paymentdocs/SaveFollowUps.h"

#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "shared/datamodel/documents/BasicDocument.h"

namespace Clientcommons {

using namespace Gxdataspace;

namespace {

// Appends the items the step added to the end of the list.
template <class TStep> void Track(Datacore::TBasicObjectList* list, std::vector<Datacore::TBasicDataObject*>& into,
                                  TStep step)
{
    const int before = list != nullptr ? list->GetItemCount() : 0;
    try {
        step();
    } catch (...) {
        // A step can fail after adding: AutoCreatePaymentReceipt has its receipt in the document
        // before it asks for the number. Recording it here lets the handler in RunSaveFollowUps
        // withdraw it.
        for (int i = before; list != nullptr && i < list->GetItemCount(); ++i) {
            into.push_back(list->GetItem(i));
        }
        throw;
    }
    // With 2 items before and 3 after, the one at index 2 is recorded; a null list records
    // nothing.
    for (int i = before; list != nullptr && i < list->GetItemCount(); ++i) {
        into.push_back(list->GetItem(i));
    }
}

} // namespace

TAddedFollowUps RunSaveFollowUps(TBasicInvoice& document, Companysettings::TMySettings& settings,
                                 TServerConnection& connection, bool registerPayment)
{
    TAddedFollowUps added;
    if (document.GetId() != 0) {
        return added;
    }
    try {
        Track(document.GetRemittanceForms(), added.paymentDocuments,
              [&] { AutoCreateRemittance(document, settings); });
        if (registerPayment) {
            Track(document.GetPayments(), added.payments, [&] { AutoRegisterPayment(document, settings); });
        }
        Track(document.GetPaymentReceipts(), added.paymentDocuments,
              [&] { AutoCreatePaymentReceipt(document, settings, connection); });
    } catch (...) {
        WithdrawFollowUps(document, added);
        throw;
    }
    return added;
}

void WithdrawFollowUps(TBasicInvoice& document, const TAddedFollowUps& added)
{
    for (Datacore::TBasicDataObject* item : added.paymentDocuments) {
        // RemovePaymentDocument takes a document, so an item of another class is passed over.
        if (const auto* paymentDocument = dynamic_cast<const TBasicDocument*>(item)) {
            document.RemovePaymentDocument(*paymentDocument);
        }
    }
    if (Datacore::TBasicObjectList* payments = document.GetPayments()) {
        for (Datacore::TBasicDataObject* payment : added.payments) {
            payments->MarkDeletedOrRemove(payment);
        }
    }
}

} // namespace Clientcommons
