/*
 * Turns a print mode into the ordered captions of the pages, then has a callback write one page
 * for each caption.
 */
#include "client/printouts/invoice/InvoiceCopies.h"

#include <algorithm>

namespace Docoutput {

namespace {

constexpr int DailySalesReport = 10;

} // namespace

std::vector<TCopyCaption> InvoiceCopyCaptions(int printMode, int copyCount, int documentType)
{
    if (documentType == DailySalesReport) {
        printMode = 1;
    }
    switch (printMode) {
    case 0: {
        std::vector<TCopyCaption> captions{ccOriginal};
        // The count is raised to at least 0 before the cast, since -1 as a size would ask for a
        // huge number of copies.
        captions.insert(captions.end(), std::size_t(std::max(0, copyCount)), ccCopy);
        return captions;
    }
    case 1:
        return {ccOriginal};
    case 2:
        return {ccCopy};
    case 3:
        return {ccOriginalCopy};
    case 4:
        return {ccOriginalCopy, ccOriginalCopy};
    case 5:
        return {ccNone};
    default:
        return {ccNone, ccNone};
    }
}

void WriteInvoiceCopies(std::vector<std::string>& output, const std::vector<TCopyCaption>& captions,
                        const std::function<void(TCopyCaption)>& writePage)
{
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // Breaking before each page but the first leaves no break after the last one.
        if (i > 0) {
            output.push_back("<pagebreak />");
        }
        writePage(captions[i]);
    }
}

} // namespace Docoutput
