/*
 * Applies a local KSeF change to the invoice in memory, then stores it, undoing it if the store
 * throws. Both edits check their precondition first and return false before anything is touched.
 */
#include "client/ksef/operations/KsefLocalEdits.h"

#include "client/ksef/api/Ksef2Identifiers.h"
#include "client/ksef/operations/KsefInvoiceColumns.h"
#include "client/ksef/operations/KsefInvoiceStore.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/protocol/KsefStatus.h"

#include <memory>

namespace Ksef2operations {

namespace {

// Changes the columns, stores them, and puts their earlier values back when the store fails.
template <typename TChange>
void StoreOrRestore(TKsefInvoiceStore& store, Gxdataspace::TBasicInvoice& invoice,
                    const std::vector<std::uint32_t>& columns, TChange change)
{
    Gxdataspace::TBasicInvoiceData& data = *invoice.GetBasicInvoiceData();
    // Must come before change(), because the catch block takes the values to put back from it.
    const std::unique_ptr<Datacore::TBasicDataObject> before = data.CreateSameType();
    change();
    try {
        store.Update(invoice, columns);
    } catch (...) {
        // Just the listed columns are put back, so the list has to cover whatever change()
        // modifies; another field would keep its new value after a failed store.
        for (const std::uint32_t column : columns) {
            data.FindProperty(column)->Assign(*before->FindProperty(column));
        }
        throw;
    }
}

} // namespace

bool SaveKsefNumber(TKsefInvoiceStore& store, Gxdataspace::TBasicInvoice& invoice, std::string_view number)
{
    // Empty passes so that a number entered earlier can be cleared.
    if (!number.empty() && !Ksef2client::IsKsefNumber(number)) {
        return false;
    }
    StoreOrRestore(store, invoice, KsefNumberColumns(),
                   [&] { invoice.InvoiceData<"ksef_no">().SetValue(std::string(number)); });
    return true;
}

bool ResetKsefOffline(TKsefInvoiceStore& store, Gxdataspace::TBasicInvoice& invoice)
{
    if (invoice.KsefStatus() != Protocol::TKsefStatus::Offline) {
        return false;
    }
    StoreOrRestore(store, invoice, OfflineResetColumns(), [&] { invoice.ResetKsefState(); });
    return true;
}

} // namespace Ksef2operations
