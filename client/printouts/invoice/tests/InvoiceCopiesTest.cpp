/*
 * Checks which captioned pages an invoice is printed as and where page breaks fall between them.
 * Each case gives a print mode, a copy count and a document type; the captions computed from these
 * are compared and then passed on to the writer. A callback stands in for the real page, so the
 * output holds only page marks and breaks.
 */
#include "client/printouts/invoice/InvoiceCopies.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Docoutput;

namespace {

struct TCopiesCase
{
    int Mode;
    // Copies on top of the original, used by mode 0: 3 gives four pages, and a negative count
    // works like 0.
    int Count;
    int DocumentType;
    std::vector<TCopyCaption> Captions;
};

class InvoiceCopies : public testing::TestWithParam<TCopiesCase>
{
};

TEST_P(InvoiceCopies, PagesAndBreaksFollowThePrintMode)
{
    const TCopiesCase& c = GetParam();
    const std::vector<TCopyCaption> captions = InvoiceCopyCaptions(c.Mode, c.Count, c.DocumentType);
    EXPECT_EQ(captions, c.Captions);

    std::vector<std::string> output;
    // The callback appends to the same vector as the breaks, so their order can be checked.
    WriteInvoiceCopies(output, captions, [&](TCopyCaption caption) {
        output.push_back("[page " + std::to_string(caption) + "]");
    });
    const auto breaks = std::count(output.begin(), output.end(), "<pagebreak />");
    // Captions must not be empty, or the unsigned subtraction would wrap around.
    EXPECT_EQ(std::size_t(breaks), c.Captions.size() - 1);
    ASSERT_FALSE(output.empty());
    EXPECT_NE(output.back(), "<pagebreak />") << "no empty page at the end";
    EXPECT_NE(output.front(), "<pagebreak />");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InvoiceCopies,
    testing::Values(TCopiesCase{0, 3, 1, {ccOriginal, ccCopy, ccCopy, ccCopy}}, // three page breaks
                    TCopiesCase{0, 1, 1, {ccOriginal, ccCopy}},
                    TCopiesCase{0, 0, 1, {ccOriginal}}, // no copy: no blank page after the original
                    TCopiesCase{0, -2, 1, {ccOriginal}}, TCopiesCase{1, 5, 1, {ccOriginal}},
                    TCopiesCase{2, 5, 1, {ccCopy}}, TCopiesCase{3, 5, 1, {ccOriginalCopy}},
                    TCopiesCase{4, 5, 1, {ccOriginalCopy, ccOriginalCopy}}, TCopiesCase{5, 5, 1, {ccNone}},
                    TCopiesCase{6, 5, 1, {ccNone, ccNone}}, TCopiesCase{9, 5, 1, {ccNone, ccNone}},
                    // A daily sales report always prints as the original alone.
                    TCopiesCase{0, 3, 10, {ccOriginal}}, TCopiesCase{6, 3, 10, {ccOriginal}}));

} // namespace
