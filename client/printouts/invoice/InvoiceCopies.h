#pragma once

#include <functional>
#include <string>
#include <vector>

// Which pages one language version of an invoice printout writes: the original, copies, both
// captions or none, by the copy-caption print mode of the invoice window's options. No Qt.
namespace Docoutput {

// Caption kinds of a page: the "Original", "Copy" and "OriginalCopy" captions, or none.
enum TCopyCaption { ccOriginal = 1, ccCopy = 2, ccOriginalCopy = 3, ccNone = 4 };

// The caption kind of each page in order. Mode 0 writes the original and copyCount copies (none
// when copyCount is below 1, so that no empty page follows); 1 the original; 2 a copy; 3 and 4
// one or two "original / copy" pages; 5 and any other mode one or two pages without caption. A
// daily sales report (document type 10) always prints as mode 1.
std::vector<TCopyCaption> InvoiceCopyCaptions(int printMode, int copyCount, int documentType);

// Writes each page through writePage with a "<pagebreak />" line between two pages.
void WriteInvoiceCopies(std::vector<std::string>& output, const std::vector<TCopyCaption>& captions,
                        const std::function<void(TCopyCaption)>& writePage);

} // namespace Docoutput
