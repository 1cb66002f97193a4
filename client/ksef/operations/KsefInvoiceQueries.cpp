/*
 * Runs the metadata window's requests to KSeF, most of them as a lambda given to Guarded, which
 * supplies the client and turns a reported failure into an empty optional. A month's query and its
 * export both translate the local month to a UTC range before asking. The export needs two guarded
 * calls with the caller's question between them: the first starts it, waits and puts the parts in
 * order, the second fetches and joins them. What the first call learned crosses over in a small
 * local struct.
 */
#include "client/ksef/operations/KsefInvoiceQueries.h"

#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/operations/KsefAuthorisation.h"
#include "client/ksef/operations/KsefOperationContext.h"
#include "client/ksef/operations/KsefOperationPrompts.h"

#include <algorithm>

namespace Ksef2operations {

namespace {

// The call's result, or none after KSeF's or the cryptography's error was shown.
template <typename TResult, typename TCall>
std::optional<TResult> Guarded(TKsefOperationContext& context, TCall call)
{
    // The lambda writes result by reference, so the call has to be over when RunKsef2Call returns.
    // A false return gives none as well, with nothing shown from here.
    try {
        std::optional<TResult> result;
        if (!RunKsef2Call(context, [&](Ksef2client::TKsef2Client& client) { result = call(client); })) {
            return std::nullopt;
        }
        return result;
    } catch (const Ksef2client::EKsef2Exception& error) {
        // The client is looked up in the context at this point, not remembered from before the
        // call, because ResetClient may have replaced it meanwhile.
        context.Prompts.ShowException(error.what(), *context.Client);
    } catch (const Ksef2client::EKsef2CryptoFailure& error) {
        context.Prompts.ShowCryptoFailure(error.what(), *context.Client);
    }
    return std::nullopt;
}

} // namespace

bool ShowKsef2InvoicesMetadata(TKsefOperationContext& context)
{
    if (!EnsureKsef2Connection(context)) {
        return false;
    }
    context.Prompts.ShowInvoicesMetadata();
    return true;
}

std::optional<Ksef2client::TInvoicesQueryMetadataParams> QueryKsef2Month(TKsefOperationContext& context,
                                                                         const TKsefMonthQuery& query)
{
    return Guarded<Ksef2client::TInvoicesQueryMetadataParams>(context, [&](Ksef2client::TKsef2Client& client) {
        Ksef2client::TInvoicesQueryMetadataParams params;
        // On a computer one hour ahead of UTC, March begins at 23:00 UTC on the last day of
        // February, so the plain calendar dates would miss the first hour of the month.
        const Ksef2client::TUtcRange range = Ksef2client::LocalMonthInUtc(query.Year, query.Month);
        params.From = range.From;
        params.To = range.To;
        params.SubjectType = query.SubjectType;
        params.DateType = query.DateType;
        params.InvoiceKinds = query.InvoiceKinds;
        params.SortDescending = query.SortDescending;
        client.QueryInvoicesMetadata(params);
        // The object that carried the question goes back whole, so the caller gets the range and
        // filters used together with what the client filled in.
        return params;
    });
}

std::optional<std::string> DownloadKsef2Invoice(TKsefOperationContext& context, const std::string& ksefNumber)
{
    return Guarded<std::string>(context, [&](Ksef2client::TKsef2Client& client) {
        Ksef2client::TInvoicesKsefParams params;
        params.KsefNumber = ksefNumber;
        client.GetInvoiceByKsefNumber(params);
        return params.Invoice;
    });
}

std::optional<std::string> ExportKsef2Month(TKsefOperationContext& context, const TKsefMonthQuery& query,
                                            bool onlyMetadata, const std::function<bool()>& proceed)
{
    // Carries the first call's outcome to the second. Export is borrowed and not deleted here; it
    // must still be valid when the parts are retrieved.
    struct TReadyExport
    {
        Ksef2client::TInvoicesExport* Export = nullptr;
        std::vector<Ksef2client::TInvoicesExportsStatusPart> Parts;
    };
    // Two layers of none: the outer one means the call failed, the inner one that the waiting
    // ended without a complete export. Both stop before the user is asked.
    const std::optional<std::optional<TReadyExport>> ready = Guarded<std::optional<TReadyExport>>(
        context, [&](Ksef2client::TKsef2Client& client) -> std::optional<TReadyExport> {
            Ksef2client::TInvoicesExportParams start;
            const Ksef2client::TUtcRange range = Ksef2client::LocalMonthInUtc(query.Year, query.Month);
            start.From = range.From;
            start.To = range.To;
            start.SubjectType = query.SubjectType;
            start.DateType = query.DateType;
            start.InvoiceKinds = query.InvoiceKinds;
            start.OnlyMetadata = onlyMetadata;
            client.StartInvoicesExport(start);
            Ksef2client::TInvoicesExportsStatusParams status;
            status.ReferenceNumber = start.Export->ReferenceNumber;
            status.Wait = true;
            if (!client.GetInvoicesExportStatus(status)) {
                return std::nullopt;
            }
            std::vector<Ksef2client::TInvoicesExportsStatusPart> parts = status.Package.Parts;
            // The parts are later joined by plain appending, so their order decides whether the
            // archive is readable: ordinals 3, 1, 2 become 1, 2, 3.
            std::stable_sort(parts.begin(), parts.end(),
                             [](const auto& a, const auto& b) { return a.OrdinalNumber < b.OrdinalNumber; });
            return TReadyExport{start.Export, std::move(parts)};
        });
    // Asked between the calls: the windows run the calls on a worker thread.
    if (!ready || !*ready || !proceed()) {
        return std::nullopt;
    }
    // A failure at a later part drops the text joined so far: the caller gets none, not a
    // truncated archive.
    return Guarded<std::string>(context, [&](Ksef2client::TKsef2Client& client) {
        std::string joined;
        for (const Ksef2client::TInvoicesExportsStatusPart& part : (*ready)->Parts) {
            Ksef2client::TInvoicesExportsRetrievePartParams retrieve;
            retrieve.Export = (*ready)->Export;
            retrieve.Part = part;
            client.RetrieveInvoicesExportPart(retrieve);
            joined += retrieve.Content;
        }
        return joined;
    });
}

} // namespace Ksef2operations
