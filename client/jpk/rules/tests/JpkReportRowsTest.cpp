// The report's rows: their height by resolution, lines cut after a whole word, the saved text.
#include "client/jpk/rules/JpkReportRows.h"

#include <gtest/gtest.h>

namespace JpkReportRowsTest {

using namespace Clientjpk;

TEST(JpkReportRows, RowHeightByResolution)
{
    // The height is proportional to the resolution, with 36 at 96 dpi, so 120 dpi gives 36 * 120 /
    // 96 = 45.
    for (const auto& [dpi, height] : {std::pair{96, 36}, {144, 54}, {192, 72}, {120, 45}})
        EXPECT_EQ(JpkReportRowHeight(dpi), height) << dpi;
}

TEST(JpkReportRows, ALongLineIsCutAfterItsLastWholeWord)
{
    // A text fits when it has at most this many bytes.
    const auto upTo = [](std::size_t bytes) { return [bytes](std::string_view text) { return text.size() <= bytes; }; };
    // The ś takes two bytes, so this line has 35, and the ellipsis takes three of its own. A limit
    // of 20 just holds "Dokument FV 1 nie" (17 + 3), while 19 falls back to "Dokument FV 1" (13 +
    // 3). At 5 not even the first word fits and the ellipsis stands alone.
    const std::string line = "Dokument FV 1 nie posiada wartości";
    const std::string ellipsis = "…";
    const struct
    {
        std::size_t Bytes;
        std::string Expected;
    } cases[] = {
        {100, line},
        {line.size(), line},
        {line.size() - 1, "Dokument FV 1 nie posiada" + ellipsis},
        {20, "Dokument FV 1 nie" + ellipsis},
        {19, "Dokument FV 1" + ellipsis},
        {16, "Dokument FV 1" + ellipsis},
        {15, "Dokument FV" + ellipsis},
        {11, "Dokument" + ellipsis},
        {5, ellipsis},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElidedAtWord(line, upTo(c.Bytes)), c.Expected) << c.Bytes;
    // Both spaces before the cut are dropped: "A & B" and the ellipsis make 5 + 3 = 8 bytes.
    EXPECT_EQ(ElidedAtWord("A & B  CD", upTo(8)), "A & B" + ellipsis);
}

TEST(JpkReportRows, TheSavedReportIsUtf8WithCrLfAndNoByteOrderMark)
{
    const std::string text = JpkReportText({"Dokument Łódź 1 został pominięty.", "Drugi"});
    EXPECT_EQ(text, "Dokument Łódź 1 został pominięty.\r\nDrugi\r\n");
    // The bytes are spelled out because the two literals compared above would change together
    // under another source encoding.
    EXPECT_NE(text.find("\xC5\x81\xC3\xB3"), std::string::npos) << "Ł and ó as UTF-8";
    EXPECT_EQ(JpkReportText({}), "");
}

} // namespace JpkReportRowsTest
