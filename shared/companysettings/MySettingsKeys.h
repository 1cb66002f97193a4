#pragma once

#include "shared/companysettings/SettingsKey.h"

#include <span>

namespace Companysettings {

// The scalar keys of the settings text in blocks, each block in writing order and written by one
// subgroup (or read only).

// LOCALIZATION (ssgLocalization).
extern const std::span<const TSettingsKey> LocalizationKeys;
// LOCATION (ssgLocalization).
extern const std::span<const TSettingsKey> LocationKeys;
// LANGUAGES, the document languages (ssgInvoices).
extern const std::span<const TSettingsKey> InvoiceLanguageKeys;
// LANGUAGES, the header switches (ssgDocuments).
extern const std::span<const TSettingsKey> HeaderLanguageKeys;
// GENERAL, the view (ssgUserInterface).
extern const std::span<const TSettingsKey> ViewKeys;
// GENERAL, the folder of PDF files (ssgSales).
extern const std::span<const TSettingsKey> PdfDirectoryKeys;
// GENERAL, read only.
extern const std::span<const TSettingsKey> AutoSaveKeys;
// GENERAL, read only.
extern const std::span<const TSettingsKey> AutobackupKeys;
// INVOICE_LIST (ssgUserInterface).
extern const std::span<const TSettingsKey> InvoiceListKeys;
// ORDER_LIST (ssgUserInterface).
extern const std::span<const TSettingsKey> OrderListKeys;
// REPORTS (ssgUserInterface).
extern const std::span<const TSettingsKey> ReportKeys;
// JPK_FA (ssgUserInterface).
extern const std::span<const TSettingsKey> JpkFaKeys;
// HINTS (ssgHints).
extern const std::span<const TSettingsKey> HintKeys;
// SERIALS, the numbering mode (ssgServer).
extern const std::span<const TSettingsKey> SerialModeKeys;
// INVENTORY, the stock history (ssgServer).
extern const std::span<const TSettingsKey> InventoryHistoryKeys;
// SERVER (ssgServer).
extern const std::span<const TSettingsKey> SessionKeys;
// DEFAULT_SELLER, Name to GLN (ssgSeller).
extern const std::span<const TSettingsKey> SellerIdentityKeys;
// DEFAULT_SELLER, Phone to UseActualIssuers (ssgSeller).
extern const std::span<const TSettingsKey> SellerContactKeys;
// DEFAULT_INVOICE, the sale defaults (ssgSales); the rules between keys follow the read.
extern const std::span<const TSettingsKey> SaleKeys;
// DEFAULT_INVOICE, the invoice keys (ssgInvoices).
extern const std::span<const TSettingsKey> InvoiceKeys;
// PAYMENTS (ssgPayments).
extern const std::span<const TSettingsKey> PaymentKeys;
// SPECIALS, the transfer forms (ssgRemittances).
extern const std::span<const TSettingsKey> RemittanceKeys;
// SPECIALS, the cash slips (ssgPaymentReceipts).
extern const std::span<const TSettingsKey> PaymentReceiptKeys;
// VINDICATION (ssgVindication); the interest rate's rule follows the read.
extern const std::span<const TSettingsKey> VindicationKeys;
// INVENTORY, the warehouse notes (ssgInventory).
extern const std::span<const TSettingsKey> InventoryKeys;
// ORDERS (ssgOrders).
extern const std::span<const TSettingsKey> OrderKeys;
// DIGITAL_SIGNATURE (ssgPdf).
extern const std::span<const TSettingsKey> SignatureKeys;
// PDF (ssgPdf).
extern const std::span<const TSettingsKey> PdfKeys;
// EMAIL, the account (ssgEmail).
extern const std::span<const TSettingsKey> EmailAccountKeys;
// KSEF, read only.
extern const std::span<const TSettingsKey> KsefConfigurationKeys;
// KSEF, the stored session (ssgInvoices).
extern const std::span<const TSettingsKey> KsefSessionKeys;
// FISCAL_DEVICES (ssgFiscal).
extern const std::span<const TSettingsKey> FiscalKeys;

} // namespace Companysettings
