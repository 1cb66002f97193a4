// Golden pictures of whole documents at 96 dpi, compared within a small tolerance with the PNG
// files in golden/ (run with KV_UPDATE_GOLDEN=1 to rewrite them), and the same documents as PDF,
// checked with pdfinfo (pages, sheet size) and pdftotext (text page by page).

#include "GoldenDocuments.h"
#include "RenderTestSupport.h"

#include "testsupport/files/TestFiles.h"
#include "testsupport/pictures/PictureDifference.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace RenderTest;

struct GoldenCase
{
    const char* name;
    std::function<QStringList(const QString& folder)> lines;
    int pages;
    double widthMm;
    double heightMm;
    std::vector<QStringList> textByPage;  // texts each page's PDF text must hold
};

std::vector<GoldenCase> goldenCases()
{
    return {
        {"invoice", [](const QString&) { return invoiceDocument(); }, 1, 210, 297,
         {{QStringLiteral("Faktura VAT nr 12/2026"), QStringLiteral("Hurtownia \"Zając & Syn\""),
           QStringLiteral("Sklep Źdźbło <Kraków>"), QStringLiteral("Toner do drukarki"), QStringLiteral("Do zapłaty"),
           QStringLiteral("Wydrukowano programem testowym")}}},
        {"list", [](const QString&) { return listDocument(); }, 3, 148, 210,
         {{QStringLiteral("Lista kontrahentów"), QStringLiteral("Kontrahent numer 1 1000007919"), QStringLiteral("2026-03-14")},
          {QStringLiteral("Kontrahent numer 40"), QStringLiteral("2026-03-14")},
          {QStringLiteral("Kontrahent numer 80"), QStringLiteral("2026-03-14")}}},
        {"absolute", [](const QString&) { return absoluteDocument(); }, 1, 210, 148,
         {{QStringLiteral("nazwa odbiorcy"), QStringLiteral("podpis kasjera"), QStringLiteral("Dowód wpłaty")}}},
        {"rowspan", [](const QString&) { return rowspanDocument(); }, 1, 105, 74,
         {{QStringLiteral("Trzy wiersze"), QStringLiteral("Dwie kolumny"), QStringLiteral("A4 i B4")}}},
        {"tallrow", [](const QString&) { return tallRowDocument(); }, 3, 105, 74,
         {{QStringLiteral("Pierwszy"), QStringLiteral("Drugi Wiersz 1 ")},
          {QStringLiteral("Wiersz 20")},
          {QStringLiteral("Wiersz 40"), QStringLiteral("Trzeci Koniec")}}},
        {"images",
         [](const QString& folder) {
             const QString path = folder + QStringLiteral("/picture.png");
             testPicture().save(path);
             return imageDocument(path);
         },
         2, 105, 148, {{QStringLiteral("Obraz w komórce")}, {}}},
    };
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class RenderGoldenTest : public ::testing::TestWithParam<GoldenCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        document_ = load(markup(GetParam().lines(folder_.path())));
    }

    QTemporaryDir folder_;
    std::unique_ptr<Renderengine::RenderDocument> document_;
};

TEST_P(RenderGoldenTest, PagesMatchStoredPictures)
{
    const GoldenCase& c = GetParam();
    ASSERT_EQ(document_->pageCount(), c.pages);
    const bool update = std::getenv("KV_UPDATE_GOLDEN") != nullptr;
    for (int page = 0; page < c.pages; ++page) {
        const QImage image = document_->pageImage(page, 96);
        EXPECT_EQ(image.width(), int(c.widthMm * 96 / 25.4));
        EXPECT_EQ(image.height(), int(c.heightMm * 96 / 25.4));
        EXPECT_GT(inkShare(image, image.rect()), 0.0005) << "page " << page + 1 << " is blank";
        const QString golden = QString::fromStdString(TestSupport::SourceFolder() + "/golden/%1-%2.png").arg(QLatin1String(c.name)).arg(page + 1);
        if (update) {
            ASSERT_TRUE(image.convertToFormat(QImage::Format_Grayscale8).save(golden)) << golden.toStdString();
            continue;
        }
        const QImage stored(golden);
        ASSERT_FALSE(stored.isNull()) << "missing " << golden.toStdString() << "; KV_UPDATE_GOLDEN=1 makes it";
        EXPECT_LT(PictureTest::DifferingShare(image.convertToFormat(QImage::Format_Grayscale8), stored), 0.002)
            << golden.toStdString() << " differs; KV_UPDATE_GOLDEN=1 rewrites it";
    }
}

TEST_P(RenderGoldenTest, PdfHasPagesSizeAndText)
{
    const GoldenCase& c = GetParam();
    const QString pdf = folder_.filePath(QStringLiteral("out.pdf"));
    QString error;
    ASSERT_TRUE(document_->writePdf(pdf, &error)) << error.toStdString();

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    EXPECT_EQ(pages.captured(1).toInt(), c.pages);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), c.widthMm * 72 / 25.4, 1.0);
    EXPECT_NEAR(size.captured(2).toDouble(), c.heightMm * 72 / 25.4, 1.0);

    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    if (c.name != std::string("images")) {
        EXPECT_TRUE(fonts.contains(QStringLiteral("Liberation"))) << fonts.toStdString();
    }
    EXPECT_FALSE(fonts.contains(QRegularExpression(QStringLiteral(" no +(yes|no) +(yes|no) +\\d+ +\\d+\\s*$"),
                                                   QRegularExpression::MultilineOption)))
        << "a font is not embedded:\n" << fonts.toStdString();

    for (std::size_t page = 0; page < c.textByPage.size(); ++page) {
        const QString number = QString::number(page + 1);
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-layout"),
                                  pdf, QStringLiteral("-")});
        for (const QString& expected : c.textByPage[page]) {
            QString flat = text;
            flat.replace(QRegularExpression(QStringLiteral("[ ]{2,}")), QStringLiteral(" "));
            EXPECT_TRUE(flat.contains(expected) || text.contains(expected))
                << "page " << page + 1 << " lacks \"" << expected.toStdString() << "\":\n" << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, RenderGoldenTest, ::testing::ValuesIn(goldenCases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
