#include "client/sales/rules/InvoiceCaption.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <array>

namespace Clientsales {

namespace {

std::string Text(const char* key)
{
    return Velmocommons::GTL_LngStr("INVOICEBASEWND", key);
}

const char* CorrectionKey(std::uint32_t correctedKind)
{
    const Clientcommons::TClientKindRow* row = Clientcommons::ClientKindRowOf(correctedKind);
    return row != nullptr && row->CorrectionCaption.Cell == Clientcommons::TKindCell::Stated
               ? row->CorrectionCaption.Text
               : nullptr;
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
