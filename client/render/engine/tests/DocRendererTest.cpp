// The rendering library's calls in the order the printing road makes them.

#include "GoldenDocuments.h"
#include "RenderTestSupport.h"

#include "client/render/engine/output/DocRenderer.h"
#include "testsupport/pictures/PictureDifference.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <deque>

namespace {

using namespace RenderTest;
using namespace Renderengine;

// Pages drawn through the page break callback, one picture each.
std::deque<QImage> gPages;
int gBreaks = 0;

QImage newPageImage()
{
    QImage image(559, 794, QImage::Format_RGB32);  // A5 at 96 dpi
    image.fill(Qt::white);
    return image;
}

bool nextImage(PAGEBREAKPARAMS& params)
{
    ++gBreaks;
    gPages.push_back(newPageImage());
    params.hCanvas = &gPages.back();
    return true;
}

bool samePagedDevice(PAGEBREAKPARAMS&)
{
    ++gBreaks;
    return true;
}

bool stopAfterFirst(PAGEBREAKPARAMS&)
{
    ++gBreaks;
    return false;
}

class DocRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureGuiApp();
        gPages.clear();
        gBreaks = 0;
        markup_ = markup(listDocument());
        record_.lpXMLBuffer = markup_.constData();
        record_.nXMLBufferSize = std::uint32_t(markup_.size());
        record_.uResolution = 96;
        index_ = DocRend_CreateObject();
        ASSERT_TRUE(DocRend_LoadXML(index_, record_));
        ASSERT_TRUE(DocRend_BuildTree(index_, record_));
        ASSERT_TRUE(DocRend_Paginate(index_, record_));
    }
    void TearDown() override { DocRend_FreeObject(index_); }

    QByteArray markup_;
    DOCRENDER record_;
    int index_ = 0;
};

TEST_F(DocRendererTest, TitleAndPageCount)
{
    char16_t title[256];
    EXPECT_EQ(DocRend_GetDocTitle(index_, title, 256), 18u);
    EXPECT_EQ(QString::fromUtf16(title), QStringLiteral("Lista kontrahentów"));
    EXPECT_EQ(DocRend_GetDocTitle(index_, title, 6), 5u);
    EXPECT_EQ(QString::fromUtf16(title), QStringLiteral("Lista"));
    EXPECT_EQ(DocRend_GetPageCount(index_), 3u);
}

TEST_F(DocRendererTest, RenderHandsEachFurtherPageToTheCallback)
{
    gPages.push_back(newPageImage());
    record_.hCanvas = &gPages.back();
    record_.lpPageBreakProc = &nextImage;
    ASSERT_TRUE(DocRend_Render(index_, record_));
    EXPECT_EQ(gBreaks, 2);
    ASSERT_EQ(gPages.size(), 3u);
    // The pictures match the engine's own page images.
    Renderengine::RenderDocument reference;
    ASSERT_TRUE(reference.load(markup_));
    for (int page = 0; page < 3; ++page) {
        QImage expected = reference.pageImage(page, 96);
        // Only the date field may differ (drawn at another moment); it lies in the bottom margin.
        const QRect body(0, 0, expected.width(), 700);
        EXPECT_LT(PictureTest::DifferingShare(gPages[std::size_t(page)].copy(body), expected.copy(body)), 0.001) << "page " << page + 1;
    }
}

TEST_F(DocRendererTest, FalseFromTheCallbackStopsDrawing)
{
    QImage canvas = newPageImage();
    record_.hCanvas = &canvas;
    record_.lpPageBreakProc = &stopAfterFirst;
    EXPECT_TRUE(DocRend_Render(index_, record_));
    EXPECT_EQ(gBreaks, 1);
}

TEST_F(DocRendererTest, RenderRangeDrawsTheAskedPagesOnly)
{
    QTemporaryDir folder;
    const QByteArray dir = folder.path().toUtf8();
    record_.bSavePagesToFiles = true;
    record_.lpPageSaveDir = dir.constData();
    record_.uFirstPage = 2;
    record_.uLastPage = 3;
    ASSERT_TRUE(DocRend_RenderRange(index_, record_));
    ASSERT_EQ(DocRend_GetSavedPagesFileCount(index_), 2u);
    char path[260];
    for (unsigned i = 0; i < 2; ++i) {
        ASSERT_TRUE(DocRend_GetSavedPagesFiles(index_, i, path, sizeof path));
        const QImage saved(QString::fromUtf8(path));
        EXPECT_EQ(saved.size(), QSize(559, 793));
    }
    EXPECT_FALSE(DocRend_GetSavedPagesFiles(index_, 2, path, sizeof path));
    EXPECT_FALSE(DocRend_GetSavedPagesFiles(index_, 0, path, 4));  // does not fit: refused, not cut
    record_.uFirstPage = 4;
    record_.uLastPage = 5;
    EXPECT_FALSE(DocRend_RenderRange(index_, record_));
}

TEST_F(DocRendererTest, PdfWriterGoesOnWithNewSheets)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        record_.hCanvas = &writer;
        record_.uResolution = 300;
        record_.lpPageBreakProc = &samePagedDevice;
        ASSERT_TRUE(DocRend_Render(index_, record_));
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
}

TEST(DocRenderer, UnusableMarkupAndUnknownObjects)
{
    ensureGuiApp();
    const QByteArray junk("<html>no document here</html>");
    DOCRENDER record;
    record.lpXMLBuffer = junk.constData();
    record.nXMLBufferSize = std::uint32_t(junk.size());
    const int index = DocRend_CreateObject();
    EXPECT_FALSE(DocRend_LoadXML(index, record));
    EXPECT_FALSE(DocRend_BuildTree(index, record));
    EXPECT_FALSE(DocRend_Render(index, record));
    EXPECT_EQ(DocRend_GetPageCount(index), 0u);
    DocRend_FreeObject(index);
    EXPECT_FALSE(DocRend_LoadXML(index, record));
    char16_t title[8];
    EXPECT_EQ(DocRend_GetDocTitle(-5, title, 8), 0u);
}

TEST(DocRenderer, AutodimensionsTakeTheDeviceSheet)
{
    ensureGuiApp();
    const QByteArray text = markup({QStringLiteral("<document><head><title></title></head>"),
                                    QStringLiteral("<page autodimensions=\"on\" width=\"210mm\" height=\"297mm\"/><body><p>x</p></body></document>")});
    DOCRENDER record;
    record.lpXMLBuffer = text.constData();
    record.nXMLBufferSize = std::uint32_t(text.size());
    record.uResolution = 100;
    record.uPhysicalWidth = 1000;  // 254 x 127 mm
    record.uPhysicalHeight = 500;
    const int index = DocRend_CreateObject();
    ASSERT_TRUE(DocRend_LoadXML(index, record));
    ASSERT_TRUE(DocRend_BuildTree(index, record));
    ASSERT_TRUE(DocRend_Paginate(index, record));
    record.bSavePagesToFiles = true;
    QTemporaryDir folder;
    const QByteArray dir = folder.path().toUtf8();
    record.lpPageSaveDir = dir.constData();
    ASSERT_TRUE(DocRend_Render(index, record));
    char path[260];
    ASSERT_TRUE(DocRend_GetSavedPagesFiles(index, 0, path, sizeof path));
    EXPECT_EQ(QImage(QString::fromUtf8(path)).size(), QSize(1000, 500));
    DocRend_FreeObject(index);
}

}  // namespace
