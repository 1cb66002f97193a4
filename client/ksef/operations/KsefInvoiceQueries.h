#pragma once

#include "client/ksef/api/InvoiceQueries.h"

#include <cstdint>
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
// The parts in their order, each checked and decrypted, joined; none also when the waiting ended
// without the export complete.
std::optional<std::string> ExportKsef2Month(TKsefOperationContext& context, const TKsefMonthQuery& query,
                                            bool onlyMetadata);

} // namespace Ksef2operations
