// The result frame's rules without widgets: value texts, the order of values, column widths from
// fractions and alignments by type, sums and their texts.
#include "client/framework/forms/DateTexts.h"
#include "client/framework/results/CellPlan.h"
#include "client/framework/results/ColumnFit.h"
#include "client/framework/results/ColumnLayout.h"
#include "client/framework/results/SortKeys.h"
#include "client/framework/results/SumRules.h"
#include "client/framework/results/ValueTexts.h"
#include "client/framework/results/VisibleRecords.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/client/GuiTestSupport.h"

#include "CannedResults.h"
#include "shared/schema/CoreSchemaTables.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Velmocommons;

// Passed to the calls by name, so the expected commas do not hang on the locale of the machine
// that runs the tests.
const QLocale Polish(QLocale::Polish, QLocale::Poland);
// Polish groups thousands with a no-break space.
const QString Nbsp = QString(QChar(0x00A0));

struct TValueCase
{
    const char* text;
    std::uint32_t type;
    // None leaves the text as it came, -1 keeps as many decimals as the text has but writes them
    // in the locale, 0 or more fixes their count. So 1234.5 reads 1234.5, then 1 234,5, and with 2
    // decimals 1 234,50.
    std::optional<int> decimals;
    QString shown;
};

TEST(ValueTextsTest, ShowsEachTypeInThePolishForm)
{
    GuiTest::UseClientLanguages(0);
    // A zero or empty date shows nothing, and a carriage return with its line feed becomes one
    // space. 1234.5 without decimals must read 1 235, where rounding halves to even would give 1
    // 234. 3000000000 is too large for a signed 32-bit integer, and a text that is no number stays
    // as it is even when decimals are asked for.
    const std::vector<TValueCase> cases = {
        {"0", ctDate, {}, QString()},
        {"", ctDate, {}, QString()},
        {"2024-05-15", ctDate, {}, QStringLiteral("15.05.2024")},
        {"0", ctDateTime, {}, QString()},
        {"2024-05-15 08:05:09", ctDateTime, {}, QStringLiteral("15.05.2024 08:05:09")},
        {"13:45:10", ctTime, {}, QStringLiteral("13:45:10")},
        {"first\r\nsecond\r\nthird", ctText, {}, QStringLiteral("first second third")},
        {"Łódź", ctVarchar, {}, QStringLiteral("Łódź")},
        {"1", ctBoolean, {}, QStringLiteral("Tak")},
        {"0", ctBoolean, {}, QStringLiteral("Nie")},
        {"1234.5", ctCurrency, {}, QStringLiteral("1234.5")},
        {"1234.5", ctCurrency, -1, QStringLiteral("1") + Nbsp + QStringLiteral("234,5")},
        {"1234.5", ctDouble, 0, QStringLiteral("1") + Nbsp + QStringLiteral("235")},
        {"1234.5", ctCurrency, 2, QStringLiteral("1") + Nbsp + QStringLiteral("234,50")},
        {"-0.12345", ctDouble, 4, QStringLiteral("-0,1235")},
        {"1234567.125", ctDouble, -1,
         QStringLiteral("1") + Nbsp + QStringLiteral("234") + Nbsp + QStringLiteral("567,125")},
        {"3000000000", ctInteger, {}, QStringLiteral("3000000000")},
        {"not a number", ctCurrency, 2, QStringLiteral("not a number")},
    };
    for (const TValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " type " + std::to_string(c.type));
        EXPECT_EQ(ValueDisplayText(c.text, c.type, c.decimals, Polish), c.shown);
    }
}

