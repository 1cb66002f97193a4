// Layout and pagination rules, checked on the laid-out blocks and on painted pages.

#include "RenderTestSupport.h"

#include "client/render/engine/layout/BoxBlock.h"
#include "client/render/engine/layout/StackBlock.h"
#include "client/render/engine/layout/TableBlock.h"
#include "client/render/engine/layout/TextBlock.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace RenderTest;
using namespace Renderengine;

// A 100 x 100 mm sheet with 10 mm padding (80 mm of flow height), Arial 10 pt.
QByteArray doc(const QString& body, const QString& head = QString())
{
    return markup(
        {QStringLiteral("<document><head><title>T</title>%1</head>").arg(head),
         QStringLiteral(
             "<page width=\"100mm\" height=\"100mm\" padding-left=\"10mm\" padding-top=\"10mm\" "
             "padding-right=\"10mm\" padding-bottom=\"10mm\" fontface=\"Arial\" fontsize=\"10\" />"),
         QStringLiteral("<body>") + body + QStringLiteral("</body></document>")});
}

QString lines(int count, const QString& word = QStringLiteral("Line"))
{
    QStringList list;
    for (int i = 1; i <= count; ++i) {
        list << QStringLiteral("%1 %2").arg(word).arg(i);
    }
    return list.join(QStringLiteral("\r\n"));
}

int linesOn(const Page& page)
{
    int count = 0;
    std::function<void(const Block&)> walk = [&](const Block& block) {
        if (const auto* text = dynamic_cast<const TextBlock*>(&block)) {
            count += int(text->lines().size());
        } else if (const auto* stack = dynamic_cast<const StackBlock*>(&block)) {
            for (const auto& child : stack->blocks())
                walk(*child);
        } else if (const auto* box = dynamic_cast<const BoxBlock*>(&block)) {
            walk(*box->content());
        } else if (const auto* table = dynamic_cast<const TableBlock*>(&block)) {
            for (const auto& row : table->rows())
                for (const auto& cell : row.cells)
                    walk(*cell.content);
        }
    };
    if (page.flow)
        walk(*page.flow);
    return count;
}

TEST(Layout, ParagraphSplitsBetweenLinesAndLosesNone)
{
    const auto document = load(doc(QStringLiteral("<p>%1</p>").arg(lines(60))));
    ASSERT_GE(document->pageCount(), 2);
    int total = 0;
    for (const Page& page : document->pages()) {
        EXPECT_LE(page.flow->height(), document->page().contentHeight() + 1e-6);
        total += linesOn(page);
    }
    EXPECT_EQ(total, 60);
    // A full page holds as many lines as fit: the first page leaves less than a line free.
    const auto& first = document->pages().front();
    EXPECT_GT(first.flow->height() + 5.0, document->page().contentHeight());
}

TEST(Layout, UnbreakableBlockMovesWhole)
{
    const auto document = load(doc(QStringLiteral("<p>%1</p><div breakable=\"off\"><p>%2</p></div>")
                                       .arg(lines(14), lines(6, QStringLiteral("Kept")))));
    ASSERT_EQ(document->pageCount(), 2);
    EXPECT_EQ(linesOn(document->pages()[0]), 14);
    EXPECT_EQ(linesOn(document->pages()[1]), 6);
}

TEST(Layout, UnbreakableTableMovesWhole)
{
    QString rows;
    for (int i = 0; i < 6; ++i)
        rows += QStringLiteral("<trow><tcell>r%1</tcell></trow>").arg(i);
    const auto document =
        load(doc(QStringLiteral("<p>%1</p><table breakable=\"off\"><columns><col/></columns>%2</table>")
                     .arg(lines(14), rows)));
    ASSERT_EQ(document->pageCount(), 2);
    EXPECT_EQ(linesOn(document->pages()[1]), 6);
}

TEST(Layout, TableSplitsBetweenRows)
{
    QString rows;
    for (int i = 0; i < 40; ++i)
        rows += QStringLiteral("<trow><tcell>a%1</tcell><tcell>b\r\nc</tcell></trow>").arg(i);
    const auto document =
        load(doc(QStringLiteral("<table><columns><col/><col/></columns>%1</table>").arg(rows)));
    ASSERT_GE(document->pageCount(), 2);
    int total = 0;
    for (const Page& page : document->pages()) {
        total += linesOn(page);
        EXPECT_EQ(linesOn(page) % 3, 0) << "a row was split";
    }
    EXPECT_EQ(total, 120);
}

struct PageCountCase
{
    const char* name;
    const char* body;
    int pages;
    bool inked; // the pages show something
};

