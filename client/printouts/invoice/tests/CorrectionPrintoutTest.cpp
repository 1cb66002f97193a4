// The correction invoice printed whole: the first page of its original at 96 dpi against the stored picture
// in golden/ (KV_UPDATE_GOLDEN=1 rewrites it), and its PDF read back by pdftotext.

#include "CorrectionFixture.h"

#include "client/render/engine/tests/RenderTestSupport.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/pictures/PictureDifference.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

using namespace InvoiceTest;

namespace {

class CorrectionPrintout : public CorrectionPrintFixture
{
protected:
    // Prints the correction with the script's default print mode, joins the lines with CR LF and
    // loads the markup into the render engine. Both tests start here, so the picture and the PDF
    // come from the same kind of document. The correction is read at the time of the call, so a
    // test has to change it first.
    std::unique_ptr<Renderengine::RenderDocument> Render()
    {
        TCorrectionBodyScript script(A4, Options);
        script.SetDocument(correction);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        QByteArray markup;
        for (const std::string& line : lines)
            markup += QByteArray::fromStdString(line) + "\r\n";
        return RenderTest::load(markup);
    }
};

TEST_F(CorrectionPrintout, PageMatchesStoredPicture)
{
    // The stored picture shows this number and the adjusted recipient. Changing either value here
    // means rewriting the picture.
    correction.CrtData<"crt_serial_no">().SetValue("FV 12/03/2026/A");
    correction.CrtData<"adjust_recipient">().SetValue(true);
    const std::unique_ptr<Renderengine::RenderDocument> printout = Render();
    // The original and its copy, each with its signatures on a second page.
    ASSERT_EQ(printout->pageCount(), 4);
    // Page 0 is the first page of the original. Grey levels alone are compared, so a change of
    // colour that keeps the same grey goes unnoticed.
    const QImage image = printout->pageImage(0, 96).convertToFormat(QImage::Format_Grayscale8);
    const QString golden = QString::fromStdString(TestSupport::SourceFolder() + "/golden/correction-invoice-1.png");
    // An updating run saves first and then reads the same file back below, so it also proves that
    // the picture can be loaded.
    if (std::getenv("KV_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(image.save(golden));
    }
    const QImage stored(golden);
    ASSERT_FALSE(stored.isNull()) << "missing " << golden.toStdString() << "; KV_UPDATE_GOLDEN=1 makes it";
    // Less than 0.2 per cent may differ, which leaves room for small drawing differences; an exact
    // match is not required.
    EXPECT_LT(PictureTest::DifferingShare(image, stored), 0.002)
        << golden.toStdString() << " differs; KV_UPDATE_GOLDEN=1 rewrites it";
}

TEST_F(CorrectionPrintout, PdfShowsTheRowsAndTheRateSummary)
{
    const std::unique_ptr<Renderengine::RenderDocument> printout = Render();
    // The folder and the PDF in it are removed when this object goes out of scope, so it has to
    // outlive the pdftotext run.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("correction.pdf"));
    QString error;
    ASSERT_TRUE(printout->writePdf(pdf, &error)) << error.toStdString();
    QProcess process;
    // The last "-" sends the text to standard output, and -layout keeps the cells of a table row
    // on one line, which the row checks below rely on.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False if the program could not be started or ran longer than 60 seconds, so a machine
    // without pdftotext fails here.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // -layout pads columns with runs of spaces. Collapsing them to one space lets a row be
    // searched as "-52,00 23% -11,96 -63,96" whatever the column widths are.
    const QString text = QString::fromUtf8(process.readAllStandardOutput())
                             .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // The amounts check each other: -52.00 at 23% gives -11.96 and -63.96, 42.00 at 8% gives 3.36
    // and 45.36, and together they make -10.00, -8.60 and -18.60, the amount then spelled out in
    // words.
    for (const char* part :
         {"FAKTURA KORYGOWANA", "Numer kolejny: FV 12/03/2026", "Przyczyna korekty: Błędna ilość",
          "KOREKTA SPRZEDAŻY", "Śrubokręt", "przed:", "po:", "korekta:", "Zestawienie wg stawek",
          "-52,00 23% -11,96 -63,96", "42,00 8% 3,36 45,36", "Łącznie korekta", "-10,00 -8,60 -18,60",
          "Kwota korekty: -18,60", "Słownie: minus osiemnaście"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

} // namespace