// The cells write dates, times and numbers themselves, the way each locale writes them; a locale
// with other digits or fields is left to Qt. The locales group every three digits, as the cells do.
TEST(ValueTextsTest, DatesTimesAndNumbersAreWrittenAsTheLocaleWritesThem)
{
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::Japanese, QLocale::Japan),
                               QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Hungarian, QLocale::Hungary),
                               QLocale(QLocale::Korean, QLocale::SouthKorea)};
    const QDate dates[] = {QDate(2024, 5, 15), QDate(2024, 1, 5), QDate(1999, 12, 31), QDate(2009, 10, 1)};
    // 999999.995 without decimals rounds to 1000000, so rounding has to come before grouping: the
    // extra digit opens a new group. -0.12345 without decimals rounds to a zero, whose sign must
    // come out as Qt writes it.
    const double numbers[] = {0, -0.12345, 1234.5, -1234567.125, 999999.995, 12.005, 100000000000000.5, -7};
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        for (const QDate& date : dates) {
            const std::string iso = date.toString(Qt::ISODate).toStdString();
            // Days and months with two digits, as every date of the program reads.
            const QString shown = Velmocommons::ShownDate(locale, date);
            EXPECT_EQ(ValueDisplayText(iso, ctDate, {}, locale), shown) << iso;
            // The date part alone follows the locale: the time is joined with a space and keeps
            // its digits and colons as given, for Arabic too.
            EXPECT_EQ(ValueDisplayText(iso + " 08:05:09", ctDateTime, {}, locale), shown + QStringLiteral(" 08:05:09"))
                << iso;
        }
        EXPECT_EQ(ValueDisplayText("23:59:58", ctTime, {}, locale), QStringLiteral("23:59:58"));
        for (const double number : numbers)
            for (const int decimals : {0, 2, 4})
                EXPECT_EQ(GroupedNumberText(number, decimals, locale), locale.toString(number, 'f', decimals))
                    << number << " " << decimals;
    }
}

// Number cells written straight from their text read the same as the number read and written back
// with the decimals shown: signs, leading zeros, padding, grouping, and texts left to the number
// (more decimals than shown, too many digits, a negative zero, other forms) or shown as they came.
TEST(ValueTextsTest, NumberTextsReadAsTheNumberWrittenBack)
{
    // Among them are a point with digits on one side alone, a plus sign, an exponent, a leading
    // space, two points and a lone minus. 99.995 ends in a half that a double cannot hold exactly,
    // so its rounding to 2 decimals has to come from the number, not from the digits.
    const char* texts[] = {"0",
                           "7",
                           "-7",
                           "10.5",
                           "10.50",
                           "-1234.5",
                           "00.50",
                           "-0.00",
                           "-0",
                           "0.000",
                           "12.",
                           ".5",
                           "+5",
                           "1e3",
                           " 12.5",
                           "1.2.3",
                           "-",
                           "99.995",
                           "1234567.125",
                           "999999999999.99",
                           "123456789012345",
                           "1234567890123456",
                           "-9876543210.5",
                           "not a number"};
    const QLocale locales[] = {Polish, QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Arabic, QLocale::Egypt)};
    for (const QLocale& locale : locales) {
        for (const char* text : texts) {
            for (const int decimals : {0, 2, 4, -1}) {
                SCOPED_TRACE(locale.name().toStdString() + " \"" + text + "\" " + std::to_string(decimals));
                // The text itself is the expected answer unless the conversion below succeeds; a
                // throw leaves this value in place.
                QString expected = QString::fromUtf8(text);
                try {
                    const double value = SqlTextToFloat(text);
                    const std::string_view given(text);
                    const std::size_t point = given.find('.');
                    // With -1 the characters after the first point are counted: 10.50 gives 5 - 2
                    // - 1 = 2, a point at the end gives 0, and 1e3, having no point, gives 0 as
                    // well.
                    int shown = decimals >= 0 ? decimals
                                : point == std::string_view::npos
                                    ? 0
                                    : static_cast<int>(given.size() - point - 1);
                    const double magnitude = std::fabs(value);
                    // 1234567.125 has a log10 of about 6.09, so it counts 6 + 1 = 7 digits before
                    // the point. A value below 1 counts as one digit, which also keeps zero away
                    // from log10.
                    const int integerDigits =
                        magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
                    // Digits before and after the point may be 15 together. 123456789012345 uses
                    // them all, so even 4 asked decimals become 0; with 16 digits the difference
                    // is -1 and the clamp lifts it to 0.
                    shown = std::clamp(std::min(shown, 15 - integerDigits), 0, 15);
                    expected = GroupedNumberText(value, shown, locale);
                } catch (const std::exception&) {
                }
                EXPECT_EQ(ValueDisplayText(text, ctCurrency, decimals, locale), expected);
            }
        }
    }
}

