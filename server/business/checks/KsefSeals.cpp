#include "server/business/checks/KsefSeals.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlfunctions/SqlCaptionTables.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/KsefOperationColumns.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Gxserver {

namespace {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;
using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoice;
using Gxdataspace::TBasicInvoiceData;

constexpr std::uint32_t StatusColumn = TBasicInvoiceData::ColumnId<"ksef_status">();

// The invoice's links to its payment documents and whether it keeps its payments.
constexpr std::array<std::uint32_t, 4> PaymentColumns{
    TBasicInvoiceData::ColumnId<"kp">(), TBasicInvoiceData::ColumnId<"kw">(),
    TBasicInvoiceData::ColumnId<"remittance">(), TBasicInvoiceData::ColumnId<"store_payment_information">()};

bool Seals(std::uint32_t status)
{
    return status >= 1 && status <= 4;
}

struct TStatusMove
{
    std::uint32_t from;
    std::uint32_t to;
};

// Where a sealed status may go besides staying: an invoice sent (online or offline) is accepted or
// rejected, an offline one is sent or reset; an accepted one stays accepted.
constexpr TStatusMove SealedMoves[] = {{1, 4}, {1, 5}, {2, 1}, {2, 3}, {2, 0}, {3, 4}, {3, 5}};

bool MayMove(std::uint32_t from, std::uint32_t to)
{
    return from == to || std::ranges::any_of(SealedMoves, [&](const TStatusMove& move) {
               return move.from == from && move.to == to;
           });
}

bool IsFreeColumn(std::uint32_t column)
{
    return Gxdataspace::IsKsefOperationColumn(column) || std::ranges::find(PaymentColumns, column) != PaymentColumns.end();
}

// The payments and the payment documents, which a sealed invoice keeps taking.
bool IsFreePart(const TBasicInvoice& invoice, const TBasicDataObject& part)
{
    return &part == invoice.GetPayments() || &part == invoice.GetPaymentReceipts() ||
           &part == invoice.GetRemittanceForms();
}

bool ChangesPart(const TBasicInvoice& invoice, const TBasicDataObject& sent, const TBasicDataObject& stored);

// What the update writes of a list: its new and deleted members, and the changed ones, which must be
// the stored invoice's own.
bool ChangesList(const TBasicInvoice& invoice, const TBasicObjectList& sent, const TBasicObjectList& stored)
{
    for (int i = 0; i < sent.GetItemCount(); ++i) {
        const TBasicDataObject& member = *sent.GetItem(i);
        if (member.IsInserted() || member.IsDeleted()) {
            // Added and removed again on the client: nothing is written.
            if (member.IsInserted() && member.IsDeleted()) {
                continue;
            }
            return true;
        }
        if (!member.IsModified()) {
            continue;
        }
        const TBasicDataObject* partner = nullptr;
        for (int j = 0; j < stored.GetItemCount() && partner == nullptr; ++j) {
            if (stored.GetItem(j)->GetId() == member.GetId()) {
                partner = stored.GetItem(j);
            }
        }
        if (partner == nullptr || ChangesPart(invoice, member, *partner)) {
            return true;
        }
    }
    return false;
}

// Whether the update writes a value other than the stored one into the sealed part, the KSeF
// operations' and the payments' columns aside.
bool ChangesPart(const TBasicInvoice& invoice, const TBasicDataObject& sent, const TBasicDataObject& stored)
{
    if (sent.GetId() != stored.GetId() || sent.GetSubObjectCount() != stored.GetSubObjectCount()) {
        return true;
    }
    const Datacore::TSmartColsRange range = sent.GetSaveColumns();
    const bool allColumns = range.Contains(Datacore::AllColumns);
    for (int i = 0; i < sent.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *sent.GetProperty(i);
        const std::uint32_t column = property.GetColumnId();
        if ((!allColumns && !range.Contains(column)) || IsFreeColumn(column)) {
            continue;
        }
        const Datacore::TObjectProperty* kept = stored.FindProperty(column);
        if (kept == nullptr || kept->AsString() != property.AsString()) {
            return true;
        }
    }
    for (int i = 0; i < sent.GetSubObjectCount(); ++i) {
        const TBasicDataObject& part = *sent.GetSubObject(i);
        const TBasicDataObject& storedPart = *stored.GetSubObject(i);
        if (part.IsReferential() || IsFreePart(invoice, part)) {
            continue;
        }
        const auto* list = dynamic_cast<const TBasicObjectList*>(&part);
        const auto* storedList = dynamic_cast<const TBasicObjectList*>(&storedPart);
        if (list != nullptr ? storedList == nullptr || ChangesList(invoice, *list, *storedList)
                            : ChangesPart(invoice, part, storedPart)) {
            return true;
        }
    }
    return false;
}

// The error's text names the status.
bool Refuse(TGxRequest& request, Protocol::TBusinessError error, const char* key, std::uint32_t status, int& code)
{
    code = Protocol::Code(error);
    request.ReplyError(code, Velmocommons::GTL_LngStrW_2(request.Language(), "GXSERVER", key,
                                                         CodeCaption(KsefStatusCaptions, status, request.Language())));
    return false;
}

bool Refuse(TGxRequest& request, std::uint32_t status, int& code)
{
    return Refuse(request, Protocol::TBusinessError::GXERROR_KSEF_SEALED_INVOICE, "GXERROR_KSEF_SEALED_INVOICE", status,
                  code);
}

// Whether a stored non-duplicate of the invoice's class, kind and number holds the status; nullopt,
// with code, when the query fails.
std::optional<bool> OriginalHolds(TGxRequest& request, const TBasicInvoice& duplicate, std::uint32_t status, int& code)
{
    const std::string& table = TableById(duplicate.GetTypeId());
    const std::string& headers = Table<TBasicDocumentData>();
    const std::string& data = Table<TBasicInvoiceData>();
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + table + ".id FROM " + table + ", " + headers + ", " + data + " WHERE " + headers +
                 ".id = " + table + ".basic_document_data AND " + data + ".id = " + table +
                 ".basic_invoice_data AND " + Column<TBasicDocumentData, "serial_no">() + " = ?1 AND " +
                 Column<TBasicDocumentData, "document_type">() + " = ?2 AND NOT " +
                 Column<TBasicDocumentData, "duplicate">() + " AND " + Column<TBasicInvoiceData, "ksef_status">() +
                 " = ?3 LIMIT 1");
    query.SetParams({duplicate.Header<"serial_no">().GetValue(),
                     std::int64_t{duplicate.Header<"document_type">().GetValue()}, std::int64_t{status}});
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return std::nullopt;
    }
    return query.GetRowCount() > 0;
}

