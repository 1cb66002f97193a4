// The typical VAT invoice printed whole: its pages at 96 dpi against the stored pictures in golden/
// (KV_UPDATE_GOLDEN=1 rewrites them), and its PDF read back by pdfinfo, pdftotext and qpdf.

#include "InvoiceFixture.h"

#include "client/printouts/designed/RenderTexts.h"
#include "client/render/engine/layout/BoxBlock.h"
#include "client/render/engine/layout/StackBlock.h"
#include "client/render/engine/layout/TableBlock.h"
#include "client/render/engine/layout/TextBlock.h"
#include "client/render/engine/tests/RenderTestSupport.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/pictures/PictureDifference.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

using namespace InvoiceTest;

namespace {

QString RunTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    if (exitCode != nullptr)
        *exitCode = process.exitCode();
    else
        EXPECT_EQ(process.exitCode(), 0)
            << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Blanks and line breaks as single blanks, so that texts the layout wraps still match.
QString Flat(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

QString Money(Velmocommons::Currency amount)
{
    return QString::fromStdString(Gxdataspace::FormatCurrencyAmount(amount, 0, false, 2));
}

// Every line the layout made on the printout's pages, as laid out.
QStringList LaidOutLines(const Renderengine::RenderDocument& printout)
{
    using namespace Renderengine;
    QStringList lines;
    std::function<void(const Block&)> walk = [&](const Block& block) {
        if (const auto* text = dynamic_cast<const TextBlock*>(&block)) {
            for (const TextBlock::Line& line : text->lines())
                lines << line.text;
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
    for (const Page& page : printout.pages())
        if (page.flow)
            walk(*page.flow);
    return lines;
}

struct TPrintoutCase
{
    const char* Name;
    bool English;
    int Pages;
};

class InvoicePrintout : public InvoiceFixture, public testing::WithParamInterface<TPrintoutCase>
{
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        document.invoice.Header<"use_language_2">().SetValue(GetParam().English);
        std::vector<std::string> lines = Make(0, 1);
        QByteArray markup;
        for (const std::string& line : lines)
            markup += QByteArray::fromStdString(line) + "\r\n";
        Printout = RenderTest::load(markup);
    }

    std::unique_ptr<Renderengine::RenderDocument> Printout;
};

TEST_P(InvoicePrintout, PagesMatchStoredPictures)
{
    const TPrintoutCase& c = GetParam();
    ASSERT_EQ(Printout->pageCount(), c.Pages);
    const bool update = std::getenv("KV_UPDATE_GOLDEN") != nullptr;
    for (int page = 0; page < c.Pages; ++page) {
        const QImage image = Printout->pageImage(page, 96);
        EXPECT_EQ(image.size(), QSize(793, 1122));
        const QString golden =
            QString::fromStdString(TestSupport::SourceFolder() + "/golden/%1-%2.png").arg(QLatin1String(c.Name)).arg(page + 1);
        if (update) {
            ASSERT_TRUE(image.convertToFormat(QImage::Format_Grayscale8).save(golden))
                << golden.toStdString();
            continue;
        }
        const QImage stored(golden);
        ASSERT_FALSE(stored.isNull())
            << "missing " << golden.toStdString() << "; KV_UPDATE_GOLDEN=1 makes it";
        EXPECT_LT(PictureTest::DifferingShare(image.convertToFormat(QImage::Format_Grayscale8), stored), 0.002)
            << golden.toStdString() << " differs; KV_UPDATE_GOLDEN=1 rewrites it";
    }
}

TEST_P(InvoicePrintout, PdfHoldsPagesPartiesRatesAndWords)
{
    const TPrintoutCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("invoice.pdf"));
    QString error;
    ASSERT_TRUE(Printout->writePdf(pdf, &error)) << error.toStdString();

    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.Pages))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+FV 12/03/2026\\n"))))
        << info.toStdString();
    int checked = 0;
    RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &checked);
    EXPECT_EQ(checked, 0);

    auto pageText = [&](int page) {
        const QString number = QString::number(page);
        return Flat(
            RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                                  QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    };
    const Gxdataspace::TRegularInvoiceRecordsList& records = *document.records;
    // Each copy takes three pages: items, the rest of the items with the summary and KSeF, signatures.
    for (int first = 1; first <= c.Pages; first += 3) {
        SCOPED_TRACE(first);
        const int language = first <= 6 ? 0 : 1;
        ASSERT_TRUE(Velmocommons::ActivateDocLang(language));
        const QString top = pageText(first);
        EXPECT_TRUE(top.contains(QStringLiteral("Przedsiębiorstwo Źdźbło – gęślą jaźń, żółć Sp. z o.o.")))
            << top.toStdString();
        EXPECT_TRUE(top.contains(QStringLiteral("ĄĘŁŚŻ Hurtownia Świętokrzyska S.A."))) << top.toStdString();
        EXPECT_TRUE(top.contains(QStringLiteral("Towar nr 1 – śrubokręt")));
        const QString middle = pageText(first + 1);
        EXPECT_TRUE(middle.contains(QStringLiteral("Towar nr 40 – łożysko"))) << middle.toStdString();
        // The three rate rows with the data model's sums, in the version's number format.
        for (const double rate : {23.0, 8.0, 5.0}) {
            const QString row = Money(records.GetNetTotalForRate(rate)) + QStringLiteral(" %1% ").arg(rate) +
                                Money(records.GetVatTotalForRate(rate)) + QStringLiteral(" ") +
                                Money(records.GetGrossTotalForRate(rate));
            EXPECT_TRUE(middle.contains(row)) << row.toStdString() << "\n" << middle.toStdString();
        }
        const QString words = Flat(QString::fromStdString(
            Docoutput::AmountInWordsStr(document.invoice.GetGrossTotal().ToDouble(), 2, 1, language)));
        EXPECT_TRUE(middle.contains(words)) << words.toStdString() << "\n" << middle.toStdString();
        EXPECT_TRUE(middle.contains(language == 0 ? QStringLiteral("Faktura w KSeF")
                                                  : QStringLiteral("Invoice in KSeF")))
            << middle.toStdString();
        EXPECT_TRUE(middle.contains(QString::fromStdString(document.invoice.InvoiceData<"ksef_no">().GetValue())))
            << middle.toStdString();
        const QString last = pageText(first + 2);
        EXPECT_TRUE(last.contains(language == 0 ? QStringLiteral("nabywca (podpis)")
                                                : QStringLiteral("purchaser (signature)")))
            << last.toStdString();
    }
}

TEST_P(InvoicePrintout, KsefNumberIsNeverBroken)
{
    const QString number = QString::fromStdString(document.invoice.InvoiceData<"ksef_no">().GetValue());
    const QString start = number.section(QLatin1Char('-'), 0, 1); // the seller's NIP and the date
    int whole = 0;
    for (const QString& line : LaidOutLines(*Printout)) {
        if (line.contains(start)) {
            EXPECT_TRUE(line.contains(number)) << "broken: \"" << line.toStdString() << "\"";
            whole += line.contains(number) ? 1 : 0;
        }
    }
    // One block under each copy's picture (two copies in two languages make four).
    EXPECT_EQ(whole, GetParam().Pages / 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, InvoicePrintout,
                         testing::Values(TPrintoutCase{"vat-invoice", false, 6},
                                         TPrintoutCase{"vat-invoice-english", true, 12}),
                         [](const auto& test) {
                             return std::string(test.param.English ? "PolishAndEnglish" : "Polish");
                         });

} // namespace
