#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"
#include "client/documents/options/ExemptionBasisCheck.h"
#include "client/sales/rules/SplitPaymentCheck.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/datamodel/dictionaries/PublicCaches.h"

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

// What an invoice window checks before a save, in the order it asks, as document checks without
// Qt: the blank number (a refusal that ends the checks), the purchaser's, seller's (or the
// supplying farmer's) and items' blanks, the purchaser's VAT number, the simplified invoice's
// currency and amount limit, a foreign currency's rate of 1, and rates that deviate from the one the
// transaction implies (each a question the user may answer Yes), the legal basis of an exemption that an
// exempt row needs, last the offer of the split payment mark that the law asks for. Amounts are exact; any
// thread.
namespace Clientsales {

// The checks' rows, their keys in the invoice window's section.
namespace InvoiceCheck {
using Clientcommons::TCheckAnswer;
using Clientcommons::TDocumentCheck;
inline constexpr TDocumentCheck NoSerialNo{TCheckAnswer::Refuse, "", "ErrorNoSerialNo"};
inline constexpr TDocumentCheck PurchaserBlanks{TCheckAnswer::Gap, "PurchaserBlanksPrompt",
                                                "PurchaserBlanksWarn"};
inline constexpr TDocumentCheck SellerBlanks{TCheckAnswer::Gap, "SellerBlanksPrompt", "SellerBlanksWarn"};
inline constexpr TDocumentCheck SupplierBlanks{TCheckAnswer::Gap, "SupplierBlanksPrompt",
                                               "SupplierBlanksWarn"};
inline constexpr TDocumentCheck ProductsBlanks{TCheckAnswer::Gap, "ProductsBlanksPrompt",
                                               "ProductsBlanksWarn", Clientcommons::TDocumentPage::Items};
inline constexpr TDocumentCheck InvalidVatNumber{TCheckAnswer::Ask, "InvalidNIPPrompt", ""};
inline constexpr TDocumentCheck SimplifiedCurrency{TCheckAnswer::Ask, "InvalidSimplifiedCurrencyPrompt", ""};
inline constexpr TDocumentCheck SimplifiedValue{TCheckAnswer::Ask, "InvalidSimplifiedValuePrompt", ""};
// Its text names the document's rate.
inline constexpr TDocumentCheck FixedTaxRate{TCheckAnswer::Ask, "FixedTaxRateWarning", ""};
// Its text names the foreign currency.
inline constexpr TDocumentCheck ParityRate{TCheckAnswer::Ask, "ParityRatePrompt", ""};
} // namespace InvoiceCheck

// A simplified invoice in PLN up to 450.00 or in EUR up to 100.00 passes; other currencies are asked
// about, not about the amount.
enum class TSimplifiedCheck { Passes, AskCurrency, AskValue };

struct TInvoiceCheckFacts
{
    std::uint32_t missingDataFlags = 0;
    // The purchaser's VAT number is checked: a domestic sale to a defined recipient.
    bool checkVatNumber = false;
    std::string purchaserNip{};
    bool simplified = false;
    // ISO code of the invoice's currency, as the currency dictionary holds it.
    std::string currencyCode{};
    Velmocommons::Currency grossTotal{};
    bool deviatingTaxRates = false;
    // Recalculated between PLN and a foreign currency at a rate of exactly 1 (the window's currency
    // rules decide it).
    bool parityRate = false;
    // The seller is the supplying farmer of a VAT RR invoice, not the company.
    bool supplierSells = false;
    Clientdocuments::TExemptionBasisFacts exemptionBasis{};
    TSplitPaymentFacts splitPayment{};
};

TSimplifiedCheck SimplifiedInvoiceCheck(bool simplified, std::string_view currencyCode,
                                        Velmocommons::Currency grossTotal);

// The checks that fail, in the order the window asks them; the blank number ends the list.
std::vector<Clientcommons::TDocumentCheck> FailingInvoiceChecks(const TInvoiceCheckFacts& facts);
// Whether a document's missing-data flags lack the seller's name or address.
bool LacksSellerData(std::uint32_t missingDataFlags);

// The facts of an invoice; currencyCode names its base currency.
TInvoiceCheckFacts InvoiceCheckFactsOf(const Gxdataspace::TSaleDocument& invoice, std::string currencyCode);
// The facts of a receipt: its purchaser's VAT number always checked (an empty one passes), never
// simplified and no fixed rate, for a receipt charges no VAT.
TInvoiceCheckFacts ReceiptCheckFactsOf(const Gxdataspace::TSaleDocument& receipt);
// The ISO code of the currency of the id in the dictionary; empty when it is not there.
std::string CurrencyCodeOf(std::uint32_t currencyId, const Gxdataspace::TCurrenciesList& currencies);

} // namespace Clientsales
