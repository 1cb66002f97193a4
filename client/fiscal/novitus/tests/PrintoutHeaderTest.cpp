// The printout header's stored value: round trips, the Base64 of UTF-8, blank and malformed
// values, counts beyond what the value holds, and the line operations.

#include "client/fiscal/novitus/PrintoutHeader.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientfiscal;
using Velmocommons::StrConv_Base64Encode;

TPrintoutHeader SampleHeader()
{
    TPrintoutHeader header;
    header.Lines = {{1, 0x02, {{1, "Sklep „Pod Lipą”"}, {8, ""}}}, {2, 0x7F, {{3, "Łódź"}, {2, "90-001"}}}, {0, 0, {}}};
    return header;
}

TEST(PrintoutHeader, RoundTripsAsBase64OfUtf8Lines)
{
    const TPrintoutHeader header = SampleHeader();
    const std::string value = header.ToValue();
    EXPECT_EQ(Velmocommons::StrConv_Base64Decode(value),
              "3\r\n2\r\n1\r\n2\r\n1\r\nSklep „Pod Lipą”\r\n8\r\n\r\n127\r\n2\r\n2\r\n3\r\nŁódź\r\n2\r\n90-001\r\n0\r\n0\r\n0\r\n");
    TPrintoutHeader loaded;
    loaded.FromValue(value);
    EXPECT_EQ(loaded, header);

    EXPECT_EQ(TPrintoutHeader().ToValue(), StrConv_Base64Encode("0\r\n"));
    loaded.FromValue(TPrintoutHeader().ToValue());
    EXPECT_TRUE(loaded.Lines.empty());
}

TEST(PrintoutHeader, ALineBreakInAFieldCannotShiftTheRest)
{
    TPrintoutHeader header;
    header.Lines = {{0, 0, {{7, "ul.\r\nDługa"}, {4, "1"}}}};
    TPrintoutHeader loaded;
    loaded.FromValue(header.ToValue());
    ASSERT_EQ(loaded.Lines.size(), 1u);
    EXPECT_EQ(loaded.Lines[0].Text(), "ul.  Długa | 1");
}

TEST(PrintoutHeader, BlankOrMalformedValues)
{
    TPrintoutHeader header = SampleHeader();
    header.FromValue("  ");
    EXPECT_EQ(header, SampleHeader());

    // Numbers that do not read are 0; the texts stay.
    header.FromValue(StrConv_Base64Encode("1\nx\n1\n1\nkind\nTekst\n"));
    ASSERT_EQ(header.Lines.size(), 1u);
    EXPECT_EQ(header.Lines[0], (TPrintoutHeaderLine{1, 0, {{0, "Tekst"}}}));

    // A count below 1 gives an empty header.
    header.FromValue(StrConv_Base64Encode("-3\r\n"));
    EXPECT_TRUE(header.Lines.empty());
}

// A value naming more lines or fields than it holds is refused and leaves the header as it was.
TEST(PrintoutHeader, CountsBeyondTheValueAreRefused)
{
    for (const char* stored : {"2\r\n0\r\n0\r\n0\r\n", "1\r\n0\r\n0\r\n2\r\n1\r\nA\r\n", "2000000000\r\n",
                               "1\r\n0\r\n0\r\n99999999999\r\n"}) {
        TPrintoutHeader header = SampleHeader();
        EXPECT_THROW(header.FromValue(StrConv_Base64Encode(stored)), Velmocommons::EConvertError) << stored;
        EXPECT_EQ(header, SampleHeader()) << stored;
    }
}

TEST(PrintoutHeader, LineOperationsAndTexts)
{
    TPrintoutHeader header = SampleHeader();
    EXPECT_FALSE(header.DeleteLine(3));
    EXPECT_FALSE(header.SwapLines(0, 3));
    ASSERT_TRUE(header.SwapLines(0, 1));
    EXPECT_EQ(header.Lines[0].Text(), "Łódź | 90-001");
    ASSERT_TRUE(header.DeleteLine(0));
    EXPECT_EQ(header.Lines.size(), 2u);
    EXPECT_EQ(header.Lines[0].Text(), "Sklep „Pod Lipą” | ");

    const TPrintoutHeaderLine line{0, 0, {{1, "A"}, {1, ""}, {1, "B"}}};
    EXPECT_EQ(line.Text(), "A |  | B");
    EXPECT_EQ((TPrintoutHeaderLine{0, 0, {{1, ""}, {1, "B"}}}).Text(), "B");
    EXPECT_EQ(TPrintoutHeaderLine().Text(), "");
}

} // namespace
