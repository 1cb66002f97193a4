/*
 * Marks a list of documents as fully paid by adding to each a payment of the amount still due. The
 * ids and kinds arrive as two lists paired by position; a pair is turned into an object of the
 * kind's class, loaded, changed and saved. The whole list shares one write transaction, and the
 * first failure returns before the commit with its error already replied. Positions whose kind
 * keeps no payments are passed over without an error.
 */
#include "server/business/payments/FullyPaidDocuments.h"

#include "server/business/payments/DocumentForUpdate.h"
#include "server/business/request/GxRequest.h"
#include "server/catalog/registries/GxServerDatabase.h"
#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/Errors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Gxserver {

namespace {

constexpr std::uint32_t InterestNoteKind = Gxdataspace::KindInterestNote;
constexpr std::uint32_t AccountingNoteKind = Gxdataspace::KindAccountingNote;

// Where a document keeps its payments: the flag that says it does, and the list.
struct TPaymentRecord
{
    // Both members refer into the document, so a record must not outlive it.
    Datacore::TBooleanProperty& Flag;
    Gxdataspace::TPaymentsListBase& Payments;
};

// The flag sits in a different data class for each kind, so the caller passes the getter of that
// class. A failed cast arrives here as a null document and gives no record, as do missing data or
// a missing list.
template <typename TDocument, typename TData>
std::optional<TPaymentRecord> RecordOf(TDocument* document, TData* (TDocument::*data)() const)
{
    if (document == nullptr || (document->*data)() == nullptr || document->GetPayments() == nullptr) {
        return std::nullopt;
    }
    return TPaymentRecord{(document->*data)()->template Prop<"store_payment_information">(), *document->GetPayments()};
}

// None when documents of the kind keep no payments or the object is not of the kind's class.
std::optional<TPaymentRecord> PaymentRecordOf(Datacore::TBasicDataObject& object, std::uint32_t kind)
{
    if (Gxdataspace::IsInvoiceDocumentType(kind)) {
        return RecordOf(dynamic_cast<Gxdataspace::TBasicInvoice*>(&object), &Gxdataspace::TBasicInvoice::GetBasicInvoiceData);
    }
    if (kind == InterestNoteKind) {
        return RecordOf(dynamic_cast<Gxdataspace::TInterestNote*>(&object), &Gxdataspace::TInterestNote::GetInterestNoteData);
    }
    if (kind == AccountingNoteKind) {
        return RecordOf(dynamic_cast<Gxdataspace::TAccountingNote*>(&object),
                        &Gxdataspace::TAccountingNote::GetAccountingNoteData);
    }
    return std::nullopt;
}

// The document of the position, ready to be loaded; null for a position to skip.
std::unique_ptr<Datacore::TBasicDataObject> PayableDocument(std::uint32_t id, std::uint32_t kind)
{
    if (!Gxdataspace::DocumentTypeStoresPaymentInformation(kind)) {
        return nullptr;
    }
    const unsigned typeId = Gxdataspace::DocumentTypeToObjectType(kind);
    if (typeId == 0 || Gxserverdatabase::GetGxObjectsArray().GetObject(typeId) == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Datacore::TBasicDataObject> document = Datacore::CreateDataObject(typeId, false);
    // The class is tested on the still empty object, so an unsuitable position is skipped before
    // its document is read. MakeFullyPaid relies on this test when it uses the record without
    // checking it.
    if (!document || !PaymentRecordOf(*document, kind)) {
        return nullptr;
    }
    document->SetId(id);
    return document;
}

// False once an error is replied.
bool MakeFullyPaid(TGxRequest& request, Datacore::TBasicDataObject& document, std::uint32_t kind)
{
    if (!LoadDocumentForUpdate(request, document)) {
        return false;
    }
    const TPaymentRecord record = *PaymentRecordOf(document, kind);
    // Both conditions are needed to leave the document alone: while the flag is unset it still has
    // to be stored, even with nothing due.
    if (record.Flag.GetValue() && record.Payments.GetAmountDue() == Velmocommons::Currency{}) {
        return true;
    }
    record.Flag.SetValue(true);
    Gxdataspace::TPayment& payment = *record.Payments.AddNew();
    // The new payment is already in the list when the amount due is read, so it must count as
    // nothing until its amount is set. With 40 still due it gets 40.
    payment.Prop<"amount">().SetValue(record.Payments.GetAmountDue());
    payment.SetInserted(true);

    // Limits the document's saved columns to the flag, although all of them were loaded.
    Datacore::TSmartColsRange flagOnly;
    flagOnly.Include(record.Flag.GetColumnId());
    document.SetSaveColumns(flagOnly);
    int code = 0;
    if (!request.UpdateObjectRecord(document, code, false)) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

} // namespace

void MakeDocumentsFullyPaid(TGxRequest& request, int)
{
    const Velmoserver::TPostArray& fields = request.Fields();
    if (!fields.HasField("id") || !fields.HasField("documenttype")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> kinds;
    Velmocommons::SplitTextToNumbers(U';', fields.GetText("id"), ids);
    Velmocommons::SplitTextToNumbers(U';', fields.GetText("documenttype"), kinds);
    // The loop below reads both lists by one index, so a shorter list of kinds would be read past
    // its end. Ids "5;8" with kinds "1;17" mean document 5 of kind 1 and document 8 of kind 17.
    if (ids.size() != kinds.size()) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    // Lists without entries are a success with nothing to do, settled before a transaction is
    // opened.
    if (ids.empty()) {
        request.ReplyOk();
        return;
    }
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(Velmoserver::TOnFailure::ReplyError);
    // The failed start has already replied its error, so nothing more is sent.
    if (!transaction) {
        return;
    }
    // An id given twice is loaded afresh the second time, finds the flag set and nothing due, and
    // gets no second payment.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::unique_ptr<Datacore::TBasicDataObject> document = PayableDocument(ids[i], kinds[i]);
        if (document && !MakeFullyPaid(request, *document, kinds[i])) {
            return;
        }
    }
    // OK is replied only once the commit has succeeded; a failed commit replies its own error.
    if (request.Database().CommitTransaction(*transaction, Velmoserver::TOnFailure::ReplyError)) {
        request.ReplyOk();
    }
}

} // namespace Gxserver
