#include "server/business/checks/DuplicateContent.h"

#include "server/business/captions/DocumentCaptions.h"
#include "server/business/checks/CheckedWrite.h"
#include "server/business/checks/StoredObjects.h"
#include "server/business/numbering/StoredNumberKeys.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/properties/NumberProperties.h"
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
#include <optional>
#include <string>
#include <vector>

namespace Gxserver {

namespace {

using Datacore::TBasicDataObject;
using Gxdataspace::TBasicDocument;
using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TBasicInvoiceData;

// A duplicate's own values, an invoice's payment state, which a duplicate starts without, and what
// only shapes a printout, which the duplicate's window lets the user set.
constexpr std::array<std::uint32_t, 14> OwnColumns{
    TBasicDocumentData::ColumnId<"duplicate">(),
    TBasicDocumentData::ColumnId<"duplicate_date">(),
    TBasicInvoiceData::ColumnId<"ksef_status">(),
    TBasicInvoiceData::ColumnId<"kp">(),
    TBasicInvoiceData::ColumnId<"kw">(),
    TBasicInvoiceData::ColumnId<"remittance">(),
    TBasicInvoiceData::ColumnId<"store_payment_information">(),
    TBasicDocumentData::ColumnId<"language">(),
    TBasicDocumentData::ColumnId<"language_2">(),
    TBasicDocumentData::ColumnId<"use_language_2">(),
    TBasicDocumentData::ColumnId<"hide_serial_no">(),
    TBasicDocumentData::ColumnId<"print_with_parent">(),
    TBasicDocumentData::ColumnId<"render_currency_recalc">(),
    TBasicDocumentData::ColumnId<"currency_recalc_visibility">()};

// Values a window fills in when it opens a document that leaves them unset (a party's default
// country and kind of tax number, a quantity's decimals): a duplicate may carry them where its
// original holds the unset value.
constexpr std::array<std::uint32_t, 4> FilledColumns{
    Gxdataspace::TCustomer::ColumnId<"country">(),
    Gxdataspace::TCustomer::ColumnId<"correspondence_country">(),
    Gxdataspace::TCustomer::ColumnId<"nip_type">(), Gxdataspace::TProductQuantity::ColumnId<"resolution">()};

constexpr std::uint32_t DuplicateColumn = TBasicDocumentData::ColumnId<"duplicate">();
constexpr std::uint32_t NumberColumn = TBasicDocumentData::ColumnId<"serial_no">();
constexpr std::uint32_t KindColumn = TBasicDocumentData::ColumnId<"document_type">();

// At most this many stored documents of one class, kind and number are compared (more are a
// damaged database's).
constexpr int MaxOriginals = 8;

bool IsOwnColumn(std::uint32_t column)
{
    return std::ranges::find(OwnColumns, column) != OwnColumns.end();
}

// Whether the original leaves the column as a new object of its type has it.
bool IsUnsetFilled(const TBasicDataObject& original, const Datacore::TObjectProperty& kept)
{
    if (std::ranges::find(FilledColumns, kept.GetColumnId()) == FilledColumns.end()) {
        return false;
    }
    const std::unique_ptr<TBasicDataObject> fresh = Datacore::CreateDataObject(original.GetTypeId(), false);
    const Datacore::TObjectProperty* unset =
        fresh != nullptr ? fresh->FindProperty(kept.GetColumnId()) : nullptr;
    return unset != nullptr && unset->AsString() == kept.AsString();
}

bool IsPaymentPart(const Gxdataspace::TBasicInvoice* invoice, const TBasicDataObject& part)
{
    return invoice != nullptr && (&part == invoice->GetPayments() || &part == invoice->GetPaymentReceipts() ||
                                  &part == invoice->GetRemittanceForms());
}

// The values of the written document and of the one it is compared with, ids and links aside, and
// their owned parts pair by pair; the number is the key the original was found by, letter case
// aside. invoice: the written document when it is an invoice, whose payments are not compared.
bool SameContent(const Gxdataspace::TBasicInvoice* invoice, const TWrittenRow& written, const TWrittenRow& other)
{
    const TBasicDataObject& row = written.Row();
    const TBasicDataObject& otherRow = other.Row();
    if (row.GetTypeId() != otherRow.GetTypeId() || row.GetSubObjectCount() != otherRow.GetSubObjectCount()) {
        return false;
    }
    for (int i = 0; i < row.GetPropertyCount(); ++i) {
        const std::uint32_t column = row.GetProperty(i)->GetColumnId();
        if (IsOwnColumn(column) || column == NumberColumn || row.IsSubObjectLinkColumn(column)) {
            continue;
        }
        const Datacore::TObjectProperty* value = written.Value(column);
        const Datacore::TObjectProperty* kept = other.Value(column);
        if (value == nullptr || kept == nullptr ||
            (kept->AsString() != value->AsString() && !IsUnsetFilled(otherRow, *kept))) {
            return false;
        }
    }
    for (int i = 0; i < row.GetSubObjectCount(); ++i) {
        const TBasicDataObject& part = *row.GetSubObject(i);
        if (part.IsReferential() || IsPaymentPart(invoice, part)) {
            continue;
        }
        if (!part.IsObjectList()) {
            if (!SameContent(invoice, written.Part(i), other.Part(i))) {
                return false;
            }
            continue;
        }
        const std::vector<TWrittenRow> members = written.Members(i);
        const std::vector<TWrittenRow> kept = other.Members(i);
        if (!std::ranges::equal(members, kept, [invoice](const TWrittenRow& a, const TWrittenRow& b) {
                return SameContent(invoice, a, b);
            })) {
            return false;
        }
    }
    return true;
}

// What names a duplicate's original.
struct TDuplicateKey
{
    std::uint16_t typeId;
    std::uint32_t id;
    std::uint32_t kind;
    std::string number;
};

// The ids of the stored non-duplicates of the key's class, kind and number but the document
// itself; none, with code, when the query fails.
std::optional<std::vector<std::uint32_t>> Originals(TGxRequest& request, const TDuplicateKey& key, int& code)
{
    const std::string& table = TableById(key.typeId);
    const std::string serialNo = Column<TBasicDocumentData, "serial_no">();
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // As the free-number check compares: the digit runs find the rows, letter case aside.
    query.SetSql("SELECT " + table + ".id FROM " + table + ", " + Table<TBasicDocumentData>() + " WHERE " +
                 Column<TBasicDocumentData, "id">() + " = " + table + "." +
                 BareColumn<TBasicDocument, "basic_document_data">() + " AND " + SameNumberSql(serialNo, "?1") +
                 " AND " + Column<TBasicDocumentData, "document_type">() + " = ?2 AND " +
                 NotDuplicateSql(Column<TBasicDocumentData, "duplicate">()) + " AND " + table + ".id <> ?3 LIMIT " +
                 std::to_string(MaxOriginals));
    query.SetParams({key.number, std::int64_t{key.kind}, std::int64_t{key.id}});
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

bool Refuse(TGxRequest& request, Protocol::TBusinessError error, const char* key, const TDuplicateKey& duplicate,
            int& code)
{
    code = Protocol::Code(error);
    request.ReplyError(code, Velmocommons::GTL_LngStrW_2(request.Language(), "GXSERVER", key,
                                                         DocumentTitle(request.Language(), duplicate.kind,
                                                                       duplicate.number)));
    return false;
}

// Whether one of the originals has the written document's content; nullopt, with code, when one
// cannot be read.
std::optional<bool> MatchesAnOriginal(TCheckedWrite& write, const std::vector<std::uint32_t>& originals)
{
    const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(&write.Object());
    for (const std::uint32_t id : originals) {
        std::unique_ptr<TBasicDataObject> original = Datacore::CreateDataObject(write.Object().GetTypeId(), false);
        if (original == nullptr) {
            write.Code() = Protocol::ERROR_UNKNOWN_OBJECT_TYPE;
            return std::nullopt;
        }
        original->SetId(id);
        switch (LoadStoredTree(write.Request(), *original, write.Code())) {
        case TStoredLoad::Loaded:
            if (SameContent(invoice, write.Written(), TWrittenRow::Unwritten(*original))) {
                return true;
            }
            break;
        case TStoredLoad::Missing:
            break;
        case TStoredLoad::Unreadable:
        case TStoredLoad::ValuesFailed:
            return std::nullopt;
        }
    }
    return false;
}

} // namespace

bool CheckDuplicateContent(TCheckedWrite& write)
{
    const auto* document = dynamic_cast<const TBasicDocument*>(&write.Object());
    if (document == nullptr || document->GetBasicDocumentData() == nullptr) {
        return true;
    }
    if (!write.ReadStored()) {
        return false;
    }
    const TBasicDataObject* stored = write.Stored();
    const TWrittenRow written = write.Written();
    const std::optional<TWrittenRow> found = written.PartOf(*document->GetBasicDocumentData());
    if (!found || !found->IsSet(DuplicateColumn)) {
        return true;
    }
    const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(document);
    const TWrittenRow& header = *found;
    if (stored != nullptr && header.Before().IsSet(DuplicateColumn) &&
        header.Value(NumberColumn)->AsString() == header.Before().Value(NumberColumn)->AsString() &&
        SameContent(invoice, written, written.Before())) {
        return true;
    }
    const auto* kind = dynamic_cast<const Datacore::TUnsignedIntegerProperty*>(header.Value(KindColumn));
    const TDuplicateKey key{document->GetTypeId(), document->GetId(), kind != nullptr ? kind->GetValue() : 0,
                            header.Value(NumberColumn)->AsString()};
    const std::optional<std::vector<std::uint32_t>> originals = Originals(write.Request(), key, write.Code());
    if (!originals) {
        return false;
    }
    if (originals->empty()) {
        return Refuse(write.Request(), Protocol::TBusinessError::GXERROR_DUPLICATE_WITHOUT_ORIGINAL,
                      "GXERROR_DUPLICATE_WITHOUT_ORIGINAL", key, write.Code());
    }
    const std::optional<bool> matches = MatchesAnOriginal(write, *originals);
    if (!matches) {
        return false;
    }
    return *matches ||
           Refuse(write.Request(), Protocol::TBusinessError::GXERROR_DUPLICATE_DIFFERS, "GXERROR_DUPLICATE_DIFFERS",
                  key, write.Code());
}

} // namespace Gxserver
