/*
 * Decides whether an inserted or changed object may be saved, and adjusts it on the way. Both
 * entry points wrap the request, the object and the caller's code in a TCheckedWrite and run their
 * own constexpr list of checks over it until one answers false. The checks share that write: some
 * only read it, while others put a number, a trimmed text or re-enciphered settings into the
 * object, so later entries and the save itself meet the changed values. The order inside the lists
 * therefore matters. The reason for a refusal travels back through code.
 */
#include "server/business/checks/SaveChecks.h"

#include "server/business/checks/CheckedWrite.h"
#include "server/business/checks/CompanySettings.h"
#include "server/business/checks/CustomSettingsScope.h"
#include "server/business/checks/DocumentNumberCallPoint.h"
#include "server/business/checks/DocumentNumberText.h"
#include "server/business/checks/DuplicateContent.h"
#include "server/business/checks/FreeDocumentNumber.h"
#include "server/business/checks/KsefSeals.h"
#include "server/business/checks/ManualStockEvents.h"
#include "server/business/checks/OwnedRows.h"
#include "server/business/checks/SettingsSecrets.h"
#include "server/business/checks/UserAccountRules.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/system/SystemSettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TStockItem;
using Protocol::TBusinessError;

using Datacore::TBasicDataObject;
using Gxdataspace::TBasicDocument;