TEST(SortKeysTest, ComparesValuesWithoutOverflowAndTextsInPolishOrder)
{
    struct TCase
    {
        const char* a;
        const char* b;
        std::uint32_t type;
        int order;
    };
    // Comparing the first pair by subtraction would overflow 64 bits. 9007199254740993 is 2 to the
    // 53rd plus 1, which a double cannot hold, so compared as doubles that pair would be equal. An
    // empty or zero date comes before real ones, even before 1899-12-31. In texts ł is a letter of
    // its own after l, and case does not count. Blobs are equal whatever they hold.
    const std::vector<TCase> cases = {
        {"-9223372036854775807", "9223372036854775807", ctInteger, -1},
        {"9223372036854775807", "-9223372036854775807", ctInteger, 1},
        {"9007199254740993", "9007199254740992", ctInteger, 1},
        {"3000000000", "2999999999", ctUnsignedInteger, 1},
        {"10.5", "9.75", ctCurrency, 1},
        {"", "2024-01-01", ctDate, -1},
        {"0", "1899-12-31", ctDate, -1},
        {"2024-05-15 10:00:00", "2024-05-15 09:59:59", ctDateTime, 1},
        {"łoś", "Lis", ctVarchar, 1},
        {"Łódź", "lodówka", ctVarchar, 1},
        {"abc", "ABC", ctText, 0},
        {"zebra", "Żaba", ctVarchar, -1},
        {"x", "y", ctBlob, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(CompareColumnValues(c.a, c.b, c.type), c.order);
        // A sort needs the comparison to turn its sign when the sides are swapped; equal pairs
        // stay 0.
        EXPECT_EQ(CompareColumnValues(c.b, c.a, c.type), -c.order);
    }
}

TEST(VisibleRecordsTest, AZeroDateShowsEmptyYetSortsAsZeroAndKeepsItsValue)
{
    Datacore::TSelectQuery query;
    ResultsTest::LoadReply(query,
                           ResultsTest::SelectReply({{1, "Id", ctInteger}, {2, "Data", ctDate}},
                                                    {{"1", "2024-03-01"}, {"2", "0"}, {"3", "2023-12-31"}}));
    TVisibleRecords records;
    records.Fill(query.result, {});
    records.Sort(1, ctDate, true);
    ASSERT_EQ(records.Count(), 3);
    EXPECT_EQ(records.At(0)->GetField(0)->GetText(), "2");
    EXPECT_EQ(records.At(0)->GetField(1)->GetText(), "0");
    // The same field gives 0 as its value and an empty text for display, so showing it wrote
    // nothing back.
    EXPECT_EQ(ValueDisplayText(records.At(0)->GetField(1)->GetText(), ctDate, {}, Polish), QString());
    EXPECT_EQ(records.At(1)->GetField(0)->GetText(), "3");
    EXPECT_EQ(records.At(2)->GetField(0)->GetText(), "1");
    // Entry i tells where the row that stood at i went: id 1 from 0 to 2, id 2 from 1 to 0, id 3
    // from 2 to 1. Row numbers kept from before the sort can be carried over with it.
    EXPECT_EQ(records.LastMoves(), (std::vector<int>{2, 0, 1}));
}

struct TOwnOrderCase
{
    bool ascending;
    std::vector<std::string> ids;
    std::vector<int> moves;
};

TEST(VisibleRecordsTest, TheOwnersComparisonOrdersStablyAndInvertsWhenDescending)
{
    Datacore::TSelectQuery query;
    ResultsTest::LoadReply(
        query, ResultsTest::SelectReply(
                   {{1, "Id", ctInteger}, {2, "Numer", ctVarchar}},
                   {{"1", "FV/10/2024"}, {"2", "FV/9/2024"}, {"3", "Łódź/10/2024"}, {"4", "FV/1/2024"}}));
    // By the document's number between the slashes; 10 and 10 are equal.
    const auto numberOf = [](const Datacore::TSelectRecord& r) {
        const std::string& text = r.GetField(1)->GetText();
        // In FV/10/2024 the first slash is at 2, so the digits start at 3 and their length is 5 -
        // 3 = 2. Without a number there stoi would throw, so each row of the test has one.
        const std::size_t from = text.find('/') + 1;
        return std::stoi(text.substr(from, text.find('/', from) - from));
    };
    const TVisibleRecords::TCompare byNumber = [&](const Datacore::TSelectRecord& a,
                                                   const Datacore::TSelectRecord& b) {
        return numberOf(a) < numberOf(b) ? -1 : (numberOf(b) < numberOf(a) ? 1 : 0);
    };
    // Ids 1 to 4 have the numbers 10, 9, 10 and 1. Ids 1 and 3 are equal and keep that order both
    // ways; simply turning the ascending list round would put 3 before 1 in the second case.
    const std::vector<TOwnOrderCase> cases = {
        {true, {"4", "2", "1", "3"}, {2, 1, 3, 0}},
        {false, {"1", "3", "2", "4"}, {0, 2, 1, 3}},
    };
    for (const TOwnOrderCase& c : cases) {
        // A new list for each case: the moves count from the order before the sort, so a list
        // already sorted by the case before would give others.
        TVisibleRecords records;
        records.Fill(query.result, {});
        records.SortBy(byNumber, c.ascending);
        std::vector<std::string> ids;
        for (int i = 0; i < records.Count(); ++i) {
            ids.push_back(records.At(i)->GetField(0)->GetText());
        }
        EXPECT_EQ(ids, c.ids) << c.ascending;
        EXPECT_EQ(records.LastMoves(), c.moves) << c.ascending;
    }
}

struct TCellCase
{
    const char* name;
    QRect cell;
    bool firstColumn;
    TCellPieces pieces;
    // Left empty for a piece the cell does not have; the text gets what remains on the right.
    QRect markBox, stateStrip, stateImage, smallStrip, smallImage, text;
};

TEST(CellPlanTest, MarkBoxAndImagesTakeTheLeftOfTheFirstColumnOnly)
{
    const QRect cell(100, 40, 120, 20);
    // Pieces line up from the left: the mark box, then for each image a strip 2 pixels wider, with
    // the image 1 pixel in. With all three, 120 - 20 - 18 - 12 leaves 70 for the text. Images are
    // centred in height: (20 - 16) / 2 = 2 puts the state image at 42, and (36 - 16) / 2 = 10 in
    // the taller row.
    const std::vector<TCellCase> cases = {
        {"plain", cell, true, {}, {}, {}, {}, {}, {}, cell},
        {"marks", cell, true, {.marks = true}, {100, 40, 20, 20}, {}, {}, {}, {}, {120, 40, 100, 20}},
        {"state image",
         cell,
         true,
         {.stateImage = {16, 16}},
         {},
         {100, 40, 18, 20},
         {101, 42, 16, 16},
         {},
         {},
         {118, 40, 102, 20}},
        // (20 - 13 + 1) / 2 = 4 below the top.
        {"all three",
         cell,
         true,
         {.marks = true, .stateImage = {16, 16}, .smallImage = {10, 13}},
         {100, 40, 20, 20},
         {120, 40, 18, 20},
         {121, 42, 16, 16},
         {138, 40, 12, 20},
         {139, 44, 10, 13},
         {150, 40, 70, 20}},
        {"another column", cell, false, {.marks = true, .stateImage = {16, 16}}, {}, {}, {}, {}, {}, cell},
        {"36-pixel row",
         QRect(0, 0, 50, 36),
         true,
         {.stateImage = {16, 16}},
         {},
         {0, 0, 18, 36},
         {1, 10, 16, 16},
         {},
         {},
         {18, 0, 32, 36}},
    };
    for (const TCellCase& c : cases) {
        const TCellPlan plan = PlanCell(c.cell, c.firstColumn, c.pieces);
        // A piece left out must equal a default QRect, so a strip of width 0 placed at the cell's
        // left edge would fail here.
        EXPECT_EQ(plan.markBox, c.markBox) << c.name;
        EXPECT_EQ(plan.stateStrip, c.stateStrip) << c.name;
        EXPECT_EQ(plan.stateImage, c.stateImage) << c.name;
        EXPECT_EQ(plan.smallStrip, c.smallStrip) << c.name;
        EXPECT_EQ(plan.smallImage, c.smallImage) << c.name;
        EXPECT_EQ(plan.text, c.text) << c.name;
    }
}

// A filter over the second column that keeps the rows holding its text.
class TTextFilter : public TResultRowFilter
{
public:
    void BindResult(const Datacore::TSelectResult& result) override
    {
        // The lookup goes by column id, not by caption: the result of the test calls this column
        // Miasto.
        column = result.IndexOfColumn(Kvschema::ColumnId(Kvschema::Core::Users, "login"));
    }
    bool IsShown(const Datacore::TSelectRecord& record) const override
    {
        // With a negative column, not found or not yet bound, there is nothing to compare, so the
        // record passes.
        return column < 0 || record.GetField(column)->GetText() == text;
    }
    std::string text;
    // Negative until BindResult runs, so the test's check for 1 also proves that Fill bound the
    // filter before it returned.
    int column = -2;
};

TEST(VisibleRecordsTest, ShowsTheRecordsEveryFilterPassesInResultOrder)
{
    Datacore::TSelectQuery query;
    ResultsTest::LoadReply(query, ResultsTest::SelectReply({{1, "Id", ctInteger}, {2, "Miasto", ctVarchar}},
                                                           {{"1", "Łódź"}, {"2", "Kraków"}, {"3", "Łódź"}}));
    TTextFilter city;
    city.text = "Łódź";
    TVisibleRecords records;
    records.Fill(query.result, {&city});
    EXPECT_EQ(city.column, 1);
    ASSERT_EQ(records.Count(), 2);
    // Pointers are compared: the list holds the result's own records, not copies.
    EXPECT_EQ(records.At(0), query.result.GetRecord(0));
    EXPECT_EQ(records.At(1), query.result.GetRecord(2));
    EXPECT_EQ(records.At(2), nullptr);

    TTextFilter none;
    none.text = "Gdańsk";
    // Filling again replaces the earlier rows. A record has to pass both filters, and no city is
    // both Łódź and Gdańsk, so no row is left while the result keeps its 3.
    records.Fill(query.result, {&city, &none});
    EXPECT_EQ(records.Count(), 0);
    EXPECT_EQ(query.result.GetRecordCount(), 3);
}

struct TLayoutCase
{
    std::vector<double> layout;
    int count;
    double width;
    std::vector<int> widths;
};

TEST(ColumnLayoutTest, WidthsFollowTheFractionsAndTheLastColumnTakesTheRounding)
{
    // Columns before the last are rounded and the last takes what is left: 150.5 gives 151, 75.25
    // gives 75, and 301 - 151 - 75 = 75. A 0 entry, an empty layout or a count unlike the layout's
    // drops the fractions for equal parts. Those are cut to whole pixels, so 301 over 2 columns
    // gives 150 twice and one pixel stays over.
    const std::vector<TLayoutCase> cases = {
        {{0.5, 0.25, 0.25}, 3, 301, {151, 75, 75}},
        {{0.5, 0, 0.5}, 3, 300, {100, 100, 100}},
        {{0.5, 0.25, 0.25}, 4, 400, {100, 100, 100, 100}},
        {{}, 2, 301, {150, 150}},
        {{0.333, 0.333, 0.334}, 3, 1000, {333, 333, 334}},
        // Earlier columns took more than the whole: the last one gets 0, not a negative width.
        {{0.6, 0.6, -0.9}, 3, 100, {60, 60, 0}},
        {{1.0}, 0, 100, {}},
    };
    for (const TLayoutCase& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(WidthsFromLayout(c.layout, c.count, c.width), c.widths);
    }
    EXPECT_EQ(LayoutFromWidths({151, 75, 75}, 301),
              (std::vector<double>{151 / 301.0, 75 / 301.0, 75 / 301.0}));
    // A total of 0 gives an empty layout instead of a division by zero.
    EXPECT_TRUE(LayoutFromWidths({10}, 0).empty());
}

struct TMinimumsCase
{
    const char* name;
    std::vector<double> layout;
    std::vector<int> minimums;
    double width;
    std::vector<int> widths;
};

TEST(ColumnLayoutTest, MinimumsHoldNarrowColumnsAndTheOthersShareTheRest)
{
    // A column whose share is below its minimum is held there, and the others split the rest by
    // their fractions. One held: of 150, 75 and 75 the second rises to 120, and the remaining 180
    // splits into 120 and 60. Minimums of 310 cannot fit into 300, so each column then gets the
    // larger of its share and its minimum, 150, 200 and 75, which runs past the list.
    const std::vector<TMinimumsCase> cases = {
        {"no minimum reached", {0.5, 0.25, 0.25}, {0, 0, 0}, 301, {151, 75, 75}},
        {"no minimums", {0.5, 0.25, 0.25}, {}, 301, {151, 75, 75}},
        {"one held", {0.5, 0.25, 0.25}, {10, 120, 10}, 300, {120, 120, 60}},
        // Holding the second shrinks the third's share below its minimum too.
        {"held in turn", {0.5, 0.3, 0.2}, {0, 140, 70}, 300, {90, 140, 70}},
        {"minimums fill the list", {0.5, 0.25, 0.25}, {100, 100, 100}, 300, {100, 100, 100}},
        {"the last free column takes the rest", {0.4, 0.3, 0.3}, {50, 100, 100}, 300, {100, 100, 100}},
        // A layout that does not fit the columns shares the list equally.
        {"0 entry", {0.5, 0}, {0, 150}, 200, {50, 150}},
        {"minimums wider than the list", {0.5, 0.25, 0.25}, {100, 200, 10}, 300, {150, 200, 75}},
    };
    for (const TMinimumsCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WidthsWithMinimums(c.layout, c.minimums, c.width), c.widths);
    }
}

