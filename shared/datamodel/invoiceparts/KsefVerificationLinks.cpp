/*
 * Builds web links from an invoice's stored e-invoice columns. Each public function checks the
 * status and its own texts first, then gets the host, seller and date from CommonPieces, and joins
 * the path last. An accepted invoice can get only the invoice link; one with an offline status can
 * get only the other two.
 */
#include "shared/datamodel/invoiceparts/KsefVerificationLinks.h"

#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace Gxdataspace {

namespace {

// The link pieces every link shares; none when one is missing.
struct TCommonPieces
{
    std::string base;
    std::string sellerId;
    std::string issueDate;
};

std::optional<TCommonPieces> CommonPieces(const TKsefLinkData& data, const TKsefQrEndpoints& endpoints)
{
    TCommonPieces pieces;
    // Any mode other than these two has no host, and so no link.
    if (data.mode == Protocol::TKsefMode::Demo)
        pieces.base = endpoints.demo;
    else if (data.mode == Protocol::TKsefMode::Production)
        pieces.base = endpoints.production;
    else
        return std::nullopt;
    pieces.sellerId = Velmocommons::StripNonAlphanumericCopy(data.sellerNip);
    // Tested after stripping, so a tax number made of dashes alone counts as missing. A date of
    // 0.0 is the unset default.
    if (pieces.sellerId.empty() || data.dateOfIssue == 0.0)
        return std::nullopt;
    const Velmocommons::TDateParts date = Velmocommons::DecodeDate(data.dateOfIssue);
    char text[16];
    // Day first and padded: 5 March 2024 gives 05-03-2024, whose ten characters and terminator fit
    // the buffer.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.day, date.month, date.year);
    pieces.issueDate = text;
    return pieces;
}

// Issued offline: not yet sent, sent, or rejected after it was issued offline.
bool IsOfflineStatus(const TKsefLinkData& data)
{
    using enum Protocol::TKsefStatus;
    // A rejected invoice counts only with its offline flag set; one rejected after normal sending
    // gets no offline link.
    return data.status == Offline || data.status == SentOffline || (data.status == Rejected && data.offline);
}

// Plain Base64 may contain a slash, which would split the hash into two path segments.
std::string UrlSafe(std::string_view base64) { return Velmocommons::ToBase64Url(Velmocommons::AnsiTrimText(base64)); }

std::string InvoiceLink(const TCommonPieces& pieces, std::string_view hash)
{
    return pieces.base + "/invoice/" + pieces.sellerId + "/" + pieces.issueDate + "/" + UrlSafe(hash);
}

std::string_view ContextTypeName(std::uint32_t contextType)
{
    switch (contextType) {
    case 1:
        return "Nip";
    case 2:
        return "NipVatUe";
    case 3:
        return "InternalId";
    // Covers the default 0 too; the certificate link takes the empty name as a missing piece.
    default:
        return {};
    }
}

bool IsBlank(std::string_view text) { return Velmocommons::AnsiTrimText(text).empty(); }

} // namespace

std::string GetKsefInvoiceQrLink(const TKsefLinkData& data, const TKsefQrEndpoints& endpoints)
{
    if (data.status != Protocol::TKsefStatus::Accepted || IsBlank(data.invoiceHash))
        return {};
    const auto pieces = CommonPieces(data, endpoints);
    return pieces ? InvoiceLink(*pieces, data.invoiceHash) : std::string();
}

std::string GetKsefOfflineQrLink(const TKsefLinkData& data, const TKsefQrEndpoints& endpoints)
{
    // Uses the hash kept from the offline issue; a filled invoiceHash does not stand in for it.
    if (!IsOfflineStatus(data) || IsBlank(data.offlineOriginalHash))
        return {};
    const auto pieces = CommonPieces(data, endpoints);
    return pieces ? InvoiceLink(*pieces, data.offlineOriginalHash) : std::string();
}

std::string GetKsefCertificateQrLink(const TKsefLinkData& data, const TKsefQrEndpoints& endpoints)
{
    // All texts are checked before joining, because an empty one would leave two slashes in a row
    // and a path with a segment missing.
    if (!IsOfflineStatus(data) || IsBlank(data.offlineOriginalHash) || IsBlank(data.cert2SerialNo) ||
        IsBlank(data.offlineLink2Sign) || IsBlank(data.contextId))
        return {};
    const std::string_view contextType = ContextTypeName(data.contextType);
    const auto pieces = CommonPieces(data, endpoints);
    if (!pieces || contextType.empty())
        return {};
    // The order of the segments is fixed: context type, context id, seller, certificate number,
    // hash, signature. The last two are Base64 and go through UrlSafe.
    std::string link = pieces->base + "/certificate/";
    link.append(contextType).append("/").append(Velmocommons::AnsiTrimText(data.contextId)).append("/");
    link.append(pieces->sellerId).append("/").append(Velmocommons::AnsiTrimText(data.cert2SerialNo)).append("/");
    link.append(UrlSafe(data.offlineOriginalHash)).append("/").append(UrlSafe(data.offlineLink2Sign));
    return link;
}

} // namespace Gxdataspace
