#include "server/business/checks/DuplicateContent.h"

#include "server/business/captions/DocumentCaptions.h"
#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Gxserver {

namespace {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;
using Gxdataspace::TBasicDocument;
using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoiceData;

// A duplicate's own values, and an invoice's payment state, which a duplicate starts without.
constexpr std::array<std::uint32_t, 7> OwnColumns{TBasicDocumentData::ColumnId<"duplicate">(),
                                                  TBasicDocumentData::ColumnId<"duplicate_date">(),
                                                  TBasicInvoiceData::ColumnId<"ksef_status">(),
                                                  TBasicInvoiceData::ColumnId<"kp">(),
                                                  TBasicInvoiceData::ColumnId<"kw">(),
                                                  TBasicInvoiceData::ColumnId<"remittance">(),
                                                  TBasicInvoiceData::ColumnId<"store_payment_information">()};

// At most this many stored documents of one class, kind and number are compared (more are a
// damaged database's).
constexpr int MaxOriginals = 8;

bool IsOwnColumn(std::uint32_t column)
{
    return std::ranges::find(OwnColumns, column) != OwnColumns.end();
}

bool IsPaymentPart(const Gxdataspace::TBasicInvoice* invoice, const TBasicDataObject& part)
{
    return invoice != nullptr && (&part == invoice->GetPayments() || &part == invoice->GetPaymentReceipts() ||
                                  &part == invoice->GetRemittanceForms());
}

// The members an insert writes: the new ones not removed again.
std::vector<const TBasicDataObject*> WrittenMembers(const TBasicObjectList& list, bool sent)
{
    std::vector<const TBasicDataObject*> members;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const TBasicDataObject& member = *list.GetItem(i);
        if (!sent || (member.IsInserted() && !member.IsDeleted())) {
            members.push_back(&member);
        }
    }
    return members;
}

bool SameContent(const Gxdataspace::TBasicInvoice* invoice, const TBasicDataObject& sent,
                 const TBasicDataObject& stored);

bool SameMembers(const Gxdataspace::TBasicInvoice* invoice, const TBasicObjectList& sent,
                 const TBasicObjectList& stored)
{
    const std::vector<const TBasicDataObject*> written = WrittenMembers(sent, true);
    const std::vector<const TBasicDataObject*> kept = WrittenMembers(stored, false);
    return std::ranges::equal(written, kept, [&](const TBasicDataObject* a, const TBasicDataObject* b) {
        return SameContent(invoice, *a, *b);
    });
}

// The values of the two trees, ids and links aside, and their owned parts pair by pair.
bool SameContent(const Gxdataspace::TBasicInvoice* invoice, const TBasicDataObject& sent,
                 const TBasicDataObject& stored)
{
    if (sent.GetTypeId() != stored.GetTypeId() || sent.GetSubObjectCount() != stored.GetSubObjectCount()) {
        return false;
    }
    for (int i = 0; i < sent.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *sent.GetProperty(i);
        const std::uint32_t column = property.GetColumnId();
        if (IsOwnColumn(column) || sent.IsSubObjectLinkColumn(column)) {
            continue;
        }
        const Datacore::TObjectProperty* kept = stored.FindProperty(column);
        if (kept == nullptr || kept->AsString() != property.AsString()) {
            return false;
        }
    }
    for (int i = 0; i < sent.GetSubObjectCount(); ++i) {
        const TBasicDataObject& part = *sent.GetSubObject(i);
        const TBasicDataObject& keptPart = *stored.GetSubObject(i);
        if (part.IsReferential() || IsPaymentPart(invoice, part)) {
            continue;
        }
        const auto* list = dynamic_cast<const TBasicObjectList*>(&part);
        const auto* keptList = dynamic_cast<const TBasicObjectList*>(&keptPart);
        if (list != nullptr ? keptList == nullptr || !SameMembers(invoice, *list, *keptList)
                            : !SameContent(invoice, part, keptPart)) {
            return false;
        }
    }
    return true;
}

// The ids of the stored non-duplicates of the document's class, kind and number; none, with code,
// when the query fails.
std::optional<std::vector<std::uint32_t>> Originals(TGxRequest& request, const TBasicDocument& duplicate,
                                                    int& code)
{
    const std::string& table = TableById(duplicate.GetTypeId());
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + table + ".id FROM " + table + ", " + Table<TBasicDocumentData>() + " WHERE " +
                 Column<TBasicDocumentData, "id">() + " = " + table + "." +
                 BareColumn<TBasicDocument, "basic_document_data">() + " AND " +
                 Column<TBasicDocumentData, "serial_no">() + " = ?1 AND " +
                 Column<TBasicDocumentData, "document_type">() + " = ?2 AND NOT " +
                 Column<TBasicDocumentData, "duplicate">() + " LIMIT " + std::to_string(MaxOriginals));
    query.SetParams({duplicate.Header<"serial_no">().GetValue(),
                     std::int64_t{duplicate.Header<"document_type">().GetValue()}});
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return std::nullopt;
    }
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < query.GetRowCount(); ++i) {
        ids.push_back(static_cast<std::uint32_t>(query.GetRow(i).GetInt64(0)));
    }
    return ids;
}

bool Refuse(TGxRequest& request, const TBasicDocument& duplicate, int& code)
{
    code = Protocol::Code(Protocol::TBusinessError::GXERROR_DUPLICATE_DIFFERS);
    request.ReplyError(code,
                       Velmocommons::GTL_LngStrW_2(
                           request.Language(), "GXSERVER", "GXERROR_DUPLICATE_DIFFERS",
                           DocumentTitle(request.Language(), duplicate.Header<"document_type">().GetValue(),
                                         duplicate.Header<"serial_no">().GetValue())));
    return false;
}

} // namespace

bool CheckDuplicateContent(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    const auto* duplicate = dynamic_cast<const TBasicDocument*>(&object);
    if (duplicate == nullptr || duplicate->GetBasicDocumentData() == nullptr ||
        !duplicate->Header<"duplicate">().GetValue()) {
        return true;
    }
    const std::optional<std::vector<std::uint32_t>> originals = Originals(request, *duplicate, code);
    if (!originals) {
        return false;
    }
    for (const std::uint32_t id : *originals) {
        std::unique_ptr<TBasicDataObject> original = Datacore::CreateDataObject(object.GetTypeId(), false);
        if (original == nullptr) {
            code = Protocol::ERROR_UNKNOWN_OBJECT_TYPE;
            return false;
        }
        original->SetId(id);
        switch (LoadStoredTree(request, *original, code)) {
        case TStoredLoad::Loaded:
            if (SameContent(dynamic_cast<const Gxdataspace::TBasicInvoice*>(&object), object, *original)) {
                return true;
            }
            break;
        case TStoredLoad::Missing:
            break;
        case TStoredLoad::Unreadable:
        case TStoredLoad::ValuesFailed:
            return false;
        }
    }
    return originals->empty() || Refuse(request, *duplicate, code);
}

} // namespace Gxserver
