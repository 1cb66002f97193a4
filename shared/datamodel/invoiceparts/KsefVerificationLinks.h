#pragma once

// The verification links printed as QR codes on an invoice that went through the national
// e-invoice system: the link of an accepted invoice, the same link of an invoice issued offline,
// and the certificate link proving who issued an offline invoice. Every missing piece gives the
// empty text; nothing here fails. Pure functions: any thread.

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/protocol/KsefStatus.h"

#include <cstdint>
#include <string>

namespace Gxdataspace {

// The base addresses of the verification service (scheme and host, no trailing slash): settings
// of this system, read by nothing else.
struct TKsefQrEndpoints
{
    std::string demo = "https://qr-demo.ksef.mf.gov.pl";
    std::string production = "https://qr.ksef.mf.gov.pl";
};

// The e-invoice columns of an invoice the links are built from.
struct TKsefLinkData
{
    Protocol::TKsefMode mode = Protocol::TKsefMode::None;
    Protocol::TKsefStatus status = Protocol::TKsefStatus::None;
    bool offline = false;
    std::string sellerNip;
    Velmocommons::TDateTime dateOfIssue = 0.0;
    // Base64 texts as stored.
    std::string invoiceHash;
    std::string offlineOriginalHash;
    std::string offlineLink2Sign;
    std::string cert2SerialNo;
    // 1 Nip, 2 NipVatUe, 3 InternalId.
    std::uint32_t contextType = 0;
    std::string contextId;
};

std::string GetKsefInvoiceQrLink(const TKsefLinkData& data, const TKsefQrEndpoints& endpoints = {});
std::string GetKsefOfflineQrLink(const TKsefLinkData& data, const TKsefQrEndpoints& endpoints = {});
std::string GetKsefCertificateQrLink(const TKsefLinkData& data, const TKsefQrEndpoints& endpoints = {});

} // namespace Gxdataspace
