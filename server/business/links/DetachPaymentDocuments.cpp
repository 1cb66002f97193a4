// Extended actions 12 and 69: the cash slips and transfer forms of an invoice cut loose from it, and
// then, for 69, the invoice deleted in the same transaction, so that a refused delete keeps them
// attached.
#include "server/business/links/DocumentLinks.h"

#include "server/business/request/GxRequest.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Errors.h"

#include <optional>

namespace Gxserver {

namespace {

using Velmoserver::TOnFailure;

// Serves both directions: the columns read from the invoice and the columns written for each
// detached document, so that values taken over from the invoice are saved too.
Datacore::TSmartColsRange AllColumns()
{
    Datacore::TSmartColsRange range;
    range.Include(Datacore::AllColumns);
    return range;
}

// Each member keeps the values it took from the invoice, loses its link and is written; false
// once replied.
template <typename TDocument, Gxdataspace::TColumnName Link>
bool DetachMembers(TGxRequest& request, const Datacore::TBasicObjectList* list)
{
    // A list that is null counts as empty, so an invoice without such documents passes with
    // nothing to do.
    for (int i = 0; list != nullptr && i < list->GetItemCount(); ++i) {
        auto* document = dynamic_cast<TDocument*>(list->GetItem(i));
        if (document == nullptr) {
            continue;
        }
        // Comes before the update, so the values taken from the invoice and the cleared link are
        // written together.
        document->StoreParentValues();
        document->template Prop<Link>().SetValue(0);
        document->SetSaveColumns(AllColumns());
        int code = 0;
        if (!request.UpdateObjectRecord(*document, code, true)) {
            // The update may have answered the client itself; a second reply is sent only if it
            // has not.
            if (!request.ReplySent()) {
                request.ReplyError(code);
            }
            return false;
        }
    }
    return true;
}

} // namespace

// The request is checked before the transaction is opened. From then on, each return before the
// commit leaves the work uncommitted, and with it the links cleared so far.
void DetachPaymentDocuments(TGxRequest& request, int scope)
{
    const bool deleteInvoice = scope == DetachAndDelete;
    if (!request.Fields().HasField("id") || !request.Fields().HasField("objecttype")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    // Missing access rights count as no right to delete. A plain detach does not ask for this
    // right.
    if (deleteInvoice && (request.AccessRights() == nullptr ||
                          !request.AccessRights()->MayRunAction(Protocol::ActionDeleteObjects))) {
        request.ReplyError(Protocol::ERROR_NO_PRIVILEGES);
        return;
    }
    const auto typeId = static_cast<std::uint32_t>(request.Fields().GetInteger("objecttype"));
    std::unique_ptr<Datacore::TBasicDataObject> object = Datacore::CreateDataObject(typeId, false);
    // Null both for a type that gives no object and for one that is not an invoice, so a single
    // check covers the two.
    auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(object.get());
    if (invoice == nullptr) {
        // Only the detach may be asked for anything: a delete names what it deletes.
        if (deleteInvoice) {
            request.ReplyError(Protocol::ERROR_INVALID_REQUEST_PARAM);
        } else {
            request.ReplyOk();
        }
        return;
    }
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    invoice->SetId(static_cast<std::uint32_t>(request.Fields().GetInteger("id")));
    bool found = false;
    if (!request.LoadObjectStructure(*invoice, found, false)) {
        request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
        return;
    }
    if (!found) {
        request.ReplyError(Protocol::ERROR_OBJECT_DOESNT_EXIST);
        return;
    }
    // Asked once the structure is loaded, so the invoice's parts are known, and before the first
    // document is written.
    if (!request.IsTreeNotLockedByOther(*invoice)) {
        request.ReplyError(Protocol::ERROR_OBJECT_IN_USE);
        return;
    }
    invoice->SetRetrieveColumns(AllColumns());
    int code = 0;
    if (!request.LoadObjectValues(*invoice, code, true)) {
        request.ReplyError(code);
        return;
    }
    // If the first list fails, the second is not started. DetachMembers has replied by then, so
    // nothing is sent here.
    if (!DetachMembers<Gxdataspace::TRemittanceForm, "remittance_form_invoice">(request, invoice->GetRemittanceForms()) ||
        !DetachMembers<Gxdataspace::TPaymentReceipt, "payment_receipt_invoice">(request, invoice->GetPaymentReceipts())) {
        return;
    }
    // Runs after the detach, when the cash slips and transfer forms no longer point to the
    // invoice.
    if (deleteInvoice && !request.DeleteStoredObject(typeId, invoice->GetId(), code)) {
        if (!request.ReplySent()) {
            request.ReplyError(code);
        }
        return;
    }
    // The OK follows the commit, so the client is not told of success for changes that were not
    // kept.
    if (!request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        return;
    }
    request.ReplyOk();
}

} // namespace Gxserver
