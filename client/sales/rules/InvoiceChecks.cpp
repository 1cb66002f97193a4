/*
 * Turns a sale document into a plain set of facts, and those facts into the ordered list of checks
 * that fail. The two facts builders read the document; FailingInvoiceChecks then works on the
 * facts alone, so it can be run on values set by hand. Entries are returned in the order they are
 * appended, so moving a step changes the order of the questions. A fact that a builder does not
 * set keeps the struct's default.
 */
#include "client/sales/rules/InvoiceChecks.h"

#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoiceBase.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientsales {

namespace {

constexpr std::uint32_t MissingSerialNo = Gxdataspace::TBasicDocument::MissingSerialNo;
constexpr std::uint32_t InternalInvoiceKind = Protocol::Code(Protocol::TDocumentKind::Internal);

using Clientcommons::TDocumentCheck;

// Ties one missing-data bit to the check it raises. The table is walked from top to bottom, so a
// row's place decides where its check lands in the result.
struct TBlankCheck
{
    std::uint32_t bit;
    TDocumentCheck check;
};

// The order the window asks in: the purchaser before the seller, the items last.
constexpr TBlankCheck BlankChecks[] = {
    {Gxdataspace::TSaleDocument::MissingPurchaserData, InvoiceCheck::PurchaserBlanks},
    {Gxdataspace::TSaleDocument::MissingSellerData, InvoiceCheck::SellerBlanks},
    {Gxdataspace::TRegularInvoiceBase::MissingRowData, InvoiceCheck::ProductsBlanks},
};

// Drops the sign, so a negative total is held to the same limit as a positive one: -500.00 counts
// as 500.00.
Velmocommons::Currency Magnitude(Velmocommons::Currency amount)
{
    return amount < Velmocommons::Currency() ? -amount : amount;
}

} // namespace

// The currency is settled before the amount: a code other than exactly PLN or EUR, the empty one
// included, returns AskCurrency whatever the total is. The comparison is strict, so a total of
// exactly 450.00 PLN passes and a larger one gives AskValue.
TSimplifiedCheck SimplifiedInvoiceCheck(bool simplified, std::string_view currencyCode,
                                        Velmocommons::Currency grossTotal)
{
    if (!simplified)
        return TSimplifiedCheck::Passes;
    // The limits are whole units multiplied by Scale, which keeps them exact, with no floating
    // point involved.
    Velmocommons::Currency limit;
    if (currencyCode == "PLN")
        limit = Velmocommons::Currency::FromScaled(450 * Velmocommons::Currency::Scale);
    else if (currencyCode == "EUR")
        limit = Velmocommons::Currency::FromScaled(100 * Velmocommons::Currency::Scale);
    else
        return TSimplifiedCheck::AskCurrency;
    return Magnitude(grossTotal) > limit ? TSimplifiedCheck::AskValue : TSimplifiedCheck::Passes;
}

std::vector<TDocumentCheck> FailingInvoiceChecks(const TInvoiceCheckFacts& facts)
{
    // Returned alone, even when other bits are set, because a refusal leaves nothing for the later
    // questions to decide.
    if ((facts.missingDataFlags & MissingSerialNo) != 0)
        return {InvoiceCheck::NoSerialNo};
    std::vector<TDocumentCheck> failing;
    for (const TBlankCheck& blank : BlankChecks) {
        if ((facts.missingDataFlags & blank.bit) == 0)
            continue;
        // One bit stands for the seller's gap whoever sells, so only the reported check is
        // swapped; its place in the order stays.
        const bool supplier = facts.supplierSells && blank.check == InvoiceCheck::SellerBlanks;
        failing.push_back(supplier ? InvoiceCheck::SupplierBlanks : blank.check);
    }
    // An empty number is not reported as invalid.
    if (facts.checkVatNumber && !facts.purchaserNip.empty() &&
        !Velmocommons::IsValidVatEuNumber(facts.purchaserNip))
        failing.push_back(InvoiceCheck::InvalidVatNumber);
    // Adds at most one entry, since an unsupported currency is never compared with a limit.
    switch (SimplifiedInvoiceCheck(facts.simplified, facts.currencyCode, facts.grossTotal)) {
    case TSimplifiedCheck::Passes:
        break;
    case TSimplifiedCheck::AskCurrency:
        failing.push_back(InvoiceCheck::SimplifiedCurrency);
        break;
    case TSimplifiedCheck::AskValue:
        failing.push_back(InvoiceCheck::SimplifiedValue);
        break;
    }
    if (facts.parityRate)
        failing.push_back(InvoiceCheck::ParityRate);
    if (facts.deviatingTaxRates)
        failing.push_back(InvoiceCheck::FixedTaxRate);
    // An empty optional adds nothing. The split payment offer stays last, after the questions
    // about the invoice's contents.
    if (const std::optional<TDocumentCheck> basis = Clientdocuments::ExemptionBasisCheck(facts.exemptionBasis))
        failing.push_back(*basis);
    if (const std::optional<TDocumentCheck> offer = SplitPaymentCheck(facts.splitPayment))
        failing.push_back(*offer);
    return failing;
}