struct TFitCase
{
    const char* name;
    std::vector<double> layout;
    int count;
    // Widths shown before the second fit; empty when nobody changed them.
    std::vector<int> dragged;
    double firstWidth;
    double secondWidth;
    std::vector<int> firstWidths;
    std::vector<int> secondWidths;
};

TEST(ColumnFitTest, ColumnsFillEveryWidthAndKeepTheirFractions)
{
    // Second widths come from the stored fractions, not from the rounded first widths: in the
    // hidden case 0.25 of 786 is 196.5 and gives 197, while 25 / 98 of it would give 201. A drag
    // does change them: 150 of 200 is 0.75, so 400 gives 300. Equal parts leave the odd pixel to
    // the last column here, unlike in WidthsFromLayout.
    const std::vector<TFitCase> cases = {
        {"stored layout", {0.5, 0.25, 0.25}, 3, {}, 301, 602, {151, 75, 75}, {301, 151, 150}},
        // A guess before the first show, then the shown width.
        {"hidden then shown",
         {0.25, 0.25, 0.28, 0.22},
         4,
         {},
         98,
         786,
         {25, 25, 27, 21},
         {197, 197, 220, 172}},
        {"no layout fills with equal parts", {}, 3, {}, 100, 301, {33, 33, 34}, {100, 100, 101}},
        {"0 entry", {0.5, 0}, 2, {}, 200, 200, {100, 100}, {100, 100}},
        {"dragged section", {0.5, 0.5}, 2, {150, 50}, 200, 400, {100, 100}, {300, 100}},
        {"narrower", {0.5, 0.25, 0.25}, 3, {}, 800, 399, {400, 200, 200}, {200, 100, 99}},
    };
    for (const TFitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TColumnFit fit;
        fit.Reset(c.layout, c.count);
        EXPECT_TRUE(fit.NeedsFit(c.firstWidth));
        EXPECT_EQ(fit.Fit(c.firstWidth), c.firstWidths);
        EXPECT_FALSE(fit.NeedsFit(c.firstWidth));
        // Widths handed back as the fit gave them must leave the fractions alone, or the rounding
        // of each resize would pile up.
        fit.Keep(c.dragged.empty() ? c.firstWidths : c.dragged);
        const std::vector<int> second = fit.Fit(c.secondWidth);
        EXPECT_EQ(second, c.secondWidths);
        EXPECT_EQ(std::accumulate(second.begin(), second.end(), 0), static_cast<int>(c.secondWidth));
    }
}

