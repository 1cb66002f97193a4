// Column captions as the server's own language shells hold them (Polish shell 0, English shell 1,
// loaded as the server host loads them): every key of the caption table has a heading in both
// shells, except the ten keys neither shell holds and 648, whose text is empty in both.
#include "server/catalog/captions/ColumnCaptions.h"
#include "shared/fieldnames/CaptionKeys.h"
#include "testsupport/server/ServerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

using namespace Gxserverdatabase;
using namespace Fieldnames;
using Velmocommons::TShellIndex;

namespace {

constexpr TShellIndex Polish = 0;
constexpr TShellIndex English = 1;
constexpr std::string_view Section = "DBALIASES";

// The ten keys that neither shell holds a line for.
const std::set<std::string_view> KeysWithoutLine = {
    "PRODUCT_STOCK_MANAGED",
    "PAYMENTDOCUMENTDATA_AMOUNT_FROM_PARENT",
    "SALESREGISTERRECORD_DOCUMENT_TYPE",
    "SALESREGISTERRECORD_DOCUMENT_ID",
    "REMINDERRECORD_REMINDER",
    "INTERESTNOTERECORD_INTEREST_NOTE",
    "USER_CUSTOM_SETTINGS",
    "ORDERITEM_ORDER",
    "ORDERDATA_PRODUCT_GROUPS",
    "ORDERDATA_PROCEDURES",
};
// The one key whose line holds the empty text in both shells.
constexpr std::int32_t EmptyCaptionId = 648;

// The ids whose English heading holds an apostrophe (a possessive); no other heading holds one.
const std::set<std::int32_t> EnglishApostropheIds = {474,  803,  804,  806,  2107, 2542, 2543, 2546, 2547,
                                                     2764, 2765, 2767, 2768, 2769, 2770, 2771, 2772, 2773};

// Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top bits are 10:
// "Ilość" has 7 bytes but counts as 5. Byte lengths would charge Polish headings extra for their
// accented letters.
std::size_t CodePoints(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The shells are shared global state, so they are loaded before each test and reset after it; a
// test may leave either shell active.
class ServerShellCaptions : public testing::Test
{
protected:
    void SetUp() override { ServerTest::LoadServerShells(); }
    void TearDown() override { Velmocommons::InitGUITransl(); }

    // The line of the key in that shell, as the shell holds it.
    static std::optional<std::string> ShellText(TShellIndex shell, std::string_view key)
    {
        // GTL_FindText reads the active shell, hence the switch before it. Polish is active again
        // on return, so a caller that needs another shell must activate it after this call. An
        // absent line gives no value, an empty line gives "".
        EXPECT_TRUE(Velmocommons::GTL_ActivateShell(shell));
        std::optional<std::string> text = Velmocommons::GTL_FindText(Section, key);
        Velmocommons::GTL_ActivateShell(Polish);
        return text;
    }
};

// Sorts each entry into one of three cases: no line at all, the one empty line, or a heading that
// must have text. The first two skip the count.
TEST_F(ServerShellCaptions, EveryKeyHasAHeadingInBothShells)
{
    for (const TShellIndex shell : {Polish, English}) {
        std::size_t headings = 0;
        for (const TCaptionKey& entry : CaptionKeys()) {
            const std::optional<std::string> text = ShellText(shell, entry.Key);
            if (KeysWithoutLine.contains(entry.Key)) {
                EXPECT_FALSE(text.has_value()) << shell << " " << entry.Key;
                continue;
            }
            // Ends the test on a missing line, as the code below dereferences the text.
            ASSERT_TRUE(text.has_value()) << shell << " " << entry.Key;
            if (entry.Id == EmptyCaptionId) {
                EXPECT_EQ(*text, "") << shell;
                continue;
            }
            EXPECT_FALSE(text->empty()) << shell << " " << entry.Key;
            headings += text->empty() ? 0 : 1;
        }
        // The fixed total catches a heading added to or dropped from the table, which the checks
        // per key would let pass.
        EXPECT_EQ(headings, 432U) << shell;
    }
}

TEST_F(ServerShellCaptions, TheLookUpGivesTheShellsTextForEveryEntry)
{
    for (const TShellIndex shell : {Polish, English}) {
        for (const TCaptionKey& entry : CaptionKeys()) {
            // Fetched before the shell is activated, because ShellText leaves Polish active. In
            // the other order the English pass would read the server's own columns, such as 441,
            // in Polish and fail. A missing line becomes "", as ColumnCaption returns it.
            const std::string expected = ShellText(shell, entry.Key).value_or("");
            ASSERT_TRUE(Velmocommons::GTL_ActivateShell(shell)); // the server's own columns read it too
            EXPECT_EQ(ColumnCaption(entry.Id, shell), expected) << shell << " " << entry.Id;
        }
    }
}

TEST_F(ServerShellCaptions, HeadingsFitAListColumnAndAnSqlAlias)
{
    for (const TCaptionKey& entry : CaptionKeys()) {
        const std::string polish = ShellText(Polish, entry.Key).value_or("");
        const std::string english = ShellText(English, entry.Key).value_or("");
        for (const std::string& text : {polish, english}) {
            // A double quote would end a quoted SQL alias, and a line break would split the
            // heading.
            EXPECT_EQ(text.find_first_of("#\"\r\n"), std::string::npos) << entry.Key << ": " << text;
        }
        EXPECT_LE(CodePoints(polish), 36U) << entry.Key << ": " << polish;
        EXPECT_LE(CodePoints(english), 29U) << entry.Key << ": " << english;
        EXPECT_EQ(polish.find('\''), std::string::npos) << entry.Key << ": " << polish;
        // Compares both ways: an apostrophe outside the listed ids fails, and so does a listed id
        // without one. An English heading that gains or loses its apostrophe needs the set changed
        // with it.
        EXPECT_EQ(english.find('\'') != std::string::npos, EnglishApostropheIds.contains(entry.Id))
            << entry.Id << ": " << english;
    }
}

// Both texts are expected while Polish is the active shell, so an id that reads the active shell,
// such as 441, does not fit here: its English request answers in Polish.
struct THeadingCase
{
    std::int32_t id;
    const char* polish;
    const char* english;
};

TEST_F(ServerShellCaptions, HeadingsInTheRequestsLanguage)
{
    // 648 has an empty line and 491 has none; both come out as the empty text.
    const THeadingCase cases[] = {
        {2, "Login", "Login"},
        {27, "Utworzył", "Created by"},
        {28, "Ostatnio zmienił", "Last modified by"},
        {30, "Ostatnia zmiana", "Last change"},
        {422, "Imię/nazwisko/nazwa", "Name"},
        {273, "Suma netto", "Net total"},
        {2703, "Suma netto", "Net total"},
        {574, "Ilość", "Quantity"},
        {1163, "Korekta netto", "Net correction"},
        {1766, "Data i godzina", "Date & time"},
        {1793, "Nr kolejny", "Sequential no"},
        {2712, "Rodzaj wg JPK", "JPK document type"},
        {2764, "Adres wystawcy", "Issuer's address"},
        {2796, "Płatność", "Payment"},
        {864, "Nr kolejny", "Seq no"},
        {867, "Kontrahent", "Customer"},
        {870, "Stawka", "VAT rate"},
        {2541, "Odbiorca", "Receiver"},
        {2543, "NIP odbiorcy", "Receiver's VAT ID"},
        {2545, "Płatnik", "Payer"},
        {2548, "Użyj płatnika", "Use this payer"},
        {EmptyCaptionId, "", ""},
        {491, "", ""},
    };
    for (const THeadingCase& c : cases) {
        EXPECT_EQ(ColumnCaption(c.id, Polish), c.polish) << c.id;
        EXPECT_EQ(ColumnCaption(c.id, English), c.english) << c.id;
    }
}

TEST_F(ServerShellCaptions, CustomerColumnsSpeakTheServersLanguage)
{
    // Polish is active at first: 478 follows the request, while 441 and 2550 do not.
    EXPECT_EQ(ColumnCaption(478, English), "Active");
    EXPECT_EQ(ColumnCaption(441, English), "Aktywny");
    EXPECT_EQ(ColumnCaption(2550, English), "NIP");
    // Swapping the active shell and the request turns each answer round: 441 now gives "Active" to
    // a Polish request.
    ASSERT_TRUE(Velmocommons::GTL_ActivateShell(English));
    EXPECT_EQ(ColumnCaption(441, Polish), "Active");
    EXPECT_EQ(ColumnCaption(2550, Polish), "VAT ID");
    EXPECT_EQ(ColumnCaption(478, Polish), "Aktywny");
}

} // namespace
