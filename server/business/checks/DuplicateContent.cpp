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
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/parties/Customer.h"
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

// Values a window fills in when it opens a document that leaves them unset (a party's default
// country and kind of tax number, a quantity's decimals): a duplicate may carry them where its
// original holds the unset value.
constexpr std::array<std::uint32_t, 4> FilledColumns{
    Gxdataspace::TCustomer::ColumnId<"country">(),
    Gxdataspace::TCustomer::ColumnId<"correspondence_country">(),
    Gxdataspace::TCustomer::ColumnId<"nip_type">(), Gxdataspace::TProductQuantity::ColumnId<"resolution">()};

// At most this many stored documents of one class, kind and number are compared (more are a
// damaged database's).
constexpr int MaxOriginals = 8;

bool IsOwnColumn(std::uint32_t column)
{
    return std::ranges::find(OwnColumns, column) != OwnColumns.end();
}

// Whether the original leaves the column as a new object of its type has it.
bool IsUnsetFilled(const TBasicDataObject& stored, const Datacore::TObjectProperty& kept)
{
    if (std::ranges::find(FilledColumns, kept.GetColumnId()) == FilledColumns.end()) {
        return false;
    }
    const std::unique_ptr<TBasicDataObject> fresh = Datacore::CreateDataObject(stored.GetTypeId(), false);
    const Datacore::TObjectProperty* unset =
        fresh != nullptr ? fresh->FindProperty(kept.GetColumnId()) : nullptr;
    return unset != nullptr && unset->AsString() == kept.AsString();
}

bool IsPaymentPart(const Gxdataspace::TBasicInvoice* invoice, const TBasicDataObject& part)
{
    return invoice != nullptr && (&part == invoice->GetPayments() || &part == invoice->GetPaymentReceipts() ||
                                  &part == invoice->GetRemittanceForms());
}

// What the two trees are: the sent one of an insert or of an update, and the stored original.
struct TComparison
{
    const Gxdataspace::TBasicInvoice* invoice;
    bool update;
};

// The members a save leaves: an insert's new ones and an update's kept ones, not removed; every
// stored one.
std::vector<const TBasicDataObject*> WrittenMembers(const TBasicObjectList& list, bool sent, bool update)
{
    std::vector<const TBasicDataObject*> members;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const TBasicDataObject& member = *list.GetItem(i);
        if (!sent || ((update || member.IsInserted()) && !member.IsDeleted())) {
            members.push_back(&member);
        }
    }
    return members;
}

bool SameContent(const TComparison& comparison, const TBasicDataObject& sent, const TBasicDataObject& stored);

bool SameMembers(const TComparison& comparison, const TBasicObjectList& sent, const TBasicObjectList& stored)
{
    const std::vector<const TBasicDataObject*> written = WrittenMembers(sent, true, comparison.update);
    const std::vector<const TBasicDataObject*> kept = WrittenMembers(stored, false, comparison.update);
    return std::ranges::equal(written, kept, [&](const TBasicDataObject* a, const TBasicDataObject* b) {
        return SameContent(comparison, *a, *b);
    });
}

// The values of the two trees, ids and links aside, and their owned parts pair by pair.
bool SameContent(const TComparison& comparison, const TBasicDataObject& sent, const TBasicDataObject& stored)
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
        if (kept == nullptr || (kept->AsString() != property.AsString() && !IsUnsetFilled(stored, *kept))) {
            return false;
        }
    }
    for (int i = 0; i < sent.GetSubObjectCount(); ++i) {
        const TBasicDataObject& part = *sent.GetSubObject(i);
        const TBasicDataObject& keptPart = *stored.GetSubObject(i);
        if (part.IsReferential() || IsPaymentPart(comparison.invoice, part)) {
            continue;
        }
        const auto* list = dynamic_cast<const TBasicObjectList*>(&part);
        const auto* keptList = dynamic_cast<const TBasicObjectList*>(&keptPart);
        if (list != nullptr ? keptList == nullptr || !SameMembers(comparison, *list, *keptList)
                            : !SameContent(comparison, part, keptPart)) {
            return false;
        }
    }
    return true;
}

// The ids of the stored non-duplicates of the document's class, kind and number but the document
// itself; none, with code, when the query fails.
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
                 Column<TBasicDocumentData, "duplicate">() + " AND " + table + ".id <> ?3 LIMIT " +
                 std::to_string(MaxOriginals));
    query.SetParams({duplicate.Header<"serial_no">().GetValue(),
                     std::int64_t{duplicate.Header<"document_type">().GetValue()},
                     std::int64_t{duplicate.GetId()}});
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

bool Check(TGxRequest& request, const TBasicDataObject& object, bool update, int& code)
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
            if (SameContent({dynamic_cast<const Gxdataspace::TBasicInvoice*>(&object), update}, object,
                            *original)) {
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

} // namespace

bool CheckDuplicateContentOnInsert(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    return Check(request, object, false, code);
}

bool CheckDuplicateContentOnUpdate(TGxRequest& request, const TBasicDataObject& object, int& code)
{
    // An update of some columns (KSeF steps, payments, links) leaves the content as stored.
    return !object.GetSaveColumns().Contains(Datacore::AllColumns) || Check(request, object, true, code);
}

} // namespace Gxserver
