#pragma once

#include "client/invoicelists/batch/BatchOutputSteps.h"

#include <cstddef>
#include <string>
#include <vector>

// The batch that prints the documents of a list, or saves each as a PDF file, one after another
// in the given order: each is loaded, skipped when it misses data, otherwise rendered and printed,
// followed by the payment documents of the chosen kinds it prints with itself, or written under its
// file name (TBatchFileNames; a file from before is replaced only after the
// user's Yes when asked, and only by a complete new one), then signed when asked (a file whose
// signature failed counts as failed). The steps' abort is asked before each
// document, so an abort stops before the next one; what is done stays done. A failed output does
// not stop the batch: the report counts it with the first reason. A step's exception propagates.
// Runs on the caller's thread.
namespace Clientinvoicelists {

struct TBatchOptions
{
    int copyHeaders = 0;
    int copyCount = 1;
    bool save = false;
    // Saving: the target folder and whether a file from before is asked about.
    std::string folder;
    bool askOverwrite = false;
    bool sign = false;
    // Printing: the attached payment documents printed after each document.
    TAttachedSlips attached{};
};

struct TBatchReport
{
    std::size_t done = 0;       // documents printed or saved
    std::size_t incomplete = 0; // skipped: missing data
    std::size_t refused = 0;    // not saved: the user kept the file from before
    std::size_t failed = 0;
    std::string firstFailure;
    bool aborted = false;
    std::vector<std::string> written; // the files saved, in order
};

TBatchReport RunDocumentBatch(const std::vector<TBatchRow>& rows, const TBatchOptions& options,
                              TBatchOutputSteps& steps);

} // namespace Clientinvoicelists