namespace {

// The first two ids belong to the header's type, TBasicDocumentData, and may be asked only of the
// header's row, not of the document row that owns it.
constexpr std::uint32_t HeaderSerialNo = Gxdataspace::TBasicDocumentData::ColumnId<"serial_no">();
constexpr std::uint32_t HeaderDuplicate = Gxdataspace::TBasicDocumentData::ColumnId<"duplicate">();
constexpr std::uint32_t UserCustomSettingsScope = Gxdataspace::TSystemUser::ColumnId<"custom_settings_scope">();
constexpr std::uint32_t UserCustomSettings = Gxdataspace::TSystemUser::ColumnId<"custom_settings">();

// Named apart because the checks treat them differently: fiscal receipts and remittance forms skip
// every number rule, and orders skip the number check of an update.
constexpr std::uint16_t FiscalReceiptTypeId = Gxdataspace::TFiscalReceipt::TypeId;
constexpr std::uint16_t RemittanceFormType = Gxdataspace::TRemittanceForm::TypeId;
constexpr std::uint16_t OrderType = Gxdataspace::TOrder::TypeId;
// The documents whose numbers are checked (orders on insert only).
constexpr std::array<std::uint16_t, 16> CheckedDocumentTypes{
    Gxdataspace::TRegularInvoice::TypeId,     Gxdataspace::TReceipt::TypeId,
    Gxdataspace::TMarginInvoice::TypeId,      Gxdataspace::TDailyReport::TypeId,
    Gxdataspace::TCrtNote::TypeId,            Gxdataspace::TRRInvoice::TypeId,
    RemittanceFormType,                       Gxdataspace::TPaymentReceipt::TypeId,
    Gxdataspace::TCrtInvoice::TypeId,         Gxdataspace::TReminder::TypeId,
    Gxdataspace::TInterestNote::TypeId,       Gxdataspace::TAccountingNote::TypeId,
    Gxdataspace::TGoodsDispatchedNote::TypeId, Gxdataspace::TGoodsReceivedNote::TypeId,
    FiscalReceiptTypeId,                      OrderType};

// Being in the table does not yet mean that the number is compared: fiscal receipts and remittance
// forms are listed, so CheckNewDocument tests the insert right for them, and then it lets them
// through.
bool IsCheckedDocument(std::uint16_t typeId)
{
    return std::ranges::find(CheckedDocumentTypes, typeId) != CheckedDocumentTypes.end();
}

// The document's number trimmed in place (CleanDocumentNumber), so that it is checked and stored
// as others will read it; none with 35 when it holds characters nobody can see.
std::optional<std::string> CleanNumber(TBasicDocument& document, int& code)
{
    // None and an empty string are different answers: none is a refusal with code set, while an
    // empty number comes back as a value that the caller has to judge.
    std::optional<std::string> number = CleanDocumentNumber(document.Header<"serial_no">().GetValue());
    if (!number) {
        code = Protocol::ERROR_INVALID_REQUEST_PARAM;
        return std::nullopt;
    }
    // Written back only when trimming changed it, so a number that was already trimmed leaves the
    // property untouched.
    if (*number != document.Header<"serial_no">().GetValue()) {
        document.Header<"serial_no">().SetValue(*number);
    }
    return number;
}

bool CheckNewDocument(TGxRequest& request, TBasicDocument& document, int& code)
{
    // The right comes first, so that a session without it is refused before any number is looked
    // up or taken.
    if (!CheckInsertAllowed(request)) {
        code = Protocol::ERROR_NO_PRIVILEGES;
        return false;
    }
    if (document.GetTypeId() == FiscalReceiptTypeId || document.GetTypeId() == RemittanceFormType) {
        return true;
    }
    // A duplicate keeps its original's number, which the duplicate check finds.
    if (document.Header<"duplicate">().GetValue()) {
        // Only has_value counts here, so a duplicate with an empty number passes; its number is
        // not compared with other documents, since sharing one is what a duplicate does.
        return CleanNumber(document, code).has_value();
    }
    Companysettings::TMySettings settings;
    // Comes before any use of the number, because the mode decides whether the sent number counts
    // at all; the same settings object then goes on to NextDocumentNumber.
    const std::optional<int> mode = NumberingMode(request, settings, code);
    if (!mode) {
        return false;
    }
    if (*mode == AutomaticNumbering) {
        // Whatever number the client sent is replaced without being looked at. An empty result
        // means failure, so it must never reach SetValue.
        const std::string number =
            NextDocumentNumber(request, document.Header<"document_type">().GetValue(),
                               document.Header<"date_of_issue">().GetValue(), settings, code);
        if (number.empty()) {
            return false;
        }
        document.Header<"serial_no">().SetValue(number);
        return true;
    }
    const std::optional<std::string> number = CleanNumber(document, code);
    if (!number) {
        return false;
    }
    // Tested after the trimming, so a number made only of trimmed characters counts as missing.
    if (number->empty()) {
        code = Code(TBusinessError::GXERROR_NO_SEQNO);
        return false;
    }
    // The 0 stands where CheckChangedDocument passes the header's id: a new document has no stored
    // header of its own to tell apart from the others.
    return IsNumberFree(request, *number, 0, code);
}

// Checked as the update leaves the document: its number and duplicate mark where it writes them,
// the stored ones elsewhere.
bool CheckChangedDocument(TCheckedWrite& write, TBasicDocument& document)
{
    if (document.GetTypeId() == FiscalReceiptTypeId || document.GetTypeId() == RemittanceFormType) {
        return true;
    }
    int& code = write.Code();
    // Written() lays the sent rows over the stored ones, so the stored tree has to be read before
    // it is asked for.
    if (!write.ReadStored()) {
        return false;
    }
    // PartOf finds the header by address, so it must be given the very object that the written
    // tree holds, not a copy with the same id. Without a header row there is nothing to compare
    // and the check passes.
    const std::optional<TWrittenRow> found = write.Written().PartOf(*document.GetBasicDocumentData());
    if (!found) {
        return true;
    }
    const TWrittenRow& header = *found;
    const bool writesNumber = header.Writes(HeaderSerialNo);
    // Must run before Value reads the number below: Value returns the sent property itself, so the
    // comparison then sees the trimmed text. A number that the save does not write is neither
    // cleaned nor refused.
    if (writesNumber && !CleanNumber(document, code)) {
        return false;
    }
    // Judged by the mark as it will be stored. A save that sets the mark passes without a
    // comparison; one that writes only a cleared mark on a stored duplicate goes on, and the
    // stored number is then compared, because the document stops being a duplicate.
    if (header.IsSet(HeaderDuplicate)) {
        return true;
    }
    const std::string number = header.Value(HeaderSerialNo)->AsString();
    // Refused as missing only when this save writes it; an empty number already stored goes on to
    // the comparison.
    if (writesNumber && number.empty()) {
        code = Code(TBusinessError::GXERROR_NO_SEQNO);
        return false;
    }
    // The id is that of the header row, not of the document, and it lets the document keep its own
    // number.
    return IsNumberFree(write.Request(), number, document.GetBasicDocumentData()->GetId(), code);
}

// One row is enough to refuse, hence LIMIT 1. A failed query is answered with its own code before
// the row count is read, so that it cannot pass for a product without a stock item.
bool CheckNewStockItem(TGxRequest& request, const Gxdataspace::TStockItem& item, int& code)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + Column<TStockItem, "id">() + " FROM " + Table<TStockItem>() + " WHERE " +
                 Column<TStockItem, "product_id">() + " = ?1 LIMIT 1");
    query.SetParams({std::int64_t{item.Prop<"product_id">().GetValue()}});
    if (!query.Execute(Velmoserver::TOnFailure::Quiet)) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return false;
    }
    if (query.GetRowCount() > 0) {
        code = Code(TBusinessError::GXERROR_STOCK_ITEM_ALREADY_EXISTS);
        return false;
    }
    return true;
}

