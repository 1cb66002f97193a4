// The export windows of every kind over a result with a hidden column: what each shows, when Save
// and Print may end them, the CSV separator typed for Other, the column boxes kept while the same
// columns are offered and built again when others are, a long column list that scrolls, and Esc.
#include "client/framework/reports/ExportReportWnd.h"
#include "client/commons/reports/ReportFormats.h"
#include "client/framework/frames/choices/DateFormatFrame.h"
#include "client/framework/reports/ReportWindows.h"
#include "shared/datacore/requests/SelectResult.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/ShownMnemonics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// A result of count text columns, ids 1..count, captioned "Kolumna ąę <id>".
void FillResult(Datacore::TSelectResult& result, int count)
{
    std::vector<std::string> symbols, aliases, types, values;
    for (int id = 1; id <= count; ++id) {
        symbols.push_back(std::to_string(id));
        aliases.push_back("Kolumna ąę " + std::to_string(id));
        types.push_back("6");
        values.push_back("wartość " + std::to_string(id));
    }
    result.LoadFromLists(symbols, aliases, types, values);
}

// Shows the window, runs check while it is up, then closes it with Esc; whether it ended with OK.
bool ShowAndCheck(TExportReportWnd& window, const std::function<void()>& check)
{
    bool rejected = false;
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(GuiTest::ActivateWindow(window));
        check();
        if (window.isVisible()) {
            QTest::keyClick(&window, Qt::Key_Escape);
            rejected = true;
        }
    });
    const int result = window.exec();
    return !rejected && result == QDialog::Accepted;
}

struct TKindCase
{
    TExportKind kind;
    const char* name;
    bool file;
    bool print;
    bool csv;
};

class ExportReportWndTest : public testing::TestWithParam<TKindCase>
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_P(ExportReportWndTest, ShowsItsKindsPartsAndOffersNoHiddenColumn)
{
    Datacore::TSelectResult result;
    FillResult(result, 5);
    TExportReportWnd window(GetParam().kind);
    window.Prepare(result, {2, 40}, "Kontrahenci – zestawienie", &Clientcommons::TReportFormats::Lists);
    ShowAndCheck(window, [&] {
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QString::fromLatin1(GetParam().name)));
        EXPECT_EQ(GuiTest::Child<QGroupBox>(window, "GBFile").isVisible(), GetParam().file);
        EXPECT_EQ(GuiTest::Child<QPushButton>(window, "BPrint").isVisible(), GetParam().print);
        EXPECT_EQ(GuiTest::Child<QGroupBox>(window, "GBTitle").isVisible(), !GetParam().csv);
        EXPECT_EQ(window.findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^Column"))).size(), 4);
        EXPECT_EQ(window.findChild<QCheckBox*>(QStringLiteral("Column2")), nullptr);
        EXPECT_EQ(window.GetSelectedColumns(), (std::set<std::uint32_t>{1, 3, 4, 5}));
        auto& save = GuiTest::Child<QPushButton>(window, "BSave");
        auto& print = GuiTest::Child<QPushButton>(window, "BPrint");
        if (GetParam().file) {
            EXPECT_FALSE(save.isEnabled());
            auto& file = GuiTest::Child<QLineEdit>(window, "EFile");
            file.setFocus();
            GuiTest::TypeText(&file, QStringLiteral("   "));
            EXPECT_FALSE(save.isEnabled());
            GuiTest::TypeText(&file, QStringLiteral("/tmp/zestawienie ą.txt  "));
            EXPECT_TRUE(save.isEnabled());
            EXPECT_EQ(window.GetFileName(), "/tmp/zestawienie ą.txt");
        } else {
            EXPECT_TRUE(print.isEnabled());
        }
        for (QCheckBox* box :
             window.findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^Column")))) {
            box->setChecked(false);
        }
        EXPECT_FALSE(save.isEnabled());
        EXPECT_FALSE(print.isEnabled());
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportReportWndTest,
                         testing::Values(TKindCase{TExportKind::Csv, "CsvReportWnd", true, false, true},
                                         TKindCase{TExportKind::Html, "HtmlReportWnd", true, false, false},
                                         TKindCase{TExportKind::Xls, "XlsReportWnd", true, false, false},
                                         TKindCase{TExportKind::Pdf, "PdfReportWnd", true, false, false},
                                         TKindCase{TExportKind::Print, "PrintReportWnd", false, true, false}),
                         [](const testing::TestParamInfo<TKindCase>& test) {
                             return std::string(test.param.name);
                         });

// The file a PDF is saved to is reached by its box's letter from the title, and no two texts of
// the window share a letter.
TEST(ExportReportWnd, ThePdfsFileIsReachedByItsLetter)
{
    GuiTest::UseClientLanguages(0);
    Datacore::TSelectResult result;
    FillResult(result, 3);
    TExportReportWnd window(TExportKind::Pdf);
    window.Prepare(result, {}, "Rejestr", &Clientcommons::TReportFormats::Lists);
    ShowAndCheck(window, [&] {
        const QKeySequence letter = QKeySequence::mnemonic(GuiTest::Child<QGroupBox>(window, "GBFile").title());
        ASSERT_FALSE(letter.isEmpty());
        auto& title = GuiTest::Child<QLineEdit>(window, "ETitle");
        title.setFocus();
        QTest::keySequence(&title, letter);
        EXPECT_TRUE(GuiTest::Child<QLineEdit>(window, "EFile").hasFocus());
        GuiTest::ExpectNoSharedMnemonic(window);
    });
}

TEST(ExportReportWnd, APolishLetterTypedAsTheSeparatorKeepsSaveDisabled)
{
    GuiTest::UseClientLanguages(0);
    Datacore::TSelectResult result;
    FillResult(result, 3);
    TExportReportWnd window(TExportKind::Csv);
    window.Prepare(result, {}, "", &Clientcommons::TReportFormats::Lists);
    window.SetFileName("/tmp/a.csv");
    ShowAndCheck(window, [&] {
        QTest::mouseClick(&GuiTest::Child<QRadioButton>(window, "RBOther"), Qt::LeftButton);
        auto& other = GuiTest::Child<QLineEdit>(window, "EOther");
        EXPECT_TRUE(other.hasFocus());
        other.selectAll();
        GuiTest::TypeText(&other, QStringLiteral("|"));
        EXPECT_EQ(window.GetSeparator(), '|');
        EXPECT_TRUE(GuiTest::Child<QPushButton>(window, "BSave").isEnabled());
        other.selectAll();
        GuiTest::TypeText(&other, QStringLiteral("ą"));
        EXPECT_EQ(window.GetSeparator(), std::nullopt);
        EXPECT_FALSE(GuiTest::Child<QPushButton>(window, "BSave").isEnabled());
        other.clear();
        EXPECT_EQ(window.GetSeparator(), ',');
    });
}

TEST(ExportReportWnd, TheUsersChecksStayUntilOtherColumnsAreOffered)
{
    GuiTest::UseClientLanguages(0);
    Datacore::TSelectResult result;
    FillResult(result, 4);
    TExportReportWnd window(TExportKind::Html);
    window.Prepare(result, {}, "Lista", &Clientcommons::TReportFormats::Lists);
    ShowAndCheck(window, [&] { window.findChild<QCheckBox*>(QStringLiteral("Column3"))->setChecked(false); });
    window.Prepare(result, {}, "Lista", &Clientcommons::TReportFormats::Lists);
    ShowAndCheck(window, [&] { EXPECT_EQ(window.GetSelectedColumns(), (std::set<std::uint32_t>{1, 2, 4})); });
    window.Prepare(result, {4}, "Lista", &Clientcommons::TReportFormats::Lists);
    ShowAndCheck(window, [&] { EXPECT_EQ(window.GetSelectedColumns(), (std::set<std::uint32_t>{1, 2, 3})); });
}

TEST(ExportReportWnd, TwentyOneColumnsScrollAndSaveEndsWithOK)
{
    GuiTest::UseClientLanguages(0);
    Datacore::TSelectResult result;
    FillResult(result, 21);
    TExportReportWnd window(TExportKind::Xls);
    window.Prepare(result, {}, "Arkusz", &Clientcommons::TReportFormats::Lists);
    window.SetFileName("/tmp/arkusz.xls");
    EXPECT_TRUE(ShowAndCheck(window, [&] {
        auto& frame = GuiTest::Child<QScrollArea>(window, "ColumnsFrame");
        EXPECT_TRUE(frame.verticalScrollBar()->isVisible());
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("XlsReportWndManyColumns")));
        QTest::keyClick(&GuiTest::Child<QLineEdit>(window, "EFile"), Qt::Key_Return);
    }));
    EXPECT_EQ(window.GetSelectedColumns().size(), 21U);
}

} // namespace