bool LacksSellerData(std::uint32_t missingDataFlags)
{
    return (missingDataFlags & Gxdataspace::TSaleDocument::MissingSellerData) != 0;
}

// Sets neither parityRate nor supplierSells, which stay false unless the caller fills them in
// before asking for the failing checks.
TInvoiceCheckFacts InvoiceCheckFactsOf(const Gxdataspace::TSaleDocument& invoice, std::string currencyCode)
{
    TInvoiceCheckFacts facts;
    facts.missingDataFlags = invoice.GetMissingDataFlags();
    const bool internal = invoice.Header<"document_type">().GetValue() == InternalInvoiceKind;
    const bool defined = !invoice.Header<"undefined_recipient">().GetValue();
    // Needs territoriality 0, and then only an internal invoice with an undefined recipient is
    // left out. An internal one with a defined recipient is checked, and so is any other kind even
    // when its recipient is undefined.
    facts.checkVatNumber = (defined || !internal) && invoice.InvoiceData<"territoriality">().GetValue() == 0;
    // Without a purchaser the number stays empty, which later skips the check even if
    // checkVatNumber is true.
    if (const Gxdataspace::TCustomer* purchaser = invoice.GetPurchaser())
        facts.purchaserNip = purchaser->Prop<"nip">().GetValue();
    facts.simplified = invoice.InvoiceData<"simplified">().GetValue();
    facts.currencyCode = std::move(currencyCode);
    facts.grossTotal = invoice.GetGrossTotal();
    // Both are needed: a rate set for the document as a whole and a record that differs from it.
    facts.deviatingTaxRates = invoice.HasDocumentVatRate() && invoice.HasRecordsWithOtherVatRate();
    facts.exemptionBasis = Clientdocuments::ExemptionBasisFactsOf(invoice);
    facts.splitPayment = SplitPaymentFactsOf(invoice);
    return facts;
}

TInvoiceCheckFacts ReceiptCheckFactsOf(const Gxdataspace::TSaleDocument& receipt)
{
    TInvoiceCheckFacts facts;
    facts.missingDataFlags = receipt.GetMissingDataFlags();
    facts.checkVatNumber = true;
    if (const Gxdataspace::TCustomer* purchaser = receipt.GetPurchaser())
        facts.purchaserNip = purchaser->Prop<"nip">().GetValue();
    return facts;
}

// Searches the list in order and returns the first match. The empty result for an unknown id makes
// a simplified invoice ask about its currency, since it equals neither PLN nor EUR.
std::string CurrencyCodeOf(std::uint32_t currencyId, const Gxdataspace::TCurrenciesList& currencies)
{
    for (int index = 0; index < currencies.GetItemCount(); ++index) {
        const Gxdataspace::TCurrency* currency = currencies.GetItem(index);
        if (currency->GetId() == currencyId)
            return currency->Prop<"iso">().GetValue();
    }
    return {};
}

} // namespace Clientsales