// Only a save that writes the scope and the settings text together (and skips neither) changes the
// scope's groups.
bool SavesScope(const Gxdataspace::TSystemUser& user)
{
    // A range holding only custom_settings gives false, and so does one with AllColumns when the
    // skip range names either of the two columns.
    const Datacore::TSmartColsRange& save = user.SaveColumns();
    const Datacore::TSmartColsRange& skip = user.SkipSaveColumns();
    const bool writes = save.Contains(Datacore::AllColumns) ||
                        (save.Contains(UserCustomSettings) && save.Contains(UserCustomSettingsScope));
    return writes && !skip.Contains(UserCustomSettings) && !skip.Contains(UserCustomSettingsScope);
}

// Hands ApplyCustomSettingsScope the stored scope next to the user being saved, so that it can
// tell the old scope from the new one.
bool CheckChangedUser(TCheckedWrite& write, Gxdataspace::TSystemUser& user)
{
    // Comes before the read, so a save that leaves the scope alone does not ask for the stored
    // tree here.
    if (!SavesScope(user)) {
        return true;
    }
    if (!write.ReadStored()) {
        return false;
    }
    // The cast also covers a null Stored(), so a user without a stored row is answered as not
    // existing instead of being dereferenced.
    const auto* stored = dynamic_cast<const Gxdataspace::TSystemUser*>(write.Stored());
    if (stored == nullptr) {
        write.Code() = Protocol::ERROR_OBJECT_DOESNT_EXIST;
        return false;
    }
    return ApplyCustomSettingsScope(write.Request(), user, stored->Prop<"custom_settings_scope">().GetValue(),
                                    write.Code());
}

// Whether a column update names the link of an owned part (a document's header, an invoice's data),
// which every update keeps as stored: such a save would be answered without writing what it names.
bool NamesPartLink(const TBasicDataObject& object, const Datacore::TSmartColsRange& range)
{
    // The same range is tried at every depth, so the link of a part inside a part is found too.
    // Referential parts and lists are left out along with everything below them, so a save may
    // still name a reference.
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        const TBasicDataObject& part = *object.GetSubObject(i);
        if (!part.IsReferential() && !part.IsObjectList() &&
            (range.Contains(part.GetLinkColumn()) || NamesPartLink(part, range))) {
            return true;
        }
    }
    return false;
}

using TSaveCheck = bool (*)(TCheckedWrite&);

// Null when the object is of another type; the list entries turn that null into a pass.
template <typename TObject> TObject* As(TCheckedWrite& write)
{
    return dynamic_cast<TObject*>(&write.Object());
}

// The document of a checked kind with its header; null for any other object.
TBasicDocument* CheckedDocument(TCheckedWrite& write)
{
    // The header is tested here once, so the document checks can use Header and
    // GetBasicDocumentData without testing for null again.
    auto* document = As<TBasicDocument>(write);
    return IsCheckedDocument(write.Object().GetTypeId()) && document != nullptr &&
                   document->GetBasicDocumentData() != nullptr
               ? document
               : nullptr;
}

