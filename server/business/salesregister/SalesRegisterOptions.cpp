/*
 * Turns the posted fields into the options of a sales register and judges loaded documents against
 * them. ReadSalesRegisterOptions first demands that the whole set of fields is present, then that
 * both dates are valid, and only then reads the switches. IsListed applies the switches together
 * with fixed conditions on number, duplicate flag and currency. The period and the receipt switch
 * are not checked there, as the caller's SQL selection handles them.
 */
#include "server/business/salesregister/SalesRegisterOptions.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/http/PostArray.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <array>
#include <string_view>

namespace Gxserver {

namespace {

// Presence is required even of a switch that is off: a client sends it as 0 and may not leave it
// out. A new option needs its name here as well as a member and a line that reads it.
constexpr std::array<std::string_view, 11> RequiredFields{"salesregister_start",
                                                          "salesregister_end",
                                                          "salesregister_vat",
                                                          "salesregister_mp",
                                                          "salesregister_daily",
                                                          "salesregister_crt",
                                                          "salesregister_internal",
                                                          "salesregister_local",
                                                          "salesregister_eu",
                                                          "salesregister_export",
                                                          "salesregister_skip_fiscal_receipt_associated"};

// GetDate's 0 is taken as "no date", so it never becomes a bound. A valid "2026-03-01" becomes
// 1772323200, its midnight in UTC.
std::optional<std::int64_t> DateSeconds(const Velmoserver::TPostArray& fields, std::string_view name)
{
    const Velmocommons::TDateTime date = fields.GetDate(name);
    if (date == 0) {
        return std::nullopt;
    }
    return Velmoserver::DateTimeToUnixSeconds(date);
}

// The regular invoice class is scanned when any of vat, mp or internal is on, so this is where its
// kinds are told apart: with mp alone a VAT invoice is loaded and then dropped. Kinds without a
// case, such as a pro forma, are not listed under any switches.
bool IsChosenKind(std::uint32_t kind, const TSalesRegisterOptions& options)
{
    switch (kind) {
    case Protocol::Code(Protocol::TDocumentKind::Vat):
        return options.vat;
    case Protocol::Code(Protocol::TDocumentKind::VatMp):
        return options.mp;
    case Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice):
        return options.corrections;
    case Protocol::Code(Protocol::TDocumentKind::Internal):
        return options.internal;
    case Protocol::Code(Protocol::TDocumentKind::DailyReport):
        return options.daily;
    default:
        return false;
    }
}

// An unknown value is left out even with the three switches on.
bool IsChosenTerritoriality(std::uint32_t territoriality, const TSalesRegisterOptions& options)
{
    switch (territoriality) {
    case 0:
        return options.local;
    case 1:
        return options.eu;
    case 2:
        return options.exports;
    default:
        return false;
    }
}

} // namespace

std::optional<TSalesRegisterOptions> ReadSalesRegisterOptions(const Velmoserver::TPostArray& fields)
{
    // Checked apart from the values, so that an absent switch is refused and not read as off.
    for (const std::string_view name : RequiredFields) {
        if (!fields.HasField(name)) {
            return std::nullopt;
        }
    }
    const std::optional<std::int64_t> start = DateSeconds(fields, "salesregister_start");
    const std::optional<std::int64_t> end = DateSeconds(fields, "salesregister_end");
    // The bounds are not compared with each other. A start after the end is accepted and simply
    // selects nothing.
    if (!start || !end) {
        return std::nullopt;
    }
    TSalesRegisterOptions options;
    options.start = *start;
    // This is the midnight that begins the last day. As VAT dates are stored as midnights too, the
    // selection's "<=" still includes that day.
    options.end = *end;
    options.vat = fields.GetBoolean("salesregister_vat");
    options.mp = fields.GetBoolean("salesregister_mp");
    options.daily = fields.GetBoolean("salesregister_daily");
    options.corrections = fields.GetBoolean("salesregister_crt");
    options.internal = fields.GetBoolean("salesregister_internal");
    options.local = fields.GetBoolean("salesregister_local");
    options.eu = fields.GetBoolean("salesregister_eu");
    options.exports = fields.GetBoolean("salesregister_export");
    options.skipFiscalReceiptAssociated = fields.GetBoolean("salesregister_skip_fiscal_receipt_associated");
    return options;
}

bool IsListed(const Gxdataspace::TBasicInvoice& document, const TSalesRegisterOptions& options)
{
    constexpr std::uint32_t Zloty = Gxdataspace::TBasicDocument::HomeCurrency;
    const std::uint32_t currency = document.Header<"base_currency">().GetValue();
    // Trimmed first, so a number of blanks alone counts as no number.
    if (Velmocommons::AnsiTrimText(document.Header<"serial_no">().GetValue()).empty() ||
        document.Header<"duplicate">().GetValue()) {
        return false;
    }
    // A złoty document passes whatever its recalculation fields say. One in currency 2 needs both
    // złoty as the target and the flag set; AddRegisterRows relies on this when it takes the
    // converted amounts as złoty.
    if (currency != Zloty && (document.Header<"recalc_currency">().GetValue() != Zloty ||
                              !document.Header<"recalc_between_currencies">().GetValue())) {
        return false;
    }
    // Both must agree: an export VAT invoice needs the vat and the export switch, and vat alone
    // does not list it.
    return IsChosenKind(document.Header<"document_type">().GetValue(), options) &&
           IsChosenTerritoriality(document.InvoiceData<"territoriality">().GetValue(), options);
}

} // namespace Gxserver
