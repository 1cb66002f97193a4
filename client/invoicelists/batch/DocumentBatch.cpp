/*
 * Drives the output steps over the rows and sums up the outcomes in one report. For each row
 * RunDocumentBatch polls for an abort, loads the document and, when it is complete, renders it and
 * either hands it to SaveDocument or prints it and its slips. Failures reach the shared report
 * through CountFailure, and one TBatchFileNames lives for the whole run so that later documents
 * see the names taken earlier.
 */
#include "client/invoicelists/batch/DocumentBatch.h"

#include "client/commons/datainteraction/DocumentFileName.h"
#include "client/invoicelists/batch/BatchFileNames.h"
#include "shared/datamodel/documents/BasicDocument.h"

namespace Clientinvoicelists {

namespace {

// The failure must hold a value, as the first one is dereferenced; later reasons are dropped and
// only counted.
void CountFailure(TBatchReport& report, const TOutputFailure& failure)
{
    if (++report.failed == 1) {
        report.firstFailure = *failure;
    }
}

void SaveDocument(const Gxdataspace::TBasicDocument& document, const std::vector<std::string>& markup,
                  const TBatchOptions& options, TBatchFileNames& names, TBatchOutputSteps& steps,
                  TBatchReport& report)
{
    const TBatchFileNames::TTarget target = names.TargetOf(Clientcommons::DocumentFileName(document));
    if (target.replacesOlder && options.askOverwrite && !steps.AskOverwrite(target.path)) {
        ++report.refused;
        return;
    }
    if (const TOutputFailure failure = steps.WritePdf(markup, target.path)) {
        CountFailure(report, failure);
        return;
    }
    // Recorded only after a successful write: when a write fails, a file from before still counts
    // as older for the next document of that name.
    names.Written(target.path);
    if (options.sign) {
        if (const TOutputFailure failure = steps.SignPdf(target.path)) {
            CountFailure(report, failure);
            return;
        }
    }
    report.written.push_back(target.path);
    ++report.done;
}

// A slip that fails to print shows its reason once; the ones after it are not printed either.
void PrintAttached(const Gxdataspace::TBasicDocument& document, const TAttachedSlips& kinds, TBatchOutputSteps& steps,
                   TBatchReport& report)
{
    for (const std::vector<std::string>& slip : steps.AttachedMarkup(document, kinds)) {
        if (const TOutputFailure failure = steps.Print(slip)) {
            CountFailure(report, failure);
            return;
        }
    }
}

} // namespace

TBatchReport RunDocumentBatch(const std::vector<TBatchRow>& rows, const TBatchOptions& options,
                              TBatchOutputSteps& steps)
{
    TBatchReport report;
    TBatchFileNames names(options.folder);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (steps.Aborted()) {
            report.aborted = true;
            break;
        }
        const std::unique_ptr<Gxdataspace::TBasicDocument> document = steps.Load(rows[index]);
        steps.ShowDocument(document->Header<"serial_no">().GetValue());
        if (document->GetMissingDataFlags() != 0) {
            ++report.incomplete;
        } else {
            const std::vector<std::string> markup = steps.Markup(*document, options.copyHeaders, options.copyCount);
            if (options.save) {
                SaveDocument(*document, markup, options, names, steps, report);
            } else if (const TOutputFailure failure = steps.Print(markup)) {
                CountFailure(report, failure);
            } else {
                // Counted before the slips, so a document whose slip fails adds to both done and
                // failed.
                ++report.done;
                PrintAttached(*document, options.attached, steps, report);
            }
        }
        // Skipped and failed documents move the progress too; integer division gives 33, 66, 100
        // for three rows.
        steps.ShowPosition(static_cast<int>(100 * (index + 1) / rows.size()));
    }
    return report;
}

} // namespace Clientinvoicelists
