/*
 * Builds an invoice window's caption by appending parts to one string in a fixed order. The two
 * key helpers turn a corrected kind or a KSeF status into a translation key, or null when there is
 * no text for it, and Text looks the key up. The order of the steps matters, because the read-only
 * step wraps all that was built before it.
 */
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

// Gives null for a kind without a table row and for a row whose caption cell is not Stated; the
// caption then has no correction part.
const char* CorrectionKey(std::uint32_t correctedKind)
{
    const Clientcommons::TClientKindRow* row = Clientcommons::ClientKindRowOf(correctedKind);
    return row != nullptr && row->CorrectionCaption.Cell == Clientcommons::TKindCell::Stated
               ? row->CorrectionCaption.Text
               : nullptr;
}

const char* KsefStatusKey(Protocol::TKsefStatus status)
{
    using enum Protocol::TKsefStatus;
    constexpr std::array<std::pair<Protocol::TKsefStatus, const char*>, 5> keys{
        {{SentOnline, "KsefStatusSentOnline"},
         {Offline, "KsefStatusOffline"},
         {SentOffline, "KsefStatusSentOffline"},
         {Accepted, "KsefStatusAccepted"},
         {Rejected, "KsefStatusRejected"}}};
    for (const auto& [known, key] : keys) {
        if (known == status)
            return key;
    }
    // Reached for None and for a status the table does not list.
    return nullptr;
}

} // namespace

std::string InvoiceCaption(const TInvoiceCaptionFacts& facts)
{
    std::string caption = facts.kindName;
    if (const char* key = CorrectionKey(facts.correctedKind))
        caption += " " + Text(key);
    // A document not stored yet shows no number, even if its serial number is already filled in.
    if (facts.stored)
        caption += " " + facts.serialNo;
    if (facts.duplicate)
        caption += " (" + Text("Duplicate") + ")";
    // Passes the caption so far as the argument of the read-only text. The KSeF status is added
    // later and so stays outside that form.
    if (facts.readOnly)
        caption = Velmocommons::GTL_LngStr("OBJECTBASEWNDEX", "ReadOnlyCaption", caption);
    if (facts.ksefStatus != Protocol::TKsefStatus::None) {
        caption += " ";
        if (const char* key = KsefStatusKey(facts.ksefStatus))
            caption += Text(key);
    }
    return caption;
}

} // namespace Clientsales
