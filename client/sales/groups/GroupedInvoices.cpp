/*
 * Takes an order through to a new invoice in that order's group. The overload given an order id
 * reads the order, lets the group window, if there is one, decide whether to go on, and passes the
 * order to the overload that does the work. That one loads the group under locks, asks the dialog,
 * has the document fill itself and hands it to the caller's edit function. Giving up at a step
 * returns 0, and a guard object unlocks the group on each way out, exceptions included.
 */
#include "client/sales/groups/GroupedInvoices.h"

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/sales/groups/InvoiceGroupWnd.h"
#include "client/sales/groups/NewGrouppedInvoiceWnd.h"
#include "client/sales/groups/OrderDispatchedNote.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/sales/OrderInvoices.h"
#include "shared/datamodel/sales/SaleDocument.h"

#include <memory>

namespace Clientsales {

namespace {

// The group's invoices are let go of however the run ends.
class TGroupLocks
{
public:
    TGroupLocks(Clientcommons::TObjectStore& store, Gxdataspace::TInvoiceGroup& group)
        : FStore(store), FGroup(group)
    {
    }
    ~TGroupLocks() { Release(); }
    TGroupLocks(const TGroupLocks&) = delete;
    TGroupLocks& operator=(const TGroupLocks&) = delete;

    void Release()
    {
        // The flag is cleared before the unlock call, so an early release followed by the
        // destructor unlocks once only.
        if (FHeld) {
            FHeld = false;
            FStore.UnlockList(FGroup);
        }
    }

private:
    Clientcommons::TObjectStore& FStore;
    Gxdataspace::TInvoiceGroup& FGroup;
    bool FHeld = true;
};

} // namespace

std::uint32_t NewInvoiceInGroup(const TGroupedInvoiceRun& run, Clientcommons::TObjectStore& store,
                                const Gxdataspace::TStockManagingDocument& order)
{
    // The group reads its order only.
    Gxdataspace::TInvoiceGroup group(const_cast<Gxdataspace::TStockManagingDocument&>(order));
    // Made before the load, so a load that throws partway still ends in an unlock. Being declared
    // after the group, it is destroyed before it.
    TGroupLocks locks(store, group);
    store.LoadList(group, Clientcommons::TLoadMode::EditIfFree);
    run.dialog.SetGroup(group, order, run.defaultInvoiceKind);
    if (run.dialog.exec() != QDialog::Accepted)
        return 0;
    const std::uint32_t kind = run.dialog.InvoiceKind();
    std::unique_ptr<Datacore::TBasicDataObject> made =
        Datacore::CreateDataObject(Gxdataspace::DocumentTypeToObjectType(kind), false);
    // The cast gives null both for a missing object and for one that is not a sale document, and
    // the run then ends without a message.
    auto* invoice = dynamic_cast<Gxdataspace::TSaleDocument*>(made.get());
    if (invoice == nullptr)
        return 0;
    invoice->Header<"document_type">().SetValue(kind);
    Gxdataspace::GroupedInvoiceParams params;
    params.group = &group;
    params.order = &order;
    run.dialog.FillParams(params);
    if (!Gxdataspace::FillFromInvoices(*invoice, params)) {
        Velmocommons::ErrorMsg(params.errorText);
        return 0;
    }
    LinkOrderDispatchedNote(store, *invoice);
    // Both must agree: the caller's setting and a kind that keeps payment information.
    invoice->InvoiceData<"store_payment_information">().SetValue(
        run.storePaymentInformation && Gxdataspace::DocumentTypeStoresPaymentInformation(kind));
    locks.Release();
    // The invoice is still owned here, so the edit function may use the reference only during the
    // call. With no edit function set, the filled invoice is dropped and 0 returned.
    return run.edit ? run.edit(*invoice) : 0;
}

std::uint32_t NewInvoiceInGroup(const TGroupedInvoiceRun& run, Clientcommons::TServerConnection& connection,
                                std::uint32_t orderId, TInvoiceGroupWnd* groupWnd)
{
    Gxdataspace::TOrder order;
    order.SetId(orderId);
    Clientcommons::TObjectStore store(connection);
    {
        // The block ends the wait cursor before a window opens for the user.
        Velmocommons::TWaitCursor wait;
        store.Load(order, Clientcommons::TLoadMode::Read);
    }
    if (groupWnd != nullptr && !groupWnd->ShowGroup(orderId, order.Header<"serial_no">().GetValue()))
        return 0;
    return NewInvoiceInGroup(run, store, order);
}

} // namespace Clientsales
