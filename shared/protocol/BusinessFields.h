#pragma once

#include <string_view>

// The field names of the business requests (extended actions, "action" 51 with "exaction") and the
// business keys of the login reply, as the client sends and reads them and the business server
// reads and writes them. Lower case, compared exactly.
namespace Protocol::BusinessFields {

// Login reply: "actions" 2 lets the user change data in his departments; "departments" and
// "settingsscope" are bit masks; "provideobjectshistory" not 0 when the server keeps the objects'
// history; "customerassistant" the id put into new orders and sale documents.
inline constexpr std::string_view Actions = "actions";
inline constexpr std::string_view Departments = "departments";
inline constexpr std::string_view SettingsScope = "settingsscope";
inline constexpr std::string_view ProvideObjectsHistory = "provideobjectshistory";
inline constexpr std::string_view CustomerAssistant = "customerassistant";
// Numbering (1, 2), fully paid documents (13), goods dispatched note checks (25), date checks (43).
inline constexpr std::string_view DocumentType = "documenttype";
inline constexpr std::string_view DocumentDate = "documentdate";
inline constexpr std::string_view SeqNoPrefix = "seqnoprefix";
inline constexpr std::string_view SeqNoSuffix = "seqnosuffix";
inline constexpr std::string_view SeqNoPadding = "seqnopadding";
// Stock availability (22) and products by name (30).
inline constexpr std::string_view ProductNames = "productnames";
inline constexpr std::string_view StocksAvailabilityOption = "stocksavailabilityoption";
inline constexpr std::string_view StocksIncludeAvailability = "stocksincludeavailability";
inline constexpr std::string_view StocksAvailabilityOrdered = "stocksavailabilityordered";
inline constexpr std::string_view StocksAvailabilityOrderedStartDate = "stocksavailabilityorderedstartdate";
inline constexpr std::string_view StocksAvailabilityOrderedEndDate = "stocksavailabilityorderedenddate";
inline constexpr std::string_view StocksAvailabilitySupplies = "stocksavailabilitysupplies";
inline constexpr std::string_view StocksAvailabilitySuppliesStartDate = "stocksavailabilitysuppliesstartdate";
inline constexpr std::string_view StocksAvailabilitySuppliesEndDate = "stocksavailabilitysuppliesenddate";
// Inventory operations (37) and initial stocks (57).
inline constexpr std::string_view InventoryOperation = "inventoryoperation";
inline constexpr std::string_view InventoryOperationStoreDoc = "inventoryoperationstoredoc";
inline constexpr std::string_view InventoryOperationSupplyXml = "inventoryoperationsupplyxml";
inline constexpr std::string_view InventoryOperationOrderXml = "inventoryoperationorderxml";
inline constexpr std::string_view InitialStocks = "initialstocks";
inline constexpr std::string_view InitialStockPrices = "initial_stock_prices";
// The fiscal name check (29), the REGON search (63) and customers by NIP (64).
inline constexpr std::string_view ReferentialProductId = "referentialproductid";
inline constexpr std::string_view FiscalName = "fiscalname";
inline constexpr std::string_view Nip = "nip";
inline constexpr std::string_view Regon = "regon";
inline constexpr std::string_view Krs = "krs";
// The settings packet stored by 34 (the user's) and 36 (the company's).
inline constexpr std::string_view Settings = "settings";
// The sales register (41).
inline constexpr std::string_view SalesRegisterStart = "salesregister_start";
inline constexpr std::string_view SalesRegisterEnd = "salesregister_end";
inline constexpr std::string_view SalesRegisterVat = "salesregister_vat";
inline constexpr std::string_view SalesRegisterMp = "salesregister_mp";
inline constexpr std::string_view SalesRegisterDaily = "salesregister_daily";
inline constexpr std::string_view SalesRegisterCrt = "salesregister_crt";
inline constexpr std::string_view SalesRegisterInternal = "salesregister_internal";
inline constexpr std::string_view SalesRegisterLocal = "salesregister_local";
inline constexpr std::string_view SalesRegisterEu = "salesregister_eu";
inline constexpr std::string_view SalesRegisterExport = "salesregister_export";
inline constexpr std::string_view SalesRegisterSkipFiscalReceiptAssociated =
    "salesregister_skip_fiscal_receipt_associated";
// The document designer's images (45 to 52).
inline constexpr std::string_view DesignerType = "designertype";
inline constexpr std::string_view DesignerImageType = "designerimagetype";
inline constexpr std::string_view Image = "image";

// The NBP exchange rate (extended action 66): the day, the currency's ISO code and the table letter.
inline constexpr std::string_view NbpExchangeRateDate = "nbpfld_exchangeratedate";
inline constexpr std::string_view NbpCurrencyIso = "nbpfld_currencyiso";
inline constexpr std::string_view NbpTableType = "nbpfld_tabletype";

} // namespace Protocol::BusinessFields
