// The demand of the designer sample rendered whole and saved as a PDF, read back by pdftotext: its
// title, the invoice's row, the interest total with its words and the deadline counted from
// receipt; a reminder's title and amount due.
#include "ReminderFixture.h"

#include "client/render/engine/tests/RenderTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using namespace ReminderTest;

// The PDF's text with its blanks and line breaks as single blanks, so that wrapped texts match.
QString PdfText(const std::vector<std::string>& lines)
{
    QByteArray markup;
    for (const std::string& line : lines)
        markup += QByteArray::fromStdString(line) + "\r\n";
    const std::unique_ptr<Renderengine::RenderDocument> printout = RenderTest::load(markup);
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("reminder.pdf"));
    QString error;
    EXPECT_TRUE(printout->writePdf(pdf, &error)) << error.toStdString();
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("\\s+")),
                                                                      QStringLiteral(" "));
}

class ReminderPrintout : public ReminderFixture
{
};

TEST_F(ReminderPrintout, TheDemandsPdfHoldsItsTitleRowTotalsAndDeadline)
{
    const QString text = PdfText(Make());
    for (const char* part : {"WEZWANIE DO ZAPŁATY nr WEZ/1/04/2012", "WIERZYCIEL", "DŁUŻNIK",
                             "Hurtownia „Żółw” sp. z o.o.", "FV/1/2012", "20.01.2012", "1 000,00", "250,00",
                             "750,00", "10.02.2012", "65", "17,36",
                             "Łącznie odsetki za zwłokę: 17,36 zł (siedemnaście złotych 36/100)",
                             "Łącznie należności główne + odsetki: 767,36 zł",
                             "14 dni od dnia otrzymania niniejszego dokumentu.", "wystawca (podpis)"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    }
}

TEST_F(ReminderPrintout, TheRemindersPdfHoldsItsTitleAndAmountDue)
{
    reminder.Header<"document_type">().SetValue(Gxdataspace::KindReminder);
    const QString text = PdfText(Make());
    EXPECT_TRUE(text.contains(QStringLiteral("PRZYPOMNIENIE nr WEZ/1/04/2012"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Łączna kwota należna: 750,00 zł"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("odsetki")));
}

} // namespace