// The date format and character set rows come from the interface shell, the patterns stay.
TEST(ExportReportWnd, TheCsvChoicesSpeakTheInterfaceLanguage)
{
    struct TLanguageCase
    {
        int Language;
        const char* FirstFormat;
        const char* IsoFormat;
        const char* CentralEuropean;
        const char* Utf8;
    };
    for (const TLanguageCase& c :
         {TLanguageCase{1, "DD-MM-YYYY", "YYYY-MM-DD", "ISO-8859-2 (Central European)", "UTF-8 (multilingual)"},
          TLanguageCase{0, "DD-MM-RRRR", "RRRR-MM-DD", "ISO-8859-2 (Europa Śr.)", "UTF-8 (wielojęzykowe)"}}) {
        SCOPED_TRACE(c.Language);
        GuiTest::UseClientLanguages(c.Language);
        for (const TReportWindowSet set : {TReportWindowSet::Lists, TReportWindowSet::Documents}) {
            TExportReportWnd window(TExportKind::Csv, set);
            auto& formats = GuiTest::Child<QComboBox>(window, "CBDateFormat");
            auto& charsets = GuiTest::Child<QComboBox>(window, "CBCharset");
            EXPECT_EQ(formats.itemText(0), QString::fromUtf8(c.FirstFormat));
            EXPECT_EQ(formats.itemText(4), QString::fromUtf8(c.IsoFormat));
            EXPECT_EQ(charsets.itemText(1), QString::fromUtf8(c.CentralEuropean));
            EXPECT_EQ(charsets.currentText(), QString::fromUtf8(c.Utf8));
            formats.setCurrentIndex(4);
            EXPECT_EQ(window.findChild<TDateFormatFrame*>()->GetDateFormat(), "YYYY-MM-DD");
        }
    }
}
