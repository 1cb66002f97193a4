#include "server/business/checks/SaveChecks.h"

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
#include "server/business/checks/StoredObjects.h"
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
#include <string>

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;
using Gxdataspace::TStockItem;
using Protocol::TBusinessError;

using Datacore::TBasicDataObject;
using Gxdataspace::TBasicDocument;

namespace {

constexpr std::uint32_t HeaderSerialNo = Gxdataspace::TBasicDocumentData::ColumnId<"serial_no">();
constexpr std::uint32_t UserCustomSettingsScope = Gxdataspace::TSystemUser::ColumnId<"custom_settings_scope">();
constexpr std::uint32_t UserCustomSettings = Gxdataspace::TSystemUser::ColumnId<"custom_settings">();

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

bool IsCheckedDocument(std::uint16_t typeId)
{
    return std::ranges::find(CheckedDocumentTypes, typeId) != CheckedDocumentTypes.end();
}

// The document's number trimmed in place (CleanDocumentNumber), so that it is checked and stored
// as others will read it; none with 35 when it holds characters nobody can see.
std::optional<std::string> CleanNumber(TBasicDocument& document, int& code)
{
    std::optional<std::string> number = CleanDocumentNumber(document.Header<"serial_no">().GetValue());
    if (!number) {
        code = Protocol::ERROR_INVALID_REQUEST_PARAM;
        return std::nullopt;
    }
    if (*number != document.Header<"serial_no">().GetValue()) {
        document.Header<"serial_no">().SetValue(*number);
    }
    return number;
}

bool CheckNewDocument(TGxRequest& request, TBasicDocument& document, int& code)
{
    if (!CheckInsertAllowed(request)) {
        code = Protocol::ERROR_NO_PRIVILEGES;
        return false;
    }
    if (document.GetTypeId() == FiscalReceiptTypeId || document.GetTypeId() == RemittanceFormType) {
        return true;
    }
    Companysettings::TMySettings settings;
    const std::optional<int> mode = NumberingMode(request, settings, code);
    if (!mode) {
        return false;
    }
    const bool duplicate = document.Header<"duplicate">().GetValue();
    if (*mode == AutomaticNumbering && !duplicate) {
        const std::string number =
            NextDocumentNumber(request, document.Header<"document_type">().GetValue(),
                               document.Header<"date_of_issue">().GetValue(), settings, code);
        if (number.empty()) {
            return false;
        }
        document.Header<"serial_no">().SetValue(number);
        return true;
    }
    if (duplicate) {
        return true;
    }
    const std::optional<std::string> number = CleanNumber(document, code);
    if (!number) {
        return false;
    }
    if (number->empty()) {
        code = Code(TBusinessError::GXERROR_NO_SEQNO);
        return false;
    }
    return IsNumberFree(request, *number, 0, code);
}

bool CheckChangedDocument(TGxRequest& request, TBasicDocument& document, int& code)
{
    if (document.GetTypeId() == FiscalReceiptTypeId || document.GetTypeId() == RemittanceFormType ||
        document.Header<"duplicate">().GetValue()) {
        return true;
    }
    const Datacore::TSmartColsRange columns = document.GetSaveColumns();
    const bool writesNumber = columns.Contains(Datacore::AllColumns) || columns.Contains(HeaderSerialNo);
    const std::optional<std::string> number =
        writesNumber ? CleanNumber(document, code) : document.Header<"serial_no">().GetValue();
    if (!number) {
        return false;
    }
    if (writesNumber && number->empty()) {
        code = Code(TBusinessError::GXERROR_NO_SEQNO);
        return false;
    }
    return IsNumberFree(request, *number, document.GetBasicDocumentData()->GetId(), code);
}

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
    const Datacore::TSmartColsRange& save = user.SaveColumns();
    const Datacore::TSmartColsRange& skip = user.SkipSaveColumns();
    const bool writes = save.Contains(Datacore::AllColumns) ||
                        (save.Contains(UserCustomSettings) && save.Contains(UserCustomSettingsScope));
    return writes && !skip.Contains(UserCustomSettings) && !skip.Contains(UserCustomSettingsScope);
}

bool CheckChangedUser(TGxRequest& request, Gxdataspace::TSystemUser& user, int& code)
{
    if (!SavesScope(user)) {
        return true;
    }
    Gxdataspace::TSystemUser stored(nullptr, 0, true);
    stored.SetId(user.GetId());
    switch (LoadStoredTree(request, stored, code)) {
    case TStoredLoad::Loaded:
        return ApplyCustomSettingsScope(request, user, stored.Prop<"custom_settings_scope">().GetValue(), code);
    case TStoredLoad::Missing:
        code = Protocol::ERROR_OBJECT_DOESNT_EXIST;
        return false;
    case TStoredLoad::Unreadable:
    case TStoredLoad::ValuesFailed:
        return false;
    }
    return false;
}

} // namespace

bool CheckInsertObject(TGxRequest& request, TBasicDataObject& object, int& code)
{
    if (!CheckOwnedRowOnInsert(request, object, code) || !CheckKsefStatusOnInsert(request, object, code) ||
        !CheckDuplicateContentOnInsert(request, object, code)) {
        return false;
    }
    ReencipherSavedSettings(object);
    if (IsCheckedDocument(object.GetTypeId())) {
        auto* document = dynamic_cast<TBasicDocument*>(&object);
        return document == nullptr || document->GetBasicDocumentData() == nullptr ||
               CheckNewDocument(request, *document, code);
    }
    if (const auto* item = dynamic_cast<const Gxdataspace::TStockItem*>(&object)) {
        return CheckNewStockItem(request, *item, code);
    }
    if (auto* event = dynamic_cast<Gxdataspace::TStockItemEvent*>(&object)) {
        return ApplyManualStockEvent(request, *event, code);
    }
    if (auto* user = dynamic_cast<Gxdataspace::TSystemUser*>(&object)) {
        return ApplyCustomSettingsScope(request, *user, 0, code);
    }
    return true;
}

bool CheckUpdateObject(TGxRequest& request, TBasicDataObject& object, int& code)
{
    if (!CheckOwnedRowOnUpdate(request, object, code) || !CheckKsefSealOnUpdate(request, object, code) ||
        !CheckDuplicateContentOnUpdate(request, object, code)) {
        return false;
    }
    ReencipherSavedSettings(object);
    if (IsCheckedDocument(object.GetTypeId()) && object.GetTypeId() != OrderType) {
        auto* document = dynamic_cast<TBasicDocument*>(&object);
        return document == nullptr || document->GetBasicDocumentData() == nullptr ||
               CheckChangedDocument(request, *document, code);
    }
    if (auto* user = dynamic_cast<Gxdataspace::TSystemUser*>(&object)) {
        return CheckChangedUser(request, *user, code);
    }
    return true;
}

} // namespace Gxserver
