#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A PDF file written as our PDF writer writes them (a cross-reference table, a page tree, Helvetica
// text) for the signing tests and benchmarks: lines of text on each page, the first line the text
// with the page's number; the first page names its annotations as an array of their own, as Qt's
// writer does, or carries none.
namespace TestSupport {

inline std::string MakeTestPdf(const std::string& text, int pages = 1, bool annotationsObject = true,
                               int linesPerPage = 1)
{
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    const auto add = [&](const std::string& body) {
        offsets.push_back(file.size());
        file += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    // 1 catalog, 2 pages, 3 font, 4 info, 5 the first page's annotations; then per page its page
    // and its contents.
    std::string kids;
    for (int page = 0; page < pages; ++page) {
        kids += std::to_string(6 + 2 * page) + " 0 R ";
    }
    add("<</Type /Catalog /Pages 2 0 R>>");
    add("<</Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + ">>");
    add("<</Type /Font /Subtype /Type1 /BaseFont /Helvetica>>");
    add("<</Title (Faktura) /Producer (kv)>>");
    add("[]");
    for (int page = 0; page < pages; ++page) {
        const std::string annots = annotationsObject && page == 0 ? " /Annots 5 0 R" : "";
        add("<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources <</Font <</F1 3 0 R>>>>" + annots +
            " /Contents " + std::to_string(7 + 2 * page) + " 0 R>>");
        std::string stream = "BT /F1 12 Tf 72 770 Td (" + text + " " + std::to_string(page + 1) + ") Tj";
        for (int line = 1; line < linesPerPage; ++line) {
            stream += " 0 -12 Td (Pozycja " + std::to_string(line) + " towar 23% 147,60 PLN) Tj";
        }
        stream += " ET";
        add("<</Length " + std::to_string(stream.size()) + ">>\nstream\n" + stream + "\nendstream");
    }
    const std::size_t xref = file.size();
    file += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    char entry[32];
    for (const std::size_t offset : offsets) {
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<</Size " + std::to_string(offsets.size() + 1) +
            " /Root 1 0 R /Info 4 0 R /ID [<0123456789ABCDEF0123456789ABCDEF> <0123456789ABCDEF0123456789ABCDEF>]>>\n"
            "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return file;
}

} // namespace TestSupport