// Gives the re-enciphering the signature of a check. It never refuses, and objects without
// settings texts pass through unchanged.
bool ReencipherSettings(TCheckedWrite& write)
{
    ReencipherSavedSettings(write.Object());
    return true;
}

// The checks of an insert, in order: the number is cleaned (or taken) before the checks that find
// documents by it.
constexpr TSaveCheck InsertChecks[] = {
    [](TCheckedWrite& write) { return CheckOwnedRowOnInsert(write.Request(), write.Object(), write.Code()); },
    [](TCheckedWrite& write) {
        TBasicDocument* document = CheckedDocument(write);
        return document == nullptr || CheckNewDocument(write.Request(), *document, write.Code());
    },
    CheckKsefStatusOnInsert,
    CheckDuplicateContent,
    [](TCheckedWrite& write) {
        const auto* item = As<Gxdataspace::TStockItem>(write);
        return item == nullptr || CheckNewStockItem(write.Request(), *item, write.Code());
    },
    [](TCheckedWrite& write) {
        // Stands after the checks that may refuse the insert, because this one acts on the stock
        // item and does not only look.
        auto* event = As<Gxdataspace::TStockItemEvent>(write);
        return event == nullptr || ApplyManualStockEvent(write.Request(), *event, write.Code());
    },
    ReencipherSettings,
    [](TCheckedWrite& write) {
        // A new user has no stored scope, so 0 is passed as the old one. Standing after
        // ReencipherSettings, it meets a settings text whose secrets are already enciphered again.
        auto* user = As<Gxdataspace::TSystemUser>(write);
        return user == nullptr || ApplyCustomSettingsScope(write.Request(), *user, 0, write.Code());
    },
};

// The checks of an update, in order, all reading the one stored tree of the write.
constexpr TSaveCheck UpdateChecks[] = {
    [](TCheckedWrite& write) { return CheckOwnedRowOnUpdate(write.Request(), write.Object(), write.Code()); },
    [](TCheckedWrite& write) {
        // Only a save that lists its columns can be refused here; one of all columns covers the
        // links without naming them and passes.
        const Datacore::TSmartColsRange range = write.Object().GetSaveColumns();
        if (range.Contains(Datacore::AllColumns) || !NamesPartLink(write.Object(), range)) {
            return true;
        }
        write.Code() = Protocol::ERROR_OPERATION_NOT_SUPPORTED;
        return false;
    },
    CheckKsefSealOnUpdate,
    [](TCheckedWrite& write) {
        // Orders leave before CheckChangedDocument, so changing an order's number is not compared
        // with other documents here.
        TBasicDocument* document = CheckedDocument(write);
        return document == nullptr || write.Object().GetTypeId() == OrderType ||
               CheckChangedDocument(write, *document);
    },
    CheckDuplicateContent,
    ReencipherSettings,
    [](TCheckedWrite& write) {
        auto* user = As<Gxdataspace::TSystemUser>(write);
        return user == nullptr || CheckChangedUser(write, *user);
    },
};

// Stops at the first false, so no later check runs or acts after a refusal, and code keeps the
// reason of the check that refused. The span lets one function serve both lists, whatever their
// lengths.
bool RunChecks(std::span<const TSaveCheck> checks, TCheckedWrite& write)
{
    return std::ranges::all_of(checks, [&](TSaveCheck check) { return check(write); });
}

} // namespace

bool CheckInsertObject(TGxRequest& request, TBasicDataObject& object, int& code)
{
    // The false marks an insert, for which there is no stored tree to read. The write works on the
    // caller's object and code, so what the checks change is what gets saved.
    TCheckedWrite write(request, object, false, code);
    return RunChecks(InsertChecks, write);
}

bool CheckUpdateObject(TGxRequest& request, TBasicDataObject& object, int& code)
{
    TCheckedWrite write(request, object, true, code);
    return RunChecks(UpdateChecks, write);
}

} // namespace Gxserver
