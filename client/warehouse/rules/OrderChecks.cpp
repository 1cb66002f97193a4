#include "client/warehouse/rules/OrderChecks.h"

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"

namespace Clientwarehouse {

namespace {

constexpr TBlankCheck Blanks[] = {
    {Gxdataspace::TOrder::MissingRecipient, "PurchaserBlanksPrompt", "PurchaserBlanksWarn", TOrderPage::Order},
    {Gxdataspace::TOrder::MissingIssuer, "SellerBlanksPrompt", "SellerBlanksWarn", TOrderPage::Order},
    {Gxdataspace::TOrder::MissingItems, "ProductsBlanksPrompt", "ProductsBlanksWarn", TOrderPage::Products},
};

constexpr std::uint32_t DomesticTerritoriality = 0;

} // namespace

bool AppendBlankChecks(std::span<const TBlankCheck> blanks, std::uint32_t missingDataFlags, bool strict, bool draft,
                       std::vector<TOrderCheck>& failing)
{
    for (const TBlankCheck& blank : blanks) {
        if ((missingDataFlags & blank.bit) == 0)
            continue;
        if (strict) {
            failing.push_back({TOrderCheckAnswer::Refuse, blank.warningKey, blank.page});
            return false;
        }
        if (!draft)
            failing.push_back({TOrderCheckAnswer::Ask, blank.promptKey, blank.page});
    }
    return true;
}

std::vector<TOrderCheck> FailingOrderChecks(const TOrderCheckFacts& facts)
{
    if (facts.missingDataFlags & OrderMissingSerialNo)
        return {{TOrderCheckAnswer::Refuse, "ErrorNoSerialNo", TOrderPage::Order}};
    std::vector<TOrderCheck> failing;
    // A draft keeps what is missing without a question.
    if (!AppendBlankChecks(Blanks, facts.missingDataFlags, facts.strict, facts.status == Gxdataspace::OrderDraft,
                           failing))
        return failing;
    if (!facts.undefinedRecipient && facts.territoriality == DomesticTerritoriality && !facts.purchaserNip.empty() &&
        !Velmocommons::IsValidVatEuNumber(facts.purchaserNip))
        failing.push_back({TOrderCheckAnswer::Ask, "InvalidNIPPrompt", TOrderPage::Order});
    if (facts.deviatesFromFixedRate)
        failing.push_back({TOrderCheckAnswer::Ask, "FixedTaxRateWarning", TOrderPage::Products});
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
    facts.deviatesFromFixedRate = order.HasDocumentVatRate() && order.RecordsDeviateFromDocumentVatRate();
    return facts;
}

} // namespace Clientwarehouse
