// The report and confirmation windows driven by keys and buttons: what each way out answers, the
// report's rows and saved text, and that the confirmation writes no copy of the document anywhere.
#include "client/jpk/windows/JpkExecutionReportWnd.h"
#include "client/jpk/windows/JpkXmlConfirmWnd.h"

#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace JpkReportAndConfirmWndTest {

using namespace Clientjpk;
using GuiTest::Child;

// The four ways out of a modal window, with whether each means "go on".
struct TWayOut
{
    const char* What;
    std::function<void(QWidget&)> Act;
    bool GoesOn;
};

// The button's name differs between the two windows, so it is passed in; Cancel is BCancel in
// both. The lambda keeps only the pointer, so the name must outlive the returned list, as a string
// literal does.
std::vector<TWayOut> WaysOut(const char* okButton)
{
    return {
        {"its OK button", [okButton](QWidget& w) { QTest::mouseClick(&Child<QPushButton>(w, okButton), Qt::LeftButton); },
         true},
        {"Cancel", [](QWidget& w) { QTest::mouseClick(&Child<QPushButton>(w, "BCancel"), Qt::LeftButton); }, false},
        {"Esc", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
        {"the title bar", [](QWidget& w) { w.close(); }, false},
    };
}

// Hidden files count too, since a temporary file may have a name that starts with a dot. The
// folder is looked up again on each call, so a TMPDIR set by the fixture takes effect.
QStringList TempFiles() { return QDir(QDir::tempPath()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

// One window serves all four ways out, so an answer left over from the previous showing would be
// noticed as well.
TEST(JpkExecutionReportWnd, EveryWayOutButContinueStopsTheRun)
{
    TJpkExecutionReportWnd window;
    const std::vector<std::string> lines = {"Dokument FV 1 nie posiada wartości w PLN i został pominięty."};
    for (const TWayOut& way : WaysOut("BOK")) {
        // The answer has to be in place before Continue, which returns only when the modal window
        // has closed.
        GuiTest::AnswerModals({[&](QWidget& modal) { way.Act(modal); }});
        EXPECT_EQ(window.Continue(lines), way.GoesOn) << way.What;
        EXPECT_TRUE(GuiTest::AllModalsAnswered()) << way.What;
    }
}

TEST(JpkExecutionReportWnd, ShowsTheLinesOfTheLastLoadAndSavesThemAsUtf8)
{
    TJpkExecutionReportWnd window;
    const std::vector<std::string> first = {"pierwszy", "drugi", "trzeci"};
    const std::vector<std::string> second = {"Nieprawidłowa wartość (\"A & B\") pola \"P_2A\" struktury JPK.",
                                             "Dokument Łódź/1 nie posiada wartości w EUR i został pominięty."};
    // The window is given a pointer to the lines, so both vectors are declared at test level and
    // live through the loads and the saving.
    window.ReportLines = &first;
    window.LoadReport();
    window.ReportLines = &second;
    window.LoadReport();
    const QAbstractItemModel& rows = *Child<QListView>(window, "ReportList").model();
    // Three lines and then two were loaded: 2 rows show that a load replaces the earlier lines,
    // where 5 would mean that it adds to them.
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.index(1, 0).data().toString(),
              QStringLiteral("Dokument Łódź/1 nie posiada wartości w EUR i został pominięty."));
    window.resize(420, 300);
    window.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("JpkExecutionReportWnd")));

    const auto path = TestSupport::FreshTestFolder("jpkreport") / "raport.txt";
    // Replaces the question for a path, so that no file dialog opens in the test.
    window.AskReportPath = [&] { return std::optional(path.string()); };
    QTest::mouseClick(&Child<QPushButton>(window, "BSaveReport"), Qt::LeftButton);
    // Every line ends with CR LF, the last one included. The comparison is by bytes, so the Polish
    // letters must be saved as UTF-8.
    EXPECT_EQ(TestSupport::ReadFile(path), second[0] + "\r\n" + second[1] + "\r\n");
    window.hide();
}

// A temporary folder of the test alone, so that other programs' files do not count; the folder goes
// and TMPDIR is put back (unset when it was) however the test ends.
class JpkXmlConfirmWnd : public testing::Test
{
protected:
    void SetUp() override
    {
        FFolder = TestSupport::FreshTestFolder("jpkconfirmtmp");
        // The value is copied into a string because the setenv below may invalidate the pointer
        // from getenv.
        if (const char* old = std::getenv("TMPDIR"))
            FOldTmpDir = old;
        ::setenv("TMPDIR", FFolder.c_str(), 1);
    }
    void TearDown() override
    {
        if (FOldTmpDir)
            ::setenv("TMPDIR", FOldTmpDir->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::filesystem::remove_all(FFolder);
    }

    std::filesystem::path FFolder;
    std::optional<std::string> FOldTmpDir;
};

// The header's picture is a picture or a text the window's font can draw, never a missing glyph.
TEST_F(JpkXmlConfirmWnd, TheHeaderShowsAPictureTheDesktopCanDraw)
{
    TJpkXmlConfirmWnd window;
    const QLabel& header = Child<QLabel>(window, "HeaderImage");
    const QFontMetrics metrics(header.font());
    // With an empty text the loop checks nothing, and the expectation after it then demands a
    // pixmap.
    for (const char32_t glyph : header.text().toUcs4())
        EXPECT_TRUE(metrics.inFontUcs4(glyph)) << "U+" << std::hex << static_cast<unsigned>(glyph);
    EXPECT_TRUE(!header.text().isEmpty() || !header.pixmap().isNull());
}

TEST_F(JpkXmlConfirmWnd, EveryWayOutLeavesNoCopyOfTheDocument)
{
    TJpkXmlConfirmWnd window;
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<JPK>\r\n<P>Łąka</P>\r\n</JPK>\r\n";
    // The folder must be empty at the start, or the later comparisons would prove nothing about
    // the window.
    ASSERT_TRUE(TempFiles().isEmpty());
    for (const TWayOut& way : WaysOut("BConfirm")) {
        QString shown;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            // Read while the window is open, since Confirm clears the view before it returns.
            shown = Child<QPlainTextEdit>(modal, "XmlText").toPlainText();
            EXPECT_TRUE(Child<QPlainTextEdit>(modal, "XmlText").isReadOnly());
            // One picture is enough, so it is taken in one of the four rounds.
            if (std::string(way.What) == "Cancel") {
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("JpkXmlConfirmWnd")));
            }
            way.Act(modal);
        }});
        EXPECT_EQ(window.Confirm(xml), way.GoesOn) << way.What;
        // The document has CR LF line ends and the view plain ones; the letters must come through
        // unchanged.
        EXPECT_EQ(shown, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<JPK>\n<P>Łąka</P>\n</JPK>\n"))
            << way.What;
        EXPECT_EQ(TempFiles(), QStringList()) << way.What;
    }
}

} // namespace JpkReportAndConfirmWndTest
