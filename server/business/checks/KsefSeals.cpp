#include "server/business/checks/KsefSeals.h"

#include "server/business/checks/CheckedWrite.h"
#include "server/business/checks/StoredObjects.h"
#include "server/business/numbering/StoredNumberKeys.h"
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
#include "shared/protocol/Codes.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/KsefStatus.h"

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
using Protocol::TKsefStatus;

constexpr std::uint32_t StatusColumn = TBasicInvoiceData::ColumnId<"ksef_status">();

// The invoice's links to its payment documents and whether it keeps its payments.
constexpr std::array<std::uint32_t, 4> PaymentColumns{
    TBasicInvoiceData::ColumnId<"kp">(), TBasicInvoiceData::ColumnId<"kw">(),
    TBasicInvoiceData::ColumnId<"remittance">(), TBasicInvoiceData::ColumnId<"store_payment_information">()};

// The invoice being updated and the status the database holds it in.
struct TSeal
{
    const TBasicInvoice& invoice;
    TKsefStatus status;
};

// Whether the stored value is the column's cleared one (an empty text, the empty date).
bool IsCleared(const TBasicDataObject& stored, const Datacore::TObjectProperty& value)
{
    const std::unique_ptr<TBasicDataObject> blank = Datacore::CreateDataObject(stored.GetTypeId(), false);
    Datacore::TObjectProperty* cleared = blank ? blank->FindProperty(value.GetColumnId()) : nullptr;
    if (cleared == nullptr) {
        return false;
    }
    cleared->Clear();
    return cleared->AsString() == value.AsString();
}

// Whether the update may write the value into the column: the payments' columns always, the KSeF
// columns as the status's next steps free them.
bool MayWrite(const TSeal& seal, std::uint32_t column, const TBasicDataObject& stored,
              const Datacore::TObjectProperty* kept)
{
    if (std::ranges::find(PaymentColumns, column) != PaymentColumns.end()) {
        return true;
    }
    switch (Gxdataspace::KsefColumnUse(seal.status, column)) {
    case Gxdataspace::TKsefColumnUse::Free:
        return true;
    case Gxdataspace::TKsefColumnUse::WhileEmpty:
        return kept != nullptr && IsCleared(stored, *kept);
    case Gxdataspace::TKsefColumnUse::Kept:
        break;
    }
    return false;
}

// The payments and the payment documents, which a sealed invoice keeps taking.
bool IsFreePart(const TBasicInvoice& invoice, const TBasicDataObject& part)
{
    return &part == invoice.GetPayments() || &part == invoice.GetPaymentReceipts() ||
           &part == invoice.GetRemittanceForms();
}

bool ChangesPart(const TSeal& seal, const TBasicDataObject& sent, const TBasicDataObject& stored);

// What the update writes of a list: its new and deleted members, and the changed ones, which must be
// the stored invoice's own.
bool ChangesList(const TSeal& seal, const TBasicObjectList& sent, const TBasicObjectList& stored)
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
        if (partner == nullptr || ChangesPart(seal, member, *partner)) {
            return true;
        }
    }
    return false;
}

// Whether the update writes a value other than the stored one into the sealed part where it may
// not (MayWrite).
bool ChangesPart(const TSeal& seal, const TBasicDataObject& sent, const TBasicDataObject& stored)
{
    if (sent.GetId() != stored.GetId() || sent.GetSubObjectCount() != stored.GetSubObjectCount()) {
        return true;
    }
    const Datacore::TSmartColsRange range = sent.GetSaveColumns();
    const bool allColumns = range.Contains(Datacore::AllColumns);
    for (int i = 0; i < sent.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *sent.GetProperty(i);
        const std::uint32_t column = property.GetColumnId();
        if (!allColumns && !range.Contains(column)) {
            continue;
        }
        const Datacore::TObjectProperty* kept = stored.FindProperty(column);
        if ((kept == nullptr || kept->AsString() != property.AsString()) &&
            !MayWrite(seal, column, stored, kept)) {
            return true;
        }
    }
    for (int i = 0; i < sent.GetSubObjectCount(); ++i) {
        const TBasicDataObject& part = *sent.GetSubObject(i);
        const TBasicDataObject& storedPart = *stored.GetSubObject(i);
        if (part.IsReferential() || IsFreePart(seal.invoice, part)) {
            continue;
        }
        const auto* list = dynamic_cast<const TBasicObjectList*>(&part);
        const auto* storedList = dynamic_cast<const TBasicObjectList*>(&storedPart);
        if (list != nullptr ? storedList == nullptr || ChangesList(seal, *list, *storedList)
                            : ChangesPart(seal, part, storedPart)) {
            return true;
        }
    }
    return false;
}

// The error's text names the status.
bool Refuse(TGxRequest& request, Protocol::TBusinessError error, const char* key, TKsefStatus status,
            int& code)
{
    code = Protocol::Code(error);
    request.ReplyError(code,
                       Velmocommons::GTL_LngStrW_2(
                           request.Language(), "GXSERVER", key,
                           CodeCaption(KsefStatusCaptions, Protocol::Code(status), request.Language())));
    return false;
}

bool Refuse(TGxRequest& request, TKsefStatus status, int& code)
{
    return Refuse(request, Protocol::TBusinessError::GXERROR_KSEF_SEALED_INVOICE, "GXERROR_KSEF_SEALED_INVOICE", status,
                  code);
}