const PageCountCase kPageCounts[] = {
    {"empty_document_has_one_page", "", 1, false},
    {"trailing_break_dropped", "<p>a</p><pagebreak />", 1, true},
    {"leading_break_dropped", "<pagebreak /><p>a</p>", 1, true},
    {"double_break_makes_no_empty_page", "<p>a</p><pagebreak /><pagebreak /><p>b</p>", 2, true},
    {"break_between_paragraphs", "<p>a</p><pagebreak/><p>b</p>", 2, true},
    {"break_inside_div", "<div><p>a</p><pagebreak /><p>b</p></div>", 2, true},
    {"absolute_only_section_has_a_page",
     "<p>a</p><pagebreak /><text position=\"absolute\" left=\"5mm\" top=\"5mm\">x</text>", 2, true},
    {"blank_text_between_elements_is_nothing", "\r\n  \r\n<pagebreak />\r\n", 1, false},
    {"unknown_elements_ignored", "<blink>x</blink><p bogus=\"1\" textalign=\"sideways\">a</p>", 1, true},
};

class PageCounts : public ::testing::TestWithParam<PageCountCase>
{
};

TEST_P(PageCounts, NeverAnEmptyPage)
{
    const auto document = load(doc(QString::fromUtf8(GetParam().body)));
    EXPECT_EQ(document->pageCount(), GetParam().pages);
    for (int i = 0; i < document->pageCount(); ++i) {
        const QImage image = document->pageImage(i, 96);
        EXPECT_EQ(inkShare(image, image.rect()) > 0.0, GetParam().inked) << "page " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Pagination, PageCounts, ::testing::ValuesIn(kPageCounts),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Layout, ProportionalColumnWidths)
{
    // Shares that do not add up to 100 % still fill the table; millimetres stay as written.
    const auto document =
        load(doc(QStringLiteral("<table width=\"80mm\"><columns><col width=\"100%\"/><col "
                                "width=\"100%\"/><col width=\"200%\"/></columns>"
                                "<trow><tcell>a</tcell><tcell>b</tcell><tcell>c</tcell></trow></table>"
                                "<table width=\"50%\"><columns><col width=\"20mm\"/><col width=\"30%\"/><col "
                                "width=\"30%\"/></columns>"
                                "<trow><tcell>a</tcell><tcell>b</tcell><tcell>c</tcell></trow></table>"
                                "<table><columns><col width=\"10mm\"/><col/><col/></columns>"
                                "<trow><tcell>a</tcell><tcell>b</tcell><tcell>c</tcell></trow></table>")));
    const auto& stack = dynamic_cast<const StackBlock&>(*document->pages()[0].flow);
    auto cells = [&](std::size_t index) {
        const auto& box = dynamic_cast<const BoxBlock&>(*stack.blocks()[index]);
        return dynamic_cast<const TableBlock&>(*box.content()).rows()[0].cells;
    };
    EXPECT_NEAR(cells(0)[0].width, 20, 1e-9);
    EXPECT_NEAR(cells(0)[1].width, 20, 1e-9);
    EXPECT_NEAR(cells(0)[2].width, 40, 1e-9);
    EXPECT_NEAR(cells(1)[0].width, 20, 1e-9);
    EXPECT_NEAR(cells(1)[1].width, 10, 1e-9);
    EXPECT_NEAR(cells(1)[2].x, 30, 1e-9);
    EXPECT_NEAR(cells(2)[1].width, 35, 1e-9);
    EXPECT_NEAR(cells(2)[2].x, 45, 1e-9);
}

TEST(Layout, RowspanLengthensTheLastSpannedRow)
{
    const auto document = load(
        doc(QStringLiteral("<table><columns><col/><col/></columns>"
                           "<trow><tcell rowspan=\"2\">%1</tcell><tcell>a</tcell></trow>"
                           "<trow><tcell>b</tcell></trow><trow><tcell colspan=\"2\">c</tcell></trow></table>")
                .arg(lines(6))));
    const auto& stack = dynamic_cast<const StackBlock&>(*document->pages()[0].flow);
    const auto& table =
        dynamic_cast<const TableBlock&>(*dynamic_cast<const BoxBlock&>(*stack.blocks()[0]).content());
    ASSERT_EQ(table.rows().size(), 3u);
    EXPECT_EQ(table.rows()[1].cells.size(), 1u);
    EXPECT_NEAR(table.rows()[1].cells[0].x, 40, 1e-9); // placed beside the spanning cell
    const double spanned = table.rows()[0].height + table.rows()[1].height;
    EXPECT_NEAR(spanned, table.rows()[0].cells[0].content->height(), 1e-6);
    EXPECT_GT(table.rows()[1].height, table.rows()[0].height);
    EXPECT_NEAR(table.rows()[2].cells[0].width, 80, 1e-9);
}

TEST(Layout, InheritanceAndClasses)
{
    // page -> body -> table -> row -> cell -> paragraph; a class gives way to explicit attributes.
    const auto document = load(doc(
        QStringLiteral(
            "<table fontsize=\"14pt\"><columns><col textalign=\"right\"/></columns>"
            "<trow fontbold=\"on\"><tcell><p class=\"big\" fontsize=\"8pt\">x</p></tcell></trow></table>"),
        QStringLiteral("<style><class name=\"big\" fontsize=\"20pt\" fontitalic=\"on\" /></style>")));
    const auto& stack = dynamic_cast<const StackBlock&>(*document->pages()[0].flow);
    const auto& table =
        dynamic_cast<const TableBlock&>(*dynamic_cast<const BoxBlock&>(*stack.blocks()[0]).content());
    const auto& text = dynamic_cast<const TextBlock&>(*table.rows()[0].cells[0].content);
    FontCatalog fonts;
    const auto expectedFont = fonts.font(QStringLiteral("Arial"), 8, true, true, false);
    ASSERT_EQ(text.lines().size(), 1u);
    EXPECT_GT(text.lines()[0].x, 70); // right-aligned by the column
    EXPECT_NEAR(text.height(), expectedFont->lineSpacingMm, 1e-6);
}

TEST(Layout, AbsoluteBoxesRepeatOnEveryPageOfTheirSection)
{
    const auto document = load(doc(QStringLiteral("<div position=\"absolute\" left=\"0mm\" top=\"0mm\" "
                                                  "width=\"8mm\" height=\"8mm\" bcgcolor=\"black\"></div>"
                                                  "<p>%1</p><pagebreak/>"
                                                  "<div position=\"absolute\" left=\"-8mm\" top=\"-8mm\" "
                                                  "width=\"8mm\" height=\"8mm\" bcgcolor=\"black\"></div>"
                                                  "<p>x</p>")
                                       .arg(lines(30))));
    ASSERT_EQ(document->pageCount(), 3);
    const QRect topLeft(0, 0, 28, 28);         // 8 mm at 96 dpi is 30 px
    const QRect bottomRight(350, 350, 28, 28); // the sheet is 377 px wide and high
    for (int page = 0; page < 3; ++page) {
        const QImage image = document->pageImage(page, 96);
        const bool firstSection = page < 2;
        EXPECT_EQ(inkShare(image, topLeft) > 0.9, firstSection) << "page " << page + 1;
        EXPECT_EQ(inkShare(image, bottomRight) > 0.9, !firstSection) << "page " << page + 1;
    }
}

TEST(Layout, NegativeCoordinatesCountFromTheFarEdgeUnlessCrossing)
{
    const auto document = load(doc(
        QStringLiteral("<div position=\"absolute\" left=\"20mm\" top=\"20mm\" width=\"40mm\" height=\"40mm\">"
                       "<div position=\"absolute\" left=\"-10mm\" top=\"-1ln\" width=\"5mm\" height=\"5mm\" "
                       "bcgcolor=\"black\"></div>"
                       "<div position=\"absolute\" left=\"-10mm\" top=\"0mm\" width=\"5mm\" height=\"5mm\" "
                       "bcgcolor=\"black\" "
                       "negativecoordinatesmode=\"crossing\"></div></div>")));
    const auto& outer = document->layout().sections[0].placed[0];
    const auto& inner =
        dynamic_cast<const StackBlock&>(*dynamic_cast<const BoxBlock&>(*outer.block).content());
    ASSERT_EQ(inner.placed().size(), 2u);
    EXPECT_NEAR(inner.placed()[0].position.x(), 30, 1e-9);
    EXPECT_LT(inner.placed()[0].position.y(), 40);
    EXPECT_GT(inner.placed()[0].position.y(), 34);
    EXPECT_NEAR(inner.placed()[1].position.x(), -10, 1e-9);
    const QImage image = document->pageImage(0, 96);
    EXPECT_GT(inkShare(image, QRect(40, 77, 15, 15)), 0.9); // 10 mm left of the box: 10..15 mm
}

TEST(Layout, ControlCharactersFromDataKeepThePrintout)
{
    QByteArray text = doc(QStringLiteral(
        "<p>Name: ABC</p><table><columns><col/></columns><trow><tcell>X</tcell></trow></table>"));
    text.replace("ABC", QByteArray("A\x01"
                                   "B\x1b"
                                   "C\x00"
                                   "D",
                                   7));
    text.replace("X", QByteArray("\x07\x08"
                                 "cell",
                                 6));
    const auto document = load(text);
    ASSERT_EQ(document->pageCount(), 1);
    const auto& stack = dynamic_cast<const StackBlock&>(*document->pages()[0].flow);
    EXPECT_EQ(dynamic_cast<const TextBlock&>(*stack.blocks()[0]).lines()[0].text,
              QStringLiteral("Name: ABCD"));
}

TEST(Layout, DoubleBarsBreakTheLine)
{
    // Document shells write two-line captions as "Cena||netto"; a single bar stays.
    const auto document = load(doc(QStringLiteral("<p>Cena||netto</p><p>a | b</p><p>x|||y</p>")));
    const auto& stack = dynamic_cast<const StackBlock&>(*document->pages()[0].flow);
    auto lines = [&](std::size_t index) {
        QStringList texts;
        for (const auto& line : dynamic_cast<const TextBlock&>(*stack.blocks()[index]).lines())
            texts << line.text;
        return texts;
    };
    EXPECT_EQ(lines(0), QStringList({QStringLiteral("Cena"), QStringLiteral("netto")}));
    EXPECT_EQ(lines(1), QStringList({QStringLiteral("a | b")}));
    EXPECT_EQ(lines(2), QStringList({QStringLiteral("x"), QStringLiteral("|y")}));
}

TEST(Layout, ImageTallerThanPageIsCutIntoBands)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tall.png"));
    QImage tall(10, 100, QImage::Format_RGB32);
    tall.fill(Qt::black);
    ASSERT_TRUE(tall.save(path));
    const auto document =
        load(doc(QStringLiteral("<img src=\"%1\" width=\"20mm\" height=\"200mm\"/>").arg(path)));
    ASSERT_EQ(document->pageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const QImage image = document->pageImage(page, 96);
        EXPECT_GT(inkShare(image, QRect(45, 45, 60, 20)), 0.9) << "page " << page + 1;
    }
}

