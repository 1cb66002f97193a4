// The printing gate over real output: PDF files read back with pdfinfo, a printer that writes PDF,
// and runs cancelled or failing at each step.

#include "PrintingTestSupport.h"

#include "client/render/printing/Printing.h"
#include "client/render/sheets/CurrentPrinter.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Docoutput;
using namespace PrintingTest;

namespace {

// Not a PDF, so any overwriting by a run shows at once.
const QByteArray OldContent = "the file saved before";

// A file that cannot be opened reads as empty, which differs from OldContent and so fails the
// comparison.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A scripted progress in place of the window for one test.
class PrintingTestBase : public testing::Test
{
protected:
    void SetUp() override { SetJobProgress(&Progress); }
    // Progress dies with the fixture, so the global pointer is reset first and later runs fall
    // back to the window.
    void TearDown() override { SetJobProgress(nullptr); }

    TScriptedProgress Progress;
    QTemporaryDir Folder;
};

// While a test runs, files are opened as the unprivileged user "nobody", so that a folder without
// write permission refuses them even when the tests run as root.
class TAsUnprivilegedUser
{
public:
    TAsUnprivilegedUser() : FRoot(geteuid() == 0)
    {
        // An ordinary user is already bound by folder permissions, so nothing is switched then.
        if (FRoot) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~TAsUnprivilegedUser()
    {
        if (FRoot) {
            // Only the effective user was changed, so the process may still return to root.
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    bool FRoot;
};

} // namespace

using SaveDocumentToPdf = PrintingTestBase;

TEST_F(SaveDocumentToPdf, WritesVectorPagesWithTitleAndSheet)
{
    // The space and the Polish letters in the name also put the path's encoding to the test.
    const QString path = Folder.filePath(QStringLiteral("faktura zażółć.pdf"));
    TPDFParams params;
    InitPDFParams(params);
    const TJobResult result = SaveDocumentToPDF(PagesMarkup(3), path, params, true);
    ASSERT_TRUE(result.Done()) << result.Reason.toStdString();
    const auto info = PdfInfo(path);
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(info.value(QStringLiteral("Title")), QStringLiteral("Faktura VAT 7/2026: kopia"));
    EXPECT_TRUE(info.value(QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    EXPECT_EQ(Progress.Starts, 1);
    EXPECT_EQ(Progress.Finishes, 1);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
    EXPECT_TRUE(ToolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}).has_value());
    // The first and last page given to pdftotext are the same, so text that landed on a wrong page
    // is noticed.
    for (int page = 1; page <= 3; ++page) {
        const std::optional<QString> text =
            ToolOutput(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                        QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
        // Stops the test here if the tool failed, since the next line reads the value.
        ASSERT_TRUE(text.has_value());
        EXPECT_TRUE(text->contains(QStringLiteral("Strona %1: zażółć gęślą jaźń").arg(page)))
            << text->toStdString();
    }
}

TEST_F(SaveDocumentToPdf, WritesOnePicturePerPageInLandscape)
{
    const QString path = Folder.filePath(QStringLiteral("obrazy.pdf"));
    TPDFParams params;
    InitPDFParams(params);
    params.AsGraphics = true;
    params.Orientation = TPrinterOrientation::poLandscape;
    params.Resolution = 96;
    // The markup describes a sheet already turned, 297 by 210, while the parameters keep the
    // upright 210 by 297 and state landscape apart.
    const TJobResult result =
        SaveDocumentToPDF(PagesMarkup(2, QStringLiteral("Poziomo"), 297, 210), path, params, true);
    ASSERT_TRUE(result.Done()) << result.Reason.toStdString();
    const auto info = PdfInfo(path);
    EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("2"));
    // In points of 1/72 inch, 297 mm is 841.9 and 210 mm is 595.3, expected here as 842 and 595.
    EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")))
        << info.value(QStringLiteral("Page size")).toStdString();
}

// Check 1 follows reading the markup, 2 its layout, 3 the pagination, 4 and 5 the page breaks, 6
// the last page.
class SaveDocumentToPdfCancelled : public PrintingTestBase,
                                   public testing::WithParamInterface<std::tuple<int, bool>>
{
};

TEST_P(SaveDocumentToPdfCancelled, LeavesNoFileAndKeepsTheOldOne)
{
    const auto [stopAt, asGraphics] = GetParam();
    const QString path = Folder.filePath(QStringLiteral("dokument.pdf"));
    // With an old file in place, one run shows both that nothing new appears and that the old
    // content survives.
    WriteAll(path, OldContent);
    Progress.StopAt = stopAt;
    TPDFParams params;
    InitPDFParams(params);
    params.AsGraphics = asGraphics;
    params.Resolution = 96;
    const TJobResult result = SaveDocumentToPDF(PagesMarkup(3), path, params, true);
    EXPECT_EQ(result.Outcome, TJobOutcome::Cancelled);
    EXPECT_EQ(ReadAll(path), OldContent);
    // The full listing also catches a temporary file left beside the document.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("dokument.pdf")});
    EXPECT_EQ(Progress.Finishes, 1) << "the progress is hidden on the way out";
    EXPECT_FALSE(JobRunning());
}

// Six stopping points in both drawing modes make twelve cases. Three pages have two breaks between
// them, hence checks 4 and 5. Check 6 comes after rendering: in graphics mode it stands before the
// last picture is placed, in vector mode it is the one after drawing.
INSTANTIATE_TEST_SUITE_P(Steps, SaveDocumentToPdfCancelled,
                         testing::Combine(testing::Values(1, 2, 3, 4, 5, 6), testing::Bool()));

TEST_F(SaveDocumentToPdf, WithoutProgressNeverAsks)
{
    // The script would cancel at the very first check, so a finished run proves that GoOn answered
    // without asking the progress.
    Progress.StopAt = 1;
    const QString path = Folder.filePath(QStringLiteral("cichy.pdf"));
    TPDFParams params;
    InitPDFParams(params);
    EXPECT_TRUE(SaveDocumentToPDF(PagesMarkup(2), path, params, false).Done());
    EXPECT_EQ(Progress.Checks, 0);
    EXPECT_EQ(PdfInfo(path).value(QStringLiteral("Pages")), QStringLiteral("2"));
}

TEST_F(SaveDocumentToPdf, UnwritableFolderFailsWithTheReasonAndKeepsTheOldFile)
{
    const QString path = Folder.filePath(QStringLiteral("stary.pdf"));
    WriteAll(path, OldContent);
    // Without write permission on the folder, QSaveFile cannot create the temporary file it needs
    // beside the target.
    ASSERT_EQ(chmod(QFile::encodeName(Folder.path()).constData(), 0555), 0);
    TJobResult result;
    {
        // The inner block ends this object's life before the permissions are restored, because the
        // unprivileged user could not change a folder owned by root.
        TAsUnprivilegedUser unprivileged;
        TPDFParams params;
        InitPDFParams(params);
        result = SaveDocumentToPDF(PagesMarkup(2), path, params, true);
    }
    // Restored before the checks, so that the temporary folder can be deleted whatever they find.
    ASSERT_EQ(chmod(QFile::encodeName(Folder.path()).constData(), 0700), 0);
    EXPECT_EQ(result.Outcome, TJobOutcome::Failed);
    EXPECT_TRUE(result.Reason.contains(QStringLiteral("stary.pdf"))) << result.Reason.toStdString();
    EXPECT_EQ(ReadAll(path), OldContent);
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(SaveDocumentToPdf, MissingFolderAndUnusableMarkupFailWithoutFile)
{
    TPDFParams params;
    InitPDFParams(params);
    // The markup is good here, so the run gets as far as opening the output, which fails because
    // the folder "brak" does not exist.
    const TJobResult missing =
        SaveDocumentToPDF(PagesMarkup(1), Folder.filePath(QStringLiteral("brak/plik.pdf")), params, true);
    EXPECT_EQ(missing.Outcome, TJobOutcome::Failed);
    EXPECT_FALSE(missing.Reason.isEmpty());

    const QString path = Folder.filePath(QStringLiteral("zly.pdf"));
    // This run fails in Load, before any output is opened, so no file can appear.
    const TJobResult unusable =
        SaveDocumentToPDF(QByteArray("<html>nie ten opis</html>"), path, params, true);
    EXPECT_EQ(unusable.Outcome, TJobOutcome::Failed);
    EXPECT_FALSE(unusable.Reason.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SaveDocumentToPdf, EventsDuringARunCannotStartAnother)
{
    const QString first = Folder.filePath(QStringLiteral("pierwszy.pdf"));
    const QString second = Folder.filePath(QStringLiteral("drugi.pdf"));
    TPDFParams params;
    InitPDFParams(params);
    std::vector<TJobResult> nested;
    // The hook runs inside a check of the outer run, the moment at which a real progress window
    // would handle events. The outer job holds the lock then, so both inner runs must be refused.
    Progress.OnCheck = [&] {
        TPDFParams other;
        InitPDFParams(other);
        nested.push_back(SaveDocumentToPDF(PagesMarkup(1), second, other, false));
        nested.push_back(PrintDocument(PagesMarkup(1), false));
    };
    EXPECT_TRUE(SaveDocumentToPDF(PagesMarkup(2), first, params, true).Done());
    // Without this, the loop below would pass even if the hook had never run.
    ASSERT_FALSE(nested.empty());
    for (const TJobResult& result : nested) {
        EXPECT_EQ(result.Outcome, TJobOutcome::Failed);
        EXPECT_FALSE(result.Reason.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(second));
    // The refused runs must not disturb the outer one, which still writes both its pages.
    EXPECT_EQ(PdfInfo(first).value(QStringLiteral("Pages")), QStringLiteral("2"));
}

using PrintDocumentTest = PrintingTestBase;

namespace {

// Tests share the current printer, so each one points it at a file of its own before printing.
void PrintInto(const QString& path)
{
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

} // namespace

TEST_F(PrintDocumentTest, PrintsTheRangeWithTheTitleAsJobName)
{
    const QString all = Folder.filePath(QStringLiteral("wszystko.pdf"));
    PrintInto(all);
    ASSERT_TRUE(PrintDocument(PagesMarkup(3), true).Done());
    EXPECT_EQ(PdfInfo(all).value(QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(PdfInfo(all).value(QStringLiteral("Title")), QStringLiteral("Faktura VAT 7/2026: kopia"));
    EXPECT_EQ(CurrentPrinter().docName(), QStringLiteral("Faktura VAT 7/2026: kopia"));

    const QString range = Folder.filePath(QStringLiteral("zakres.pdf"));
    PrintInto(range);
    // The range includes both ends: pages 2 to 3 of three give two.
    ASSERT_TRUE(PrintDocument(PagesMarkup(3), true, 2, 3).Done());
    EXPECT_EQ(PdfInfo(range).value(QStringLiteral("Pages")), QStringLiteral("2"));
}

TEST_F(PrintDocumentTest, CancelDuringPaginationSendsNothing)
{
    const QString path = Folder.filePath(QStringLiteral("anulowany.pdf"));
    PrintInto(path);
    Progress.StopAt = 3;
    EXPECT_EQ(PrintDocument(PagesMarkup(3), true).Outcome, TJobOutcome::Cancelled);
    // The printer's output is this file, so its absence shows that nothing was sent.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Progress.Finishes, 1);
}

TEST_F(PrintDocumentTest, WithoutPrinterSaysSoPlainly)
{
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // PDF output without a file name counts as having no printer.
    printer.setOutputFileName({});
    EXPECT_FALSE(HasPrinter());
    const TJobResult result = PrintDocument(PagesMarkup(1), true);
    EXPECT_EQ(result.Outcome, TJobOutcome::Failed);
    // The stem matches the Polish word for printer in its various endings.
    EXPECT_TRUE(result.Reason.contains(QStringLiteral("drukark"))) << result.Reason.toStdString();
    // The run is refused before any progress shows.
    EXPECT_EQ(Progress.Starts, 0);

    // Without a printer the sheet falls back to upright A4.
    const TSheetSize sheet = CurrentSheetMm();
    EXPECT_EQ(sheet.WidthMm, 210);
    EXPECT_EQ(sheet.HeightMm, 297);
}

TEST_F(PrintDocumentTest, PdfParamsFollowThePrintersSheetAndOrientation)
{
    QPrinter& printer = CurrentPrinter();
    PrintInto(Folder.filePath(QStringLiteral("a5.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setPageOrientation(QPageLayout::Landscape);
    TPDFParams params;
    // Set beforehand to show that both switches are turned off again.
    params.AsGraphics = params.AskForPath = true;
    InitPDFParamsFromPrinter(params);
    EXPECT_EQ(params.Orientation, TPrinterOrientation::poLandscape);
    // The parameters hold the upright A5 sheet, 148 by 210, and the orientation apart, while
    // CurrentSheetMm below gives the sheet as turned, 210 by 148.
    EXPECT_EQ(params.PageWidth, 148u);
    EXPECT_EQ(params.PageHeight, 210u);
    EXPECT_EQ(params.Resolution, 300u);
    EXPECT_FALSE(params.AsGraphics);
    EXPECT_FALSE(params.AskForPath);
    const TSheetSize sheet = CurrentSheetMm();
    // The half millimetre allows for a sheet size that is not held in whole millimetres.
    EXPECT_NEAR(sheet.WidthMm, 210, 0.5);
    EXPECT_NEAR(sheet.HeightMm, 148, 0.5);
}