// The invoice as the database holds it; null, with code, when it cannot be read, and for an
// invoice not stored (nothing to guard).
std::unique_ptr<TBasicDataObject> StoredInvoice(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    std::unique_ptr<TBasicDataObject> stored = Datacore::CreateDataObject(object.GetTypeId(), false);
    if (!stored) {
        code = Protocol::ERROR_UNKNOWN_OBJECT_TYPE;
        return nullptr;
    }
    stored->SetId(object.GetId());
    if (LoadStoredTree(request, *stored, code) != TStoredLoad::Loaded) {
        return nullptr;
    }
    return stored;
}

const TBasicInvoice* InvoiceOf(const TBasicDataObject& object)
{
    const auto* invoice = dynamic_cast<const TBasicInvoice*>(&object);
    return invoice != nullptr && invoice->GetBasicInvoiceData() != nullptr ? invoice : nullptr;
}

} // namespace

bool CheckKsefStatusOnInsert(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    const TBasicInvoice* invoice = InvoiceOf(object);
    if (invoice == nullptr) {
        return true;
    }
    const std::uint32_t status = invoice->InvoiceData<"ksef_status">().GetValue();
    if (status == 0) {
        return true;
    }
    if (invoice->Header<"duplicate">().GetValue()) {
        const std::optional<bool> held = OriginalHolds(request, *invoice, status, code);
        if (!held) {
            return false;
        }
        if (*held) {
            return true;
        }
    }
    return Refuse(request, Protocol::TBusinessError::GXERROR_KSEF_STATUS_ON_NEW_INVOICE,
                  "GXERROR_KSEF_STATUS_ON_NEW_INVOICE", status, code);
}

bool CheckKsefSealOnUpdate(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    const TBasicInvoice* invoice = InvoiceOf(object);
    if (invoice == nullptr) {
        return true;
    }
    const std::unique_ptr<TBasicDataObject> stored = StoredInvoice(request, object, code);
    if (!stored) {
        return code == 0;
    }
    const TBasicInvoice& kept = dynamic_cast<const TBasicInvoice&>(*stored);
    const std::uint32_t status = kept.InvoiceData<"ksef_status">().GetValue();
    if (!Seals(status)) {
        return true;
    }
    const TBasicInvoiceData& data = *invoice->GetBasicInvoiceData();
    const Datacore::TSmartColsRange range = data.GetSaveColumns();
    const bool writesStatus = range.Contains(Datacore::AllColumns) || range.Contains(StatusColumn);
    if ((writesStatus && !MayMove(status, data.Prop<"ksef_status">().GetValue())) ||
        ChangesPart(*invoice, object, kept)) {
        return Refuse(request, status, code);
    }
    return true;
}

bool CheckKsefSealOnDelete(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    if (InvoiceOf(object) == nullptr) {
        return true;
    }
    const std::unique_ptr<TBasicDataObject> stored = StoredInvoice(request, object, code);
    if (!stored) {
        return code == 0;
    }
    const std::uint32_t status = dynamic_cast<const TBasicInvoice&>(*stored).InvoiceData<"ksef_status">().GetValue();
    return !Seals(status) || Refuse(request, status, code);
}

} // namespace Gxserver