TEST(ColumnFitTest, FractionsFollowADraggedSectionOverTheWidthOfTheLastFit)
{
    TColumnFit fit;
    fit.Reset({0.5, 0.5}, 2);
    // Before the first fit there is no width to divide by, so Keep changes nothing.
    fit.Keep({300, 100});
    EXPECT_EQ(fit.Fractions(), (std::vector<double>{0.5, 0.5}));
    fit.Fit(400);
    fit.Keep({300, 100});
    EXPECT_EQ(fit.Fractions(), (std::vector<double>{0.75, 0.25}));
    // Three widths for two columns do not belong to this layout and are ignored.
    fit.Keep({1, 2, 3});
    EXPECT_EQ(fit.Fractions(), (std::vector<double>{0.75, 0.25}));
    // A list that raised narrow columns to its minimum keeps the fractions it was given.
    EXPECT_EQ(fit.Fit(40), (std::vector<int>{30, 10}));
    // Applied tells the fit what the list really shows, here 20 where the fit gave 10. Keep then
    // finds no change against it; otherwise 30 / 40 and 20 / 40 would pass for a drag to 0.75 and
    // 0.5.
    fit.Applied({30, 20});
    fit.Keep({30, 20});
    EXPECT_EQ(fit.Fractions(), (std::vector<double>{0.75, 0.25}));
    EXPECT_EQ(fit.Fit(400), (std::vector<int>{300, 100}));
    // Minimums hold a column for one width and give way at a wider one, the fractions kept.
    fit.Reset({0.5, 0.25, 0.25}, 3);
    EXPECT_EQ(fit.Fit(300, {10, 120, 10}), (std::vector<int>{120, 120, 60}));
    fit.Applied({120, 120, 60});
    fit.Keep({120, 120, 60});
    // Half of 800 is 400. Had the held widths become fractions, 120 / 300 of 800 would give 320.
    EXPECT_EQ(fit.Fit(800, {10, 120, 10}), (std::vector<int>{400, 200, 200}));
    fit.Reset({}, 0);
    EXPECT_TRUE(fit.Fit(500).empty());
}