TEST(Layout, TextFieldsShowPageNumberAndCount)
{
    const auto document = load(
        doc(QStringLiteral("<textfield position=\"absolute\" filltype=\"pagenum\" left=\"10mm\" top=\"2mm\"/>"
                           "<textfield position=\"absolute\" filltype=\"pagecount\" left=\"10mm\" "
                           "top=\"-6mm\" textalign=\"right\"/>"
                           "<p>%1</p>")
                .arg(lines(30))));
    ASSERT_EQ(document->pageCount(), 2);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("fields.pdf"));
    ASSERT_TRUE(document->writePdf(pdf));
    for (int page = 1; page <= 2; ++page) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                       QString::number(page), pdf, QStringLiteral("-")});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QStringList words = QString::fromUtf8(process.readAllStandardOutput())
                                      .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        ASSERT_GE(words.size(), 2);
        EXPECT_EQ(words.front(), QString::number(page));
        EXPECT_EQ(words.back(), QStringLiteral("2"));
    }
}

TEST(Layout, PdfWriteFailsCleanlyOnABadPath)
{
    const auto document = load(doc(QStringLiteral("<p>a</p>")));
    QString error;
    EXPECT_FALSE(document->writePdf(QStringLiteral("/nonexistent-folder/x.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

// The part of a table that goes on after a page shares the table's measured rows: over many pages
// every row comes once, in order, with its height.
TEST(Layout, ATableSplitOverManyPagesKeepsEveryRowAndItsHeight)
{
    constexpr int kRowCount = 200;
    std::vector<TableBlock::Row> rows;
    for (int i = 0; i < kRowCount; ++i) {
        TableBlock::Cell cell;
        cell.content = StackBlock::empty(50);
        cell.width = 50;
        cell.minHeight = 3 + i % 5;
        rows.push_back({{cell}, 0});
    }
    const auto table = TableBlock::make(50, std::move(rows), Borders());
    std::vector<double> heights;
    double total = 0;
    int pieces = 0;
    for (BlockPtr rest = table; rest;) {
        const Split split = rest->split({40, 40, true});
        ASSERT_TRUE(split.first);
        const auto& piece = dynamic_cast<const TableBlock&>(*split.first);
        EXPECT_LE(piece.height(), 40 + 1e-6);
        for (const TableBlock::Row& row : piece.rows()) {
            heights.push_back(row.height);
        }
        total += piece.height();
        ++pieces;
        rest = split.rest;
    }
    ASSERT_EQ(heights.size(), std::size_t(kRowCount));
    for (int i = 0; i < kRowCount; ++i) {
        EXPECT_EQ(heights[std::size_t(i)], 3 + i % 5) << i;
    }
    EXPECT_NEAR(total, table->height(), 1e-9);
    EXPECT_GT(pieces, 20);
}