// Whether a stored non-duplicate of the invoice's class, kind and number holds the status; nullopt,
// with code, when the query fails.
std::optional<bool> OriginalHolds(TGxRequest& request, const TBasicInvoice& duplicate, TKsefStatus status,
                                  int& code)
{
    const std::string& table = TableById(duplicate.GetTypeId());
    const std::string& headers = Table<TBasicDocumentData>();
    const std::string& data = Table<TBasicInvoiceData>();
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + table + ".id FROM " + table + ", " + headers + ", " + data + " WHERE " + headers +
                 ".id = " + table + ".basic_document_data AND " + data + ".id = " + table +
                 ".basic_invoice_data AND " + SameNumberSql(Column<TBasicDocumentData, "serial_no">(), "?1") +
                 " AND " + Column<TBasicDocumentData, "document_type">() + " = ?2 AND " +
                 NotDuplicateSql(Column<TBasicDocumentData, "duplicate">()) + " AND " +
                 Column<TBasicInvoiceData, "ksef_status">() + " = ?3 LIMIT 1");
    query.SetParams({duplicate.Header<"serial_no">().GetValue(),
                     std::int64_t{duplicate.Header<"document_type">().GetValue()},
                     std::int64_t{Protocol::Code(status)}});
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

bool Writes(const TBasicInvoice& invoice, std::uint32_t column)
{
    const Datacore::TSmartColsRange range = invoice.GetBasicInvoiceData()->GetSaveColumns();
    return range.Contains(Datacore::AllColumns) || range.Contains(column);
}

// Whether the save gives a column of KSeF's receipt a value of its own (neither the cleared one nor
// the one kept) while the status it leaves is not acceptance. kept: null for an insert.
bool WritesReceiptUnaccepted(const TBasicInvoice& invoice, const TBasicInvoice* kept, TKsefStatus status)
{
    if (status == TKsefStatus::Accepted) {
        return false;
    }
    const TBasicDataObject& data = *invoice.GetBasicInvoiceData();
    return std::ranges::any_of(Gxdataspace::KsefReceiptColumns, [&](std::uint32_t column) {
        const Datacore::TObjectProperty* value = data.FindProperty(column);
        const Datacore::TObjectProperty* before =
            kept != nullptr ? kept->GetBasicInvoiceData()->FindProperty(column) : nullptr;
        return Writes(invoice, column) && value != nullptr && !IsCleared(data, *value) &&
               (before == nullptr || before->AsString() != value->AsString());
    });
}

// The error's text is the code's own.
bool RefuseStep(int& code)
{
    code = Protocol::Code(Protocol::TBusinessError::GXERROR_KSEF_STEP_REFUSED);
    return false;
}

// The update of the invoice against the invoice as stored.
bool CheckUpdate(TGxRequest& request, const TBasicInvoice& invoice, const TBasicInvoice& kept, int& code)
{
    const TKsefStatus status = kept.KsefStatus();
    const TKsefStatus next = Writes(invoice, StatusColumn) ? invoice.KsefStatus() : status;
    const bool sealed = Protocol::KsefSealsInvoice(status);
    if (!Protocol::KsefStatusMayMove(status, next) || WritesReceiptUnaccepted(invoice, &kept, next)) {
        return sealed ? Refuse(request, status, code) : RefuseStep(code);
    }
    return !sealed || !ChangesPart({invoice, status}, invoice, kept) || Refuse(request, status, code);
}

} // namespace

bool CheckKsefStatusOnInsert(TCheckedWrite& write)
{
    const TBasicInvoice* invoice = InvoiceOf(write.Object());
    if (invoice == nullptr) {
        return true;
    }
    const TKsefStatus status = invoice->KsefStatus();
    if (status != TKsefStatus::None) {
        // Only a duplicate may be stored with a status: the one its original holds.
        const std::optional<bool> held = invoice->Header<"duplicate">().GetValue()
                                             ? OriginalHolds(write.Request(), *invoice, status, write.Code())
                                             : false;
        if (!held) {
            return false;
        }
        if (!*held) {
            return Refuse(write.Request(), Protocol::TBusinessError::GXERROR_KSEF_STATUS_ON_NEW_INVOICE,
                          "GXERROR_KSEF_STATUS_ON_NEW_INVOICE", status, write.Code());
        }
    }
    return !WritesReceiptUnaccepted(*invoice, nullptr, status) || RefuseStep(write.Code());
}

bool CheckKsefSealOnUpdate(TCheckedWrite& write)
{
    const TBasicInvoice* invoice = InvoiceOf(write.Object());
    if (invoice == nullptr) {
        return true;
    }
    if (!write.ReadStored()) {
        return false;
    }
    // An invoice not stored has nothing to guard.
    const TBasicDataObject* stored = write.Stored();
    return stored == nullptr ||
           CheckUpdate(write.Request(), *invoice, dynamic_cast<const TBasicInvoice&>(*stored), write.Code());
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
    return CheckUpdate(request, *invoice, dynamic_cast<const TBasicInvoice&>(*stored), code);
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
    const TKsefStatus status = dynamic_cast<const TBasicInvoice&>(*stored).KsefStatus();
    return !Protocol::KsefSealsInvoice(status) || Refuse(request, status, code);
}

} // namespace Gxserver