TEST(ColumnLayoutTest, AlignmentFollowsTheColumnType)
{
    // Currency alone goes to the right; ctInteger and ctDouble are centred like dates and times.
    // ctByte and ctWord go left with the texts, unlike ctInteger, so each type needs its own entry
    // here.
    const std::vector<std::pair<std::uint32_t, TColumnAlignment>> cases = {
        {ctBoolean, TColumnAlignment::Centre},
        {ctInteger, TColumnAlignment::Centre},
        {ctUnsignedInteger, TColumnAlignment::Centre},
        {ctDouble, TColumnAlignment::Centre},
        {ctCurrency, TColumnAlignment::Right},
        {ctVarchar, TColumnAlignment::Left},
        {ctDateTime, TColumnAlignment::Centre},
        {ctDate, TColumnAlignment::Centre},
        {ctTime, TColumnAlignment::Centre},
        {ctText, TColumnAlignment::Left},
        {ctBlob, TColumnAlignment::Left},
        {12, TColumnAlignment::Centre},
        {ctByte, TColumnAlignment::Left},
        {ctWord, TColumnAlignment::Left},
    };
    for (const auto& [type, alignment] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(AlignmentOfType(type), alignment);
    }
}

TEST(SumRulesTest, AddsTheValuesItMayAndWritesTheSumByType)
{
    Datacore::TSelectQuery query;
    ResultsTest::LoadReply(query,
                           ResultsTest::SelectReply({{5, "Kwota", ctCurrency}, {6, "Ilość", ctInteger}},
                                                    {{"10.50", "1.6"}, {"2.25", "1.7"}, {"x", "-0.2"}}));
    std::vector<Datacore::TSelectRecord*> all;
    for (int i = 0; i < query.result.GetRecordCount(); ++i) {
        all.push_back(query.result.GetRecord(i));
    }
    // 10.50 + 2.25 = 12.75: the x is no number and adds nothing instead of stopping the sum. The
    // empty last argument sets no condition on the fields.
    const double money = ColumnSum(all, 0, {});
    EXPECT_DOUBLE_EQ(money, 12.75);
    EXPECT_EQ(SumText(money, ctCurrency, Polish), QStringLiteral("12,75"));
    EXPECT_EQ(SumText(1234567.5, ctCurrency, Polish),
              QStringLiteral("1") + Nbsp + QStringLiteral("234") + Nbsp + QStringLiteral("567,50"));
    EXPECT_EQ(SumText(0, ctDouble, Polish), QStringLiteral("0,00"));
    // 1.6 + 1.7 - 0.2 = 3.1, shown as 3. Fractions are added first and cut at the end: rounding
    // each value first would give 4, cutting each first would give 2.
    EXPECT_EQ(SumText(ColumnSum(all, 1, {}), ctInteger, Polish), QStringLiteral("3"));
    // The cut goes towards zero; rounding or flooring would give -4.
    EXPECT_EQ(SumText(-3.9, ctInteger, Polish), QStringLiteral("-3"));
    EXPECT_EQ(SumText(5, ctVarchar, Polish), QString());
    const auto onlyBig = [](const Datacore::TSelectField& field) { return field.GetText() == "10.50"; };
    EXPECT_DOUBLE_EQ(ColumnSum(all, 0, onlyBig), 10.5);
    // The list of types decides: 5 lets ctCurrency in and keeps ctInteger out, although SumText
    // can write an integer sum.
    EXPECT_TRUE(IsSummableType(ctCurrency, {5}));
    EXPECT_FALSE(IsSummableType(ctInteger, {5}));
    EXPECT_FALSE(IsSummableType(ctByte, {5, 13}));
}

} // namespace
