#include "client/sales/rules/InvoiceCaption.h"

#include "shared/foundation/translation/GuiTransl.h"

#include <array>
#include <utility>

namespace Clientsales {

namespace {

std::string Text(const char* key)
{
    return Velmocommons::GTL_LngStr("INVOICEBASEWND", key);
}

const char* CorrectionKey(std::uint32_t correctedKind)
{
    constexpr std::array<std::pair<std::uint32_t, const char*>, 4> keys{
        {{1, "CrtVAT"}, {2, "CrtVATMP"}, {3, "CrtVATRR"}, {9, "CrtMargin"}}};
    for (const auto& [kind, key] : keys) {
        if (kind == correctedKind)
            return key;
    }
    return nullptr;
}

const char* KsefStatusKey(std::uint32_t status)
{
    constexpr std::array<const char*, 5> keys{"KsefStatusSentOnline", "KsefStatusOffline", "KsefStatusSentOffline",
                                              "KsefStatusAccepted", "KsefStatusRejected"};
    return status >= 1 && status <= keys.size() ? keys[status - 1] : nullptr;
}

} // namespace

std::string InvoiceCaption(const TInvoiceCaptionFacts& facts)
{
    std::string caption = facts.kindName;
    if (const char* key = CorrectionKey(facts.correctedKind))
        caption += " " + Text(key);
    if (facts.stored)
        caption += " " + facts.serialNo;
    if (facts.duplicate)
        caption += " (" + Text("Duplicate") + ")";
    if (facts.readOnly)
        caption = Velmocommons::GTL_LngStr("OBJECTBASEWNDEX", "ReadOnlyCaption", caption);
    if (facts.ksefStatus != 0) {
        caption += " ";
        if (const char* key = KsefStatusKey(facts.ksefStatus))
            caption += Text(key);
    }
    return caption;
}

} // namespace Clientsales
