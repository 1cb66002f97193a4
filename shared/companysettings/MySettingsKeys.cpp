/*
 * Maps scalar settings of TMySettings to their places in the INI text: each row joins a section, a
 * key and a pointer to the public field, with an optional value rule and text form. The tables
 * hold no setting values and do no reading or writing themselves; code that walks them applies a
 * row to whichever instance it is given, so instances on different threads can share these
 * constants. The tables stay private to the source file and are reached through the spans at its
 * end. Section and key names are the stored format, so they must stay the same even when a field
 * is renamed.
 */
#include "shared/companysettings/MySettingsKeys.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/lists/PartyTemplateRules.h"

#include <array>

namespace Companysettings {

using S = TMySettings;
using enum TTextForm;

namespace {

// GUILanguage starts at -1, which lies outside its own range: the field stays -1 as long as the
// loaded text lacks the key, whereas a stored -1 or 2 is replaced by 0. The other two keys,
// StateCode and KsefTaxpayerPrefix, differ from their field names, so searching for the field name
// will not find them in a settings text.
constexpr std::array<TSettingsKey, 3> LocalizationKeysTable = {{
    {"LOCALIZATION", "GUILanguage", &S::GUILanguage, Range(0, 1, 0)},
    {"LOCALIZATION", "StateCode", &S::SellerAddStateStr},
    {"LOCALIZATION", "KsefTaxpayerPrefix", &S::SellerAddKsefTaxpayerPrefix},
}};

// The replacement for a bad value is not the same as the starting value. A fresh instance has
// DefaultCountry 161 and keeps it when the key is missing, but a stored -1 turns into 0.
// MaxCountryId is the upper bound, so a country id above it would not survive a reload until that
// constant is raised.
constexpr std::array<TSettingsKey, 3> LocationKeysTable = {{
    {"LOCATION", "DefaultCountry", &S::DefaultCountry, Range(0, MaxCountryId, 0)},
    {"LOCATION", "DefaultCountryAutoSearch", &S::DefaultCountryAutoSearch},
    {"LOCATION", "CountryPrintMode", &S::CountryPrintMode, Range(1, 3, 3)},
}};

// The second language and the switch that enables it are stored separately, so turning
// UseDocsLanguage2 off does not lose the language chosen. DocLanguageRule is shared with the order
// languages, which keeps both pairs accepting the same values.
constexpr std::array<TSettingsKey, 3> InvoiceLanguageKeysTable = {{
    {"LANGUAGES", "DocsLanguage", &S::DocsLanguage, DocLanguageRule},
    {"LANGUAGES", "DocsLanguage2", &S::DocsLanguage2, DocLanguageRule},
    {"LANGUAGES", "UseDocsLanguage2", &S::UseDocsLanguage2},
}};

// These keys share the LANGUAGES section with the invoice languages but form a table of their own,
// so the two sets can be loaded or saved apart. Key names must therefore be unique across both
// tables, not just within one.
constexpr std::array<TSettingsKey, 2> HeaderLanguageKeysTable = {{
    {"LANGUAGES", "EnforcePolishHeaders", &S::EnforcePolishHeaders},
    {"LANGUAGES", "EnforcePolishHeadersIfNeeded", &S::EnforcePolishHeadersIfNeeded},
}};

// The two ranges start at different numbers: View accepts 0 and 1, CustomersListView accepts 1 and
// 2. A stored 0 is thus valid for the first but becomes 1 for the second.
constexpr std::array<TSettingsKey, 2> ViewKeysTable = {{
    {"GENERAL", "View", &S::View, Range(0, 1, 0)},
    {"GENERAL", "CustomersListView", &S::CustomersListView, Range(1, 2, 1)},
}};

// A single row still goes into an array, so that it can be exposed as a span and walked like the
// longer tables.
constexpr std::array<TSettingsKey, 1> PdfDirectoryKeysTable = {{
    {"GENERAL", "PDFMultipleSaveDirectory", &S::PDFMultipleSaveDirectory},
}};

// Both switches start as true, and a text without these keys leaves them as they are; only a
// stored value can turn them off during a load.
constexpr std::array<TSettingsKey, 2> AutoSaveKeysTable = {{
    {"GENERAL", "CustomersAutoSave", &S::CustomersAutoSave},
    {"GENERAL", "ProductsAutoSave", &S::ProductsAutoSave},
}};

// ExchangeRatesAutoUpdate travels with the two backup switches, so whatever loads or saves this
// table handles it together with them.
constexpr std::array<TSettingsKey, 3> AutobackupKeysTable = {{
    {"GENERAL", "DoAutobackup", &S::DoAutobackup},
    {"GENERAL", "CompressAutobackup", &S::CompressAutobackup},
    {"GENERAL", "ExchangeRatesAutoUpdate", &S::ExchangeRatesAutoUpdate},
}};

// TaxationPeriod is the only row here with a rule: 0 or 3 becomes 1. PaymentOverdue is stored
// independently of HilightOverduePayments, so its number is kept while highlighting is off.
constexpr std::array<TSettingsKey, 6> InvoiceListKeysTable = {{
    {"INVOICE_LIST", "TaxationPeriod", &S::TaxationPeriod, Range(1, 2, 1)},
    {"INVOICE_LIST", "ShowPaymentTerms", &S::ShowPaymentTerms},
    {"INVOICE_LIST", "ShowOrderTerms", &S::ShowOrderTerms},
    {"INVOICE_LIST", "ShowAccountingInformation", &S::ShowAccountingInformation},
    {"INVOICE_LIST", "PaymentOverdue", &S::PaymentOverdue},
    {"INVOICE_LIST", "HilightOverduePayments", &S::HilightOverduePayments},
}};

// The order list has its own section and its own threshold, which starts at 3 where PaymentOverdue
// starts at 1; changing one list's setting does not touch the other.
constexpr std::array<TSettingsKey, 2> OrderListKeysTable = {{
    {"ORDER_LIST", "CompletionOverdue", &S::CompletionOverdue},
    {"ORDER_LIST", "HilightOverdueCompletions", &S::HilightOverdueCompletions},
}};

// The count in the array type has to follow the rows. Too small a count does not compile, but too
// large a one can leave blank rows at the end for the code that walks the table. Three independent
// font and margin sets are stored here, and their fields mix signed and unsigned integers, so a
// row must point at the field itself rather than assume one integer type.
constexpr std::array<TSettingsKey, 18> ReportKeysTable = {{
    {"REPORTS", "ReportFontName", &S::ReportFontName},
    {"REPORTS", "ReportFontSize", &S::ReportFontSize},
    {"REPORTS", "ReportMarginLeft", &S::ReportMarginLeft},
    {"REPORTS", "ReportMarginTop", &S::ReportMarginTop},
    {"REPORTS", "ReportMarginRight", &S::ReportMarginRight},
    {"REPORTS", "ReportMarginBottom", &S::ReportMarginBottom},
    {"REPORTS", "SalesReportFontName", &S::SalesReportFontName},
    {"REPORTS", "SalesReportFontSize", &S::SalesReportFontSize},
    {"REPORTS", "SalesReportMarginLeft", &S::SalesReportMarginLeft},
    {"REPORTS", "SalesReportMarginTop", &S::SalesReportMarginTop},
    {"REPORTS", "SalesReportMarginRight", &S::SalesReportMarginRight},
    {"REPORTS", "SalesReportMarginBottom", &S::SalesReportMarginBottom},
    {"REPORTS", "StockTakingFontName", &S::StockTakingFontName},
    {"REPORTS", "StockTakingFontSize", &S::StockTakingFontSize},
    {"REPORTS", "StockTakingMarginLeft", &S::StockTakingMarginLeft},
    {"REPORTS", "StockTakingMarginTop", &S::StockTakingMarginTop},
    {"REPORTS", "StockTakingMarginRight", &S::StockTakingMarginRight},
    {"REPORTS", "StockTakingMarginBottom", &S::StockTakingMarginBottom},
}};

// These values are stored apart from the seller's own data: JpkFaNIP and JpkFaREGON do not follow
// a change to SellerNIP or SellerREGON.
constexpr std::array<TSettingsKey, 13> JpkFaKeysTable = {{
    {"JPK_FA", "JpkFaTaxOffice", &S::JpkFaTaxOffice},
    {"JPK_FA", "JpkFaFullName", &S::JpkFaFullName},
    {"JPK_FA", "JpkFaNIP", &S::JpkFaNIP},
    {"JPK_FA", "JpkFaREGON", &S::JpkFaREGON},
    {"JPK_FA", "JpkFaVoivodship", &S::JpkFaVoivodship},
    {"JPK_FA", "JpkFaCounty", &S::JpkFaCounty},
    {"JPK_FA", "JpkFaCommune", &S::JpkFaCommune},
    {"JPK_FA", "JpkFaStreet", &S::JpkFaStreet},
    {"JPK_FA", "JpkFaHouse", &S::JpkFaHouse},
    {"JPK_FA", "JpkFaFlat", &S::JpkFaFlat},
    {"JPK_FA", "JpkFaCity", &S::JpkFaCity},
    {"JPK_FA", "JpkFaZip", &S::JpkFaZip},
    {"JPK_FA", "JpkFaPost", &S::JpkFaPost},
}};

// A hint added later is missing from texts saved earlier, so it keeps its starting value of true
// and is still shown once. A new row also has to be considered in SetHintsAsShown, which turns off
// all but two of these switches. Two keys differ from their fields only in letter case,
// NIPChangesHint and PDFHint; keep the stored spelling.
constexpr std::array<TSettingsKey, 22> HintKeysTable = {{
    {"HINTS", "ShowWelcomeScreen", &S::ShowWelcomeScreen},
    {"HINTS", "DLHint", &S::DLHint},
    {"HINTS", "KPHint", &S::KPHint},
    {"HINTS", "FocusTransmissionHint", &S::FocusTransmissionHint},
    {"HINTS", "NIPChangesHint", &S::NipChangesHint},
    {"HINTS", "ContextMenusHint", &S::ContextMenusHint},
    {"HINTS", "GridNavigationHint", &S::GridNavigationHint},
    {"HINTS", "SerialNoTemplatesHint", &S::SerialNoTemplatesHint},
    {"HINTS", "AutonumberingHint", &S::AutonumberingHint},
    {"HINTS", "SpecimenHint", &S::SpecimenHint},
    {"HINTS", "LayoutHint", &S::LayoutHint},
    {"HINTS", "BackupHint", &S::BackupHint},
    {"HINTS", "OnlineBackupHint", &S::OnlineBackupHint},
    {"HINTS", "AutosaveHint", &S::AutosaveHint},
    {"HINTS", "InternationalHint", &S::InternationalHint},
    {"HINTS", "DocTranslHint", &S::DocTranslHint},
    {"HINTS", "GUIHint", &S::GUIHint},
    {"HINTS", "PDFHint", &S::PdfHint},
    {"HINTS", "PaymentsHint", &S::PaymentsHint},
    {"HINTS", "CyclicInvoicesHint", &S::CyclicInvoicesHint},
    {"HINTS", "FiscalReceiptsNote", &S::FiscalReceiptsNote},
    {"HINTS", "SettingsHint", &S::SettingsHint},
}};

// The key says SerialNoMode while the field is SeqNoMode. Renaming the key to match would make
// existing texts look as if they lacked it, and the current mode would stay in place instead of
// the stored one.
constexpr std::array<TSettingsKey, 1> SerialModeKeysTable = {{
    {"SERIALS", "SerialNoMode", &S::SeqNoMode, Range(0, 2, 0)},
}};

// An excessive limit is replaced, not clamped: 3000 becomes 500, not 2500, while 0 is a legal
// value and is kept. The INVENTORY section is shared with the document header keys further down,
// so names must not clash between the two tables.
constexpr std::array<TSettingsKey, 2> InventoryHistoryKeysTable = {{
    {"INVENTORY", "InventoryHistoryMode", &S::InventoryHistoryMode, Range(1, 2, 2)},
    {"INVENTORY", "InventoryHistoryItemLimit", &S::InventoryHistoryItemLimit, Range(0, 2500, 500)},
}};

// The lowest accepted timeout is 1; a stored 0 or negative number becomes 10, which is also the
// starting value.
constexpr std::array<TSettingsKey, 1> SessionKeysTable = {{
    {"SERVER", "SessionTimeout", &S::SessionTimeout, AtLeast(1, 10)},
}};

// The text form is the fourth value of a row, so a text without a value rule needs NoRule as a
// placeholder before Coded. The form belongs to the stored format: changing it for an existing key
// would change how texts already saved are read. Both country rows fall back to 0, and a
// TaxpayerStatus of 5 also becomes 0.
constexpr std::array<TSettingsKey, 13> SellerIdentityKeysTable = {{
    {"DEFAULT_SELLER", "Name", &S::SellerName, NoRule, Coded},
    {"DEFAULT_SELLER", "Address", &S::SellerAddress, NoRule, Coded},
    {"DEFAULT_SELLER", "Country", &S::SellerCountry, Range(0, MaxCountryId, 0)},
    {"DEFAULT_SELLER", "CorrespondenceAddress", &S::SellerCorrespondenceAddress, NoRule, Coded},
    {"DEFAULT_SELLER", "CorrespondenceCountry", &S::SellerCorrespondenceCountry, Range(0, MaxCountryId, 0)},
    {"DEFAULT_SELLER", "NIP", &S::SellerNIP},
    {"DEFAULT_SELLER", "PESEL", &S::SellerPESEL},
    {"DEFAULT_SELLER", "EORI", &S::SellerEORI},
    {"DEFAULT_SELLER", "KRS", &S::SellerKRS},
    {"DEFAULT_SELLER", "REGON", &S::SellerREGON},
    {"DEFAULT_SELLER", "BDO", &S::SellerBDO},
    {"DEFAULT_SELLER", "TaxpayerStatus", &S::SellerTaxPayerStatus, Range(0, 4, 0)},
    {"DEFAULT_SELLER", "GLN", &S::SellerGLN},
}};

// This continues the DEFAULT_SELLER section, so its keys must differ from those of the identity
// table. The issuer addresses are Coded but the issuer names are not. UseActualIssuers is stored
// beside the issuer data instead of being derived from it, so the data survives while the switch
// is off.
constexpr std::array<TSettingsKey, 14> SellerContactKeysTable = {{
    {"DEFAULT_SELLER", "Phone", &S::SellerPhone},
    {"DEFAULT_SELLER", "Fax", &S::SellerFax},
    {"DEFAULT_SELLER", "Website", &S::SellerWebsite},
    {"DEFAULT_SELLER", "Email", &S::SellerEmail},
    {"DEFAULT_SELLER", "IDNo", &S::SellerIDNo},
    {"DEFAULT_SELLER", "IDIssuer", &S::SellerIDIssuer},
    {"DEFAULT_SELLER", "IDDate", &S::SellerIDDate},
    {"DEFAULT_SELLER", "ActualIssuerName1", &S::ActualIssuerName1},
    {"DEFAULT_SELLER", "ActualIssuerAddress1", &S::ActualIssuerAddress1, NoRule, Coded},
    {"DEFAULT_SELLER", "ActualIssuerNIP1", &S::ActualIssuerNIP1},
    {"DEFAULT_SELLER", "ActualIssuerName2", &S::ActualIssuerName2},
    {"DEFAULT_SELLER", "ActualIssuerAddress2", &S::ActualIssuerAddress2, NoRule, Coded},
    {"DEFAULT_SELLER", "ActualIssuerNIP2", &S::ActualIssuerNIP2},
    {"DEFAULT_SELLER", "UseActualIssuers", &S::UseActualIssuers},
}};

// Several keys differ from their fields, among them Teritoriality, PaymentType and Unit; the
// spelling in quotes is what saved texts contain. DiscountType and PriceListRelation fall back to
// 0, a value outside their own ranges: a stored 4 gives 0, and a saved 0 comes back as 0 because
// the replacement restores it. PaymentMode starts at 7, yet a stored 13 becomes 0, not 7. For
// DefaultProcedures, a stored 32-bit -1 is still -1 in the 64-bit field.
constexpr std::array<TSettingsKey, 34> SaleKeysTable = {{
    {"DEFAULT_INVOICE", "ContinuousSale", &S::ContinuousSale},
    {"DEFAULT_INVOICE", "PeriodicalSale", &S::PeriodicalSale},
    {"DEFAULT_INVOICE", "SkipUnspecificDateOfSale", &S::SkipUnspecificDateOfSale},
    {"DEFAULT_INVOICE", "RenderKsefAdditionalDescriptions", &S::RenderKsefAdditionalDescriptions},
    {"DEFAULT_INVOICE", "KsefNumbersMimicRender", &S::KsefNumbersMimicRender},
    {"DEFAULT_INVOICE", "Currency", &S::Currency, Range(1, 159, 1)},
    {"DEFAULT_INVOICE", "Teritoriality", &S::Territoriality, Range(0, 2, 0)},
    {"DEFAULT_INVOICE", "PaymentType", &S::PaymentMode, Range(0, 12, 0)},
    {"DEFAULT_INVOICE", "PaymentTimingCount", &S::PaymentTimingCount},
    {"DEFAULT_INVOICE", "PaymentTiming", &S::PaymentTiming},
    {"DEFAULT_INVOICE", "PaymentTimingAsDate", &S::PaymentTimingAsDate},
    {"DEFAULT_INVOICE", "DelayedOwnership", &S::DelayedOwnership},
    {"DEFAULT_INVOICE", "DiscountType", &S::DiscountType, Range(1, 3, 0)},
    {"DEFAULT_INVOICE", "DiscountValue", &S::DiscountValue},
    {"DEFAULT_INVOICE", "PriceListId", &S::PriceListId},
    {"DEFAULT_INVOICE", "PriceListRelation", &S::PriceListRelation, Range(1, 2, 0)},
    {"DEFAULT_INVOICE", "CompensateVatRRFund", &S::CompensateVatRRFund},
    {"DEFAULT_INVOICE", "Unit", &S::ProductUnit, NoRule, Coded},
    {"DEFAULT_INVOICE", "TaxRate", &S::TaxRate},
    {"DEFAULT_INVOICE", "TaxRateRR", &S::TaxRateRR},
    {"DEFAULT_INVOICE", "ExportTransactionRate", &S::ExportTransactionRate},
    {"DEFAULT_INVOICE", "EuTransactionRate", &S::EuTransactionRate},
    {"DEFAULT_INVOICE", "TaxatedByCustomer", &S::TaxatedByCustomer},
    {"DEFAULT_INVOICE", "Isg", &S::Isg},
    {"DEFAULT_INVOICE", "Oss", &S::Oss},
    {"DEFAULT_INVOICE", "Exempted", &S::Exempted},
    {"DEFAULT_INVOICE", "ReverseCharge", &S::ReverseCharge},
    {"DEFAULT_INVOICE", "ExemptionTitle", &S::ExemptionTitle, Range(1, 3, 1)},
    {"DEFAULT_INVOICE", "ExemptionTitleDescription", &S::ExemptionTitleDescription},
    {"DEFAULT_INVOICE", "SplitPayment", &S::SplitPayment},
    {"DEFAULT_INVOICE", "RenderProductGroups", &S::RenderProductGroups},
    {"DEFAULT_INVOICE", "RenderProcedures", &S::RenderProcedures},
    {"DEFAULT_INVOICE", "DefaultProcedures", &S::DefaultProcedures},
    {"DEFAULT_INVOICE", "ProductGroupsAutoAppend", &S::ProductGroupsAutoAppend},
}};

// DefaultPages, Place, Type and DefaultRRInvPrintedBy are stored names that do not match their
// fields. These rows write into the same DEFAULT_INVOICE section as the sale defaults, so a new
// key must be checked against both tables. For InvoiceType, 0 and 26 both become 1, so a new type
// number above 25 needs a wider range or it is lost on the next load.
constexpr std::array<TSettingsKey, 10> InvoiceKeysTable = {{
    {"DEFAULT_INVOICE", "DefaultPages", &S::CopyHeaders, Range(0, 6, 0)},
    {"DEFAULT_INVOICE", "CopyCount", &S::CopyCount},
    {"DEFAULT_INVOICE", "Place", &S::PlaceOfIssue},
    {"DEFAULT_INVOICE", "KsefFooter", &S::KsefFooter, NoRule, Coded},
    {"DEFAULT_INVOICE", "Type", &S::InvoiceType, Range(1, 25, 1)},
    {"DEFAULT_INVOICE", "DefaultRRInvPrintedBy", &S::RRInvPrintedBy, Range(0, 1, 0)},
    {"DEFAULT_INVOICE", "InvoiceMode", &S::InvoiceMode, Range(1, 3, 3)},
    {"DEFAULT_INVOICE", "ApproximateVatRRFund", &S::ApproximateVatRRFund},
    {"DEFAULT_INVOICE", "VatRRFund", &S::VatRRFund, Range(0, 9, 0)},
    {"DEFAULT_INVOICE", "MarginProcedure", &S::MarginProcedure, Range(0, 4, 0)},
}};

// Two rows are easy to mix up: TransferAutoPaid fills AccountAutoPaid, which starts as false, and
// PaidByTransferAutoPaid fills AccountSettledAutoPaid, which starts as true. Swapping the pointers
// would compile, since both fields are bool, and would silently exchange the stored choices.
constexpr std::array<TSettingsKey, 15> PaymentKeysTable = {{
    {"PAYMENTS", "StorePaymentInformation", &S::StorePaymentInformation},
    {"PAYMENTS", "PaymentsOnInvoice", &S::PaymentsOnInvoice},
    {"PAYMENTS", "CashAutoPaid", &S::CashAutoPaid},
    {"PAYMENTS", "TransferAutoPaid", &S::AccountAutoPaid},
    {"PAYMENTS", "PaidInCashAutoPaid", &S::PaidInCashAutoPaid},
    {"PAYMENTS", "PaidByTransferAutoPaid", &S::AccountSettledAutoPaid},
    {"PAYMENTS", "CompensationAutoPaid", &S::CompensationAutoPaid},
    {"PAYMENTS", "CashOnDeliveryAutoPaid", &S::CashOnDeliveryAutoPaid},
    {"PAYMENTS", "CardAutoPaid", &S::CardAutoPaid},
    {"PAYMENTS", "CheckqueAutoPaid", &S::CheckqueAutoPaid},
    {"PAYMENTS", "CreditAutoPaid", &S::CreditAutoPaid},
    {"PAYMENTS", "VoucherAutoPaid", &S::VoucherAutoPaid},
    {"PAYMENTS", "OnlineAutoPaid", &S::OnlineAutoPaid},
    {"PAYMENTS", "MobileAutoPaid", &S::MobileAutoPaid},
    {"PAYMENTS", "SkipAutoPaid", &S::SkipAutoPaid},
}};

// RemittanceAutoCreateOption starts at 2 but an invalid number becomes 3, so a missing key and a
// bad key lead to different options. The same care applies to RemittancePaymentMode, where a bad
// value becomes 1 and not the lower bound 0.
constexpr std::array<TSettingsKey, 10> RemittanceKeysTable = {{
    {"SPECIALS", "RemittanceType", &S::RemittanceType, Range(0, 1, 0)},
    {"SPECIALS", "RemittancePurpose", &S::RemittancePurpose, Range(0, 1, 0)},
    {"SPECIALS", "RemittancePaymentMode", &S::RemittancePaymentMode, Range(0, 1, 1)},
    {"SPECIALS", "RemittancePrintWithParent", &S::RemittancePrintWithParent},
    {"SPECIALS", "RemittanceAutoCreate", &S::RemittanceAutoCreate},
    {"SPECIALS", "RemittanceAutoCreateOption", &S::RemittanceAutoCreateOption, Range(1, 4, 3)},
    {"SPECIALS", "RemittancePrintOnForm", &S::RemittancePrintOnForm},
    {"SPECIALS", "RemittanceTop", &S::RemittanceTop},
    {"SPECIALS", "RemittanceLeft", &S::RemittanceLeft},
    {"SPECIALS", "RemittanceCopyCount", &S::RemittanceCopyCount},
}};

// These rows share the SPECIALS section with the remittance keys but can be handled on their own.
// An option of 0 or 3 becomes 1, which is also what a fresh instance has.
constexpr std::array<TSettingsKey, 3> PaymentReceiptKeysTable = {{
    {"SPECIALS", "PaymentReceiptAutoCreate", &S::PaymentReceiptAutoCreate},
    {"SPECIALS", "PaymentReceiptAutoCreateOption", &S::PaymentReceiptAutoCreateOption, Range(1, 2, 1)},
    {"SPECIALS", "PaymentReceiptPrintWithParent", &S::PaymentReceiptPrintWithParent},
}};

// The two counters accept 0 and replace only negative numbers: 0 stays 0, -3 becomes 7.
// InterestNotePaymentMode allows the same 0 to 12 as the invoice PaymentType, but a bad value
// becomes 1 here and 0 there. VindicationInterestMode starts at 3, while a stored 4 becomes 1.
constexpr std::array<TSettingsKey, 10> VindicationKeysTable = {{
    {"VINDICATION", "ReminderAppointedDateCounter", &S::ReminderAppointedDateCounter, AtLeast(0, 7)},
    {"VINDICATION", "ReminderAppointedDateTiming", &S::ReminderAppointedDateTiming, Range(0, 3, 1)},
    {"VINDICATION", "ReminderRequestedPaymentDateMode", &S::ReminderRequestedPaymentDateMode, Range(1, 2, 1)},
    {"VINDICATION", "InterestNotePaymentMode", &S::InterestNotePaymentMode, Range(0, 12, 1)},
    {"VINDICATION", "InterestNotePaymentCounter", &S::InterestNotePaymentCounter, AtLeast(0, 7)},
    {"VINDICATION", "InterestNotePaymentTiming", &S::InterestNotePaymentTiming, Range(0, 3, 1)},
    {"VINDICATION", "VindicationPlaceOfIssue", &S::VindicationPlaceOfIssue},
    {"VINDICATION", "ReminderHideSerialNo", &S::ReminderHideSerialNo},
    {"VINDICATION", "VindicationSingleInterestRate", &S::VindicationSingleInterestRate},
    {"VINDICATION", "VindicationInterestMode", &S::VindicationInterestMode, Range(1, 3, 1)},
}};

// The two header settings share a range but not a replacement: a stored 0 gives 3 for GDNHeader
// and 2 for GRNHeader. The latter also differs from GRNHeader's starting value of 1, which is kept
// only when the key is missing.
constexpr std::array<TSettingsKey, 3> InventoryKeysTable = {{
    {"INVENTORY", "GDNHeader", &S::GDNHeader, Range(1, 3, 3)},
    {"INVENTORY", "GRNHeader", &S::GRNHeader, Range(1, 3, 2)},
    {"INVENTORY", "GRNIncludePurchasePrices", &S::GRNIncludePurchasePrices},
}};

// Orders keep their own pair of document languages, so changing the invoice languages leaves these
// alone. Only the two language rows carry a rule; the type, status and availability numbers are
// not range-checked by this table.
constexpr std::array<TSettingsKey, 12> OrderKeysTable = {{
    {"ORDERS", "OrderType", &S::OrderType},
    {"ORDERS", "OrderStatus", &S::OrderStatus},
    {"ORDERS", "OrderDocsLanguage", &S::OrderDocsLanguage, DocLanguageRule},
    {"ORDERS", "OrderDocsLanguage2", &S::OrderDocsLanguage2, DocLanguageRule},
    {"ORDERS", "UseOrderDocsLanguage2", &S::UseOrderDocsLanguage2},
    {"ORDERS", "OrderCompletionDate", &S::OrderCompletionDate},
    {"ORDERS", "OrderItemStatus", &S::OrderItemStatus},
    {"ORDERS", "OrderItemDispatchedStatus", &S::OrderItemDispatchedStatus},
    {"ORDERS", "OrderItemReturnedStatus", &S::OrderItemReturnedStatus},
    {"ORDERS", "OrderStocksAvailability", &S::OrderStocksAvailability},
    {"ORDERS", "OrderStocksAvailabilityOrdered", &S::OrderStocksAvailabilityOrdered},
    {"ORDERS", "OrderStocksAvailabilitySupplies", &S::OrderStocksAvailabilitySupplies},
}};

// The certificate's file name and its content are separate keys, so setting one field does not
// update the other.
constexpr std::array<TSettingsKey, 5> SignatureKeysTable = {{
    {"DIGITAL_SIGNATURE", "CertificateFile", &S::CertificateFile},
    {"DIGITAL_SIGNATURE", "CertificateContent", &S::CertificateContent},
    {"DIGITAL_SIGNATURE", "SignatureReason", &S::SignatureReason},
    {"DIGITAL_SIGNATURE", "SignatureLocation", &S::SignatureLocation},
    {"DIGITAL_SIGNATURE", "SignatureContact", &S::SignatureContact},
}};

// The PDF section holds only this switch; the directory for saving several PDF documents is stored
// under GENERAL in another table.
constexpr std::array<TSettingsKey, 1> PdfKeysTable = {{
    {"PDF", "AutoOpenPDF", &S::AutoOpenPDF},
}};

// EmailEncoding has no row because it is not stored, and the default template number has none
// because saving takes it from the template list. Password is the only row with the Secret form;
// under the section/key naming of UndecipheredSecrets its entry would be "EMAIL/Password", so a
// renamed section or key would no longer match. A Port of 0 becomes 25. DefaultFontSize accepts 0,
// turns 80 into 8, and starts at 10 when nothing is stored.
constexpr std::array<TSettingsKey, 14> EmailAccountKeysTable = {{
    {"EMAIL", "ConfigureSMTP", &S::ConfigureSMTP},
    {"EMAIL", "Login", &S::EmailLogin},
    {"EMAIL", "Password", &S::EmailPassword, NoRule, Secret},
    {"EMAIL", "From", &S::EmailFrom},
    {"EMAIL", "ReplyTo", &S::EmailReplyTo},
    {"EMAIL", "DescriptiveName", &S::EmailDescriptiveName},
    {"EMAIL", "Host", &S::EmailHost},
    {"EMAIL", "Port", &S::EmailPort, AtLeast(1, 25)},
    {"EMAIL", "UseSSL", &S::EmailUseSSL},
    {"EMAIL", "ReturnReceipt", &S::EmailReturnReceipt},
    {"EMAIL", "Priority", &S::EmailPriority, Range(1, 3, 2)},
    {"EMAIL", "SecurityOption", &S::EmailSecurityOption, Range(1, 4, 4)},
    {"EMAIL", "DefaultFontFace", &S::EmailDefaultFontFace},
    {"EMAIL", "DefaultFontSize", &S::EmailDefaultFontSize, Range(0, 72, 8)},
}};

// The demo files have fields of their own, so switching KsefMode does not overwrite the other set
// of paths. The mode accepts just 2 and 3; a stored 1 becomes 2.
constexpr std::array<TSettingsKey, 11> KsefConfigurationKeysTable = {{
    {"KSEF", "KsefConfigure", &S::KsefConfigure},
    {"KSEF", "KsefStoreSession", &S::KsefStoreSession},
    {"KSEF", "KsefMode", &S::KsefMode, Range(2, 3, 2)},
    {"KSEF", "KsefAccessCerFilePath", &S::KsefAccessCerFilePath, NoRule, Trimmed},
    {"KSEF", "KsefAccessKeyFilePath", &S::KsefAccessKeyFilePath, NoRule, Trimmed},
    {"KSEF", "KsefOfflineCerFilePath", &S::KsefOfflineCerFilePath, NoRule, Trimmed},
    {"KSEF", "KsefOfflineKeyFilePath", &S::KsefOfflineKeyFilePath, NoRule, Trimmed},
    {"KSEF", "KsefDemoAccessCerFilePath", &S::KsefDemoAccessCerFilePath, NoRule, Trimmed},
    {"KSEF", "KsefDemoAccessKeyFilePath", &S::KsefDemoAccessKeyFilePath, NoRule, Trimmed},
    {"KSEF", "KsefDemoOfflineCerFilePath", &S::KsefDemoOfflineCerFilePath, NoRule, Trimmed},
    {"KSEF", "KsefDemoOfflineKeyFilePath", &S::KsefDemoOfflineKeyFilePath, NoRule, Trimmed},
}};

// The mode, context type and context id are stored next to the tokens, separately from the
// configuration. Changing KsefMode therefore leaves KsefStoredMode as it was when the session was
// stored. Its range repeats that of KsefMode, and the two have to be widened together, or a
// session stored under a new mode would read back as 2.
constexpr std::array<TSettingsKey, 7> KsefSessionKeysTable = {{
    {"KSEF", "KsefStoredAccessToken", &S::KsefStoredAccessToken, NoRule, Token},
    {"KSEF", "KsefStoredAccessTokenValidity", &S::KsefStoredAccessTokenValidity},
    {"KSEF", "KsefStoredRefreshToken", &S::KsefStoredRefreshToken, NoRule, Token},
    {"KSEF", "KsefStoredRefreshTokenValidity", &S::KsefStoredRefreshTokenValidity},
    {"KSEF", "KsefStoredMode", &S::KsefStoredMode, Range(2, 3, 2)},
    {"KSEF", "KsefStoredContextType", &S::KsefStoredContextType, Range(1, 3, 1)},
    {"KSEF", "KsefStoredContextId", &S::KsefStoredContextId, NoRule, Trimmed},
}};

// A Handler of 3 or more becomes 0, meaning no device. FiscalHandler is mutable, but that does not
// carry over to a pointer to member: through this row the field of a const object can only be
// read. A save must therefore refresh it from the registry by name before writing the row.
// PaymentMode starts at 1, yet a stored 7 becomes 0.
constexpr std::array<TSettingsKey, 2> FiscalKeysTable = {{
    {"FISCAL_DEVICES", "Handler", &S::FiscalHandler, Range(0, 2, 0)},
    {"FISCAL_DEVICES", "PaymentMode", &S::FiscalPaymentMode, Range(0, 6, 0)},
}};

} // namespace

// A span carries its table's length, so rows can be added without changing the code that walks it.
// The spans stay valid for the whole run because the tables have static storage, and being built
// from constants they are ready before any dynamic initialization. A const object at namespace
// scope is internal to its source file unless it was first declared extern, so a new span needs
// such a declaration to be usable elsewhere.
const std::span<const TSettingsKey> LocalizationKeys = LocalizationKeysTable;
const std::span<const TSettingsKey> LocationKeys = LocationKeysTable;
const std::span<const TSettingsKey> InvoiceLanguageKeys = InvoiceLanguageKeysTable;
const std::span<const TSettingsKey> HeaderLanguageKeys = HeaderLanguageKeysTable;
const std::span<const TSettingsKey> ViewKeys = ViewKeysTable;
const std::span<const TSettingsKey> PdfDirectoryKeys = PdfDirectoryKeysTable;
const std::span<const TSettingsKey> AutoSaveKeys = AutoSaveKeysTable;
const std::span<const TSettingsKey> AutobackupKeys = AutobackupKeysTable;
const std::span<const TSettingsKey> InvoiceListKeys = InvoiceListKeysTable;
const std::span<const TSettingsKey> OrderListKeys = OrderListKeysTable;
const std::span<const TSettingsKey> ReportKeys = ReportKeysTable;
const std::span<const TSettingsKey> JpkFaKeys = JpkFaKeysTable;
const std::span<const TSettingsKey> HintKeys = HintKeysTable;
const std::span<const TSettingsKey> SerialModeKeys = SerialModeKeysTable;
const std::span<const TSettingsKey> InventoryHistoryKeys = InventoryHistoryKeysTable;
const std::span<const TSettingsKey> SessionKeys = SessionKeysTable;
const std::span<const TSettingsKey> SellerIdentityKeys = SellerIdentityKeysTable;
const std::span<const TSettingsKey> SellerContactKeys = SellerContactKeysTable;
// Together with InvoiceKeys this covers the table-driven part of DEFAULT_INVOICE; a caller that
// needs the whole section has to walk both spans.
const std::span<const TSettingsKey> SaleKeys = SaleKeysTable;
const std::span<const TSettingsKey> InvoiceKeys = InvoiceKeysTable;
const std::span<const TSettingsKey> PaymentKeys = PaymentKeysTable;
const std::span<const TSettingsKey> RemittanceKeys = RemittanceKeysTable;
const std::span<const TSettingsKey> PaymentReceiptKeys = PaymentReceiptKeysTable;
const std::span<const TSettingsKey> VindicationKeys = VindicationKeysTable;
const std::span<const TSettingsKey> InventoryKeys = InventoryKeysTable;
const std::span<const TSettingsKey> OrderKeys = OrderKeysTable;
const std::span<const TSettingsKey> SignatureKeys = SignatureKeysTable;
const std::span<const TSettingsKey> PdfKeys = PdfKeysTable;
const std::span<const TSettingsKey> EmailAccountKeys = EmailAccountKeysTable;
// The configuration and the stored session are exposed separately although both live in the KSEF
// section, so either can be processed without the other.
const std::span<const TSettingsKey> KsefConfigurationKeys = KsefConfigurationKeysTable;
const std::span<const TSettingsKey> KsefSessionKeys = KsefSessionKeysTable;
const std::span<const TSettingsKey> FiscalKeys = FiscalKeysTable;

} // namespace Companysettings
