// The preview run of the gate: the window gets a paginated document and the run holds the gate
// until the window closes; Print there leads to printing the markup made again.

#include "PrintingTestSupport.h"

#include "client/render/printing/DocumentOutput.h"
#include "client/render/printing/Printing.h"
#include "client/render/sheets/CurrentPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Docoutput;
using namespace PrintingTest;

namespace {

// Replaces the progress window with a scripted one and makes the current printer write a PDF into
// a temporary folder. The printer outlives a single test, so its sheet and orientation are set
// anew each time.
class PreviewDocumentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SetJobProgress(&Progress);
        QPrinter& printer = CurrentPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Folder.filePath(QStringLiteral("wydruk.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    // Progress is a member of the fixture, so the global pointer to it must be dropped before the
    // fixture goes.
    void TearDown() override { SetJobProgress(nullptr); }

    // Runs action on the preview once it shows, then presses button.
    static void WhenShown(std::function<void(TPrintPreviewWnd&)> action, const char* button)
    {
        // The timer is queued before the preview starts and fires once the preview's event loop
        // runs, so the call that blocks on the window gets its answer from here. The lambda keeps
        // only the pointer to the button's name, which therefore has to be a string literal or
        // live as long.
        QTimer::singleShot(0, [action, button] {
            TPrintPreviewWnd& window = PrintPreviewWnd();
            if (action)
                action(window);
            window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    }

    TScriptedProgress Progress;
    QTemporaryDir Folder;
};

} // namespace

TEST_F(PreviewDocumentTest, PreciseShowsPrinterPagesAtMost600DpiAndCloses)
{
    // The limit of 600 dpi can be seen only if the printer itself offers more.
    ASSERT_EQ(CurrentPrinter().resolution(), 1200);
    unsigned resolution = 0;
    QString label;
    QSize image;
    WhenShown(
        [&](TPrintPreviewWnd& window) {
            resolution = window.RenderParams()->uResolution;
            label = window.findChild<QLabel*>(QStringLiteral("LPageNumber"))->text();
            image = window.PageImage().size();
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Podgląd wydruku [Faktura VAT 7/2026: kopia]"));
            EXPECT_TRUE(JobRunning());
        },
        "BClose");
    const TPreviewResult result = PreviewDocument(PagesMarkup(3), true);
    EXPECT_TRUE(result.Job.Done());
    EXPECT_EQ(result.ModalResult, TPrintPreviewWnd::ResultClose);
    EXPECT_EQ(resolution, 600u);
    EXPECT_EQ(label, QStringLiteral("Strona 1 z 3"));
    // The picture on screen stays at 96 dpi although the document is laid out at 600: 210 mm gives
    // 793 dots and 297 mm gives 1122.
    EXPECT_EQ(image, QSize(793, 1122));
    EXPECT_EQ(Progress.Finishes, 1);
    EXPECT_FALSE(JobRunning());
    // After the run the window must not keep pointing at a record that went away with its job.
    EXPECT_EQ(PrintPreviewWnd().RenderParams(), nullptr);
}

TEST_F(PreviewDocumentTest, FastDrawsAtScreenResolution)
{
    unsigned resolution = 0;
    QSize image;
    WhenShown(
        [&](TPrintPreviewWnd& window) {
            resolution = window.RenderParams()->uResolution;
            image = window.PageImage().size();
        },
        "BClose");
    EXPECT_EQ(PreviewDocument(PagesMarkup(1), false, nullptr, false).ModalResult,
              TPrintPreviewWnd::ResultClose);
    EXPECT_EQ(resolution, 96u);
    EXPECT_EQ(image, QSize(793, 1122));
}

TEST_F(PreviewDocumentTest, CancelBeforeShowingShowsNothing)
{
    // Loading the markup asks twice, so the third check is the first one after it.
    Progress.StopAt = 3;
    bool shown = false;
    // If the window does show, it is rejected here; otherwise the test would hang in it.
    QTimer::singleShot(0, [&] {
        shown = PrintPreviewWnd().isVisible();
        if (shown)
            PrintPreviewWnd().reject();
    });
    const TPreviewResult result = PreviewDocument(PagesMarkup(2), true);
    EXPECT_EQ(result.Job.Outcome, TJobOutcome::Cancelled);
    EXPECT_EQ(result.ModalResult, TPrintPreviewWnd::ResultClose);
    // A cancelled preview may return without running an event loop. This lets the timer fire now,
    // while the variable it refers to still exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST_F(PreviewDocumentTest, AnOpenPreviewHoldsTheGate)
{
    TJobResult nested;
    // The print is tried from inside the open preview, which still holds the lock, so it has to
    // come back as failed and leave no file.
    WhenShown([&](TPrintPreviewWnd&) { nested = PrintDocument(PagesMarkup(1), false); }, "BClose");
    EXPECT_TRUE(PreviewDocument(PagesMarkup(1), false).Job.Done());
    EXPECT_EQ(nested.Outcome, TJobOutcome::Failed);
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("wydruk.pdf"))));
}

TEST_F(PreviewDocumentTest, PrintInThePreviewPrintsTheMarkupMadeAgain)
{
    int made = 0;
    const TMarkupMaker make = [&] {
        ++made;
        // Each call makes a longer document: two pages at first, then three. Three printed pages
        // therefore prove that the second markup was printed and not the one previewed.
        const QByteArray text = PagesMarkup(made + 1);
        return std::vector<std::string>{text.toStdString()};
    };
    WhenShown({}, "BPrint");
    EXPECT_TRUE(PreviewMadeDocument(make).Done());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(PdfInfo(Folder.filePath(QStringLiteral("wydruk.pdf"))).value(QStringLiteral("Pages")),
              QStringLiteral("3"));

    // Here the maker runs once for the preview, taking the count from 2 to 3, and not again.
    WhenShown({}, "BClose");
    EXPECT_TRUE(PreviewMadeDocument(make).Done());
    EXPECT_EQ(made, 3) << "Close prints nothing";
}
