/*
 * OrderCheckFactsOf reads the order into plain facts and FailingOrderChecks turns them into a
 * list, going from the number to the blanks, the VAT number and the tax rate. AppendBlankChecks
 * writes into the caller's list and tells by its result whether later checks still run.
 */
#include "client/warehouse/rules/OrderChecks.h"

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientwarehouse {

namespace {

using Clientcommons::TCheckAnswer;
using Clientcommons::TDocumentCheck;
using Clientcommons::TDocumentPage;

constexpr Clientcommons::TBlankCheck Blanks[] = {
    {Gxdataspace::TOrder::MissingRecipient, "PurchaserBlanksPrompt", "PurchaserBlanksWarn"},
    {Gxdataspace::TOrder::MissingIssuer, "SellerBlanksPrompt", "SellerBlanksWarn"},
    {Gxdataspace::TOrder::MissingItems, "ProductsBlanksPrompt", "ProductsBlanksWarn", TDocumentPage::Items},
};

// 0 is also the default in TOrderCheckFacts, so an order without order data counts as domestic.
constexpr std::uint32_t DomesticTerritoriality = 0;

} // namespace

TDocumentCheck NoSerialNoCheck()
{
    return {TCheckAnswer::Refuse, "", "ErrorNoSerialNo"};
}

bool AppendBlankChecks(std::span<const Clientcommons::TBlankCheck> blanks, std::uint32_t missingDataFlags,
                       bool strict, bool draft, std::vector<TDocumentCheck>& failing)
{
    // A draft keeps what is missing without a question, unless complete data is needed.
    if (draft && !strict)
        return true;
    for (const TDocumentCheck& gap : Clientcommons::FailingBlanks(blanks, missingDataFlags)) {
        failing.push_back(Clientcommons::Resolved(gap, strict));
        // While strict, only the first gap is reported: with purchaser and items both missing, the
        // list holds the purchaser's and the false result ends it.
        if (strict)
            return false;
    }
    return true;
}

std::vector<TDocumentCheck> FailingOrderChecks(const TOrderCheckFacts& facts)
{
    if (facts.missingDataFlags & OrderMissingSerialNo)
        return {NoSerialNoCheck()};
    std::vector<TDocumentCheck> failing;
    // A draft that is not strict passes here with true, so its VAT number and rate are still
    // checked.
    if (!AppendBlankChecks(Blanks, facts.missingDataFlags, facts.strict, facts.status == Gxdataspace::OrderDraft,
                           failing))
        return failing;
    // No question is asked about an empty number, an undefined recipient or a transaction that is
    // not domestic.
    if (!facts.undefinedRecipient && facts.territoriality == DomesticTerritoriality && !facts.purchaserNip.empty() &&
        !Velmocommons::IsValidVatEuNumber(facts.purchaserNip))
        failing.push_back({TCheckAnswer::Ask, "InvalidNIPPrompt", ""});
    if (facts.deviatesFromFixedRate)
        failing.push_back({TCheckAnswer::Ask, "FixedTaxRateWarning", "", TDocumentPage::Items});
    return failing;
}

TOrderCheckFacts OrderCheckFactsOf(const Gxdataspace::TOrder& order, bool strict)
{
    TOrderCheckFacts facts;
    facts.missingDataFlags = order.GetMissingDataFlags();
    facts.strict = strict;
    facts.undefinedRecipient = order.Header<"undefined_recipient">().GetValue();
    if (const Gxdataspace::TOrderData* data = order.GetOrderData()) {
        facts.status = data->Prop<"status">().GetValue();
        facts.territoriality = data->Prop<"territoriality">().GetValue();
    }
    if (const Gxdataspace::TCustomer* purchaser = order.GetRecipient())
        facts.purchaserNip = purchaser->Prop<"nip">().GetValue();
    // The rows are compared only when the document has a rate of its own; without one there is
    // nothing to deviate from.
    facts.deviatesFromFixedRate = order.HasDocumentVatRate() && order.RecordsDeviateFromDocumentVatRate();
    return facts;
}

} // namespace Clientwarehouse
