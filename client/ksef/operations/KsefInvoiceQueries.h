#pragma once

#include "client/ksef/api/InvoiceQueries.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What the KSeF metadata window asks of KSeF, free of Qt: a month's metadata, one invoice, and a
// month's export as one ZIP. The month is the user's local month, sent in UTC. KSeF's and the
// cryptography's errors are shown to the user and give nothing back; other exceptions pass.
namespace Ksef2operations {

struct TKsefOperationContext;

struct TKsefMonthQuery
{
    int Year = 0;
    int Month = 0;
    int SubjectType = 0;
    int DateType = 0;
    std::uint8_t InvoiceKinds = 0;
    bool SortDescending = false;
};

// True when the connection is there and the metadata window was shown.
bool ShowKsef2InvoicesMetadata(TKsefOperationContext& context);

std::optional<Ksef2client::TInvoicesQueryMetadataParams> QueryKsef2Month(TKsefOperationContext& context,
                                                                         const TKsefMonthQuery& query);
std::optional<std::string> DownloadKsef2Invoice(TKsefOperationContext& context, const std::string& ksefNumber);
// Once the export is complete, proceed() says whether to fetch it (the window asks where it goes);
// then the parts in their order, each checked and decrypted, joined: KSeF cuts the package's one
// archive into them. Empty for a package of no parts; none when proceed() declined or the waiting
// ended without the export complete.
std::optional<std::string> ExportKsef2Month(TKsefOperationContext& context, const TKsefMonthQuery& query,
                                            bool onlyMetadata, const std::function<bool()>& proceed);

} // namespace Ksef2operations
