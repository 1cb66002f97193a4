// The HTML frame's zoom by table (bounds, steps, negative settings) and a page shown from a file,
// its fonts scaled by the zoom.
#include "client/framework/frames/HtmlFrame.h"
#include "client/framework/frames/HtmlZoom.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// One zoom change: the state before it, the value asked for and the value that must come out.
struct TZoomCase
{
    const char* name;
    int start;
    int step;
    int setting;
    int expected;
};

class HtmlZoomSteps : public testing::TestWithParam<TZoomCase>
{
};

TEST_P(HtmlZoomSteps, StaysWithinTheBounds)
{
    const TZoomCase& c = GetParam();
    // Built for 96, which gives a zoom of 100; the row's start and step are then set over that.
    THtmlZoom zoom(96);
    zoom.Set(c.start);
    zoom.SetStep(c.step);
    // For a setting of 0 the test works out the step itself. From 100 with step 5 it asks for 95;
    // from 10 it asks for 5 and gets the lower bound 10. A step of -1 reads back as 25, hence 75.
    // Set returns the value really taken, not the one requested.
    EXPECT_EQ(zoom.Set(c.setting == 0 ? zoom.Zoom() - zoom.Step() : c.setting), c.expected);
    EXPECT_EQ(zoom.Zoom(), c.expected);
}

// A setting of 0 stands for one step out.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlZoomSteps,
    testing::Values(TZoomCase{"AboveTheTop", 100, 5, 700, 500}, TZoomCase{"BelowTheBottom", 100, 5, 5, 10},
                    TZoomCase{"StepOutAtTheBottom", 10, 5, 0, 10}, TZoomCase{"StepOut", 100, 5, 0, 95},
                    TZoomCase{"NegativeStepIs25", 100, -1, 0, 75}),
    [](const testing::TestParamInfo<TZoomCase>& test) { return std::string(test.param.name); });

TEST(HtmlZoom, StartsAtTheScreensScaleAndNegativeBoundsFallBack)
{
    EXPECT_EQ(THtmlZoom(96).Zoom(), 100);
    // The start is the screen's value relative to 96: 144 / 96 gives 150, and 120 / 96 gives the
    // 125 checked below as the reset value.
    EXPECT_EQ(THtmlZoom(144).Zoom(), 150);
    THtmlZoom zoom(120);
    EXPECT_EQ(zoom.ResetValue(), 125);
    zoom.SetMinZoom(50);
    zoom.SetMaxZoom(200);
    // With bounds of 50 and 200, a request for 20 is raised to 50 and one for 300 lowered to 200.
    EXPECT_EQ(zoom.Set(20), 50);
    EXPECT_EQ(zoom.Set(300), 200);
    // A negative bound is not stored but brings back the default, 10 below and 500 above.
    zoom.SetMinZoom(-3);
    zoom.SetMaxZoom(-3);
    EXPECT_EQ(zoom.MinZoom(), 10);
    EXPECT_EQ(zoom.MaxZoom(), 500);
}

TEST(HtmlFrame, ShowsAFileAndScalesItsFonts)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("rejestr.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h3>Rejestr VAT</h3><p>Sprzedaż: <b>1 234,50 zł</b></p>"
               "<table border=1><tr><td>Łódź</td><td>23%</td></tr></table></body></html>");
    // Closed before loading, as the frame opens the file by its path and would miss text still in
    // the buffer.
    file.close();

    THtmlFrame frame;
    frame.resize(320, 240);
    frame.FileName = folder.filePath(QStringLiteral("brak.html"));
    // The missing file is tried first, while the view is still empty, so a failed load that showed
    // anything would be noticed.
    EXPECT_FALSE(frame.LoadFile());
    EXPECT_TRUE(frame.WebBrowser().toPlainText().isEmpty());
    frame.FileName = path;
    ASSERT_TRUE(frame.LoadFile());
    EXPECT_TRUE(frame.WebBrowser().toPlainText().contains(QStringLiteral("1 234,50 zł")));

    // The sizes below are multiples of this one: double at 200, and base * Zoom() / 100 after the
    // reset.
    const qreal base = frame.WebBrowser().font().pointSizeF();
    ASSERT_TRUE(frame.SetZoom(200));
    EXPECT_EQ(frame.GetBrowserZoom(), 200);
    EXPECT_DOUBLE_EQ(frame.WebBrowser().font().pointSizeF(), base * 2);
    // A negative step stands for 25, so one step out from 200 gives 175.
    frame.SetZoomStep(-1);
    ASSERT_TRUE(frame.ZoomOut());
    EXPECT_EQ(frame.Zoom(), 175);
    ASSERT_TRUE(frame.ResetZoom());
    // The reset value depends on the screen, so the expected size is worked out from Zoom() and
    // not from a fixed 100.
    EXPECT_DOUBLE_EQ(frame.WebBrowser().font().pointSizeF(), base * frame.Zoom() / 100.0);
    frame.show();
    ASSERT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("frames_html")));
}

// Records what the frame hands to the desktop for web addresses.
class THtmlFrameLinkRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name through the meta-object, so Open must remain a slot with
    // exactly this name. A rename would still compile here, but no link would be recorded.
    THtmlFrameLinkRecorder()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
    }
    // The handlers are registered for the whole process and point at this object, so they are
    // removed with it.
    ~THtmlFrameLinkRecorder() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    QList<QUrl> Opened;

public Q_SLOTS:
    void Open(const QUrl& url) { Opened.append(url); }
};

TEST(HtmlFrame, ALinkGoesToTheDesktopOnlyForTheWebAndTheBrowserStaysOnItsPage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("faktura.html"));
    const QString other = folder.filePath(QStringLiteral("inna.html"));
    // Both pages really exist in the folder, so a link that stays without effect was refused and
    // not merely broken. The file object closes at the end of each turn, which writes the text out
    // before loading.
    for (const auto& [name, text] : {std::pair{path, "<html><body><p>Kod QR</p></body></html>"},
                                     std::pair{other, "<html><body><p>Inna strona</p></body></html>"}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    THtmlFrameLinkRecorder recorder;
    THtmlFrame frame;
    frame.FileName = path;
    ASSERT_TRUE(frame.LoadFile());
    const QUrl web(QStringLiteral("https://qr-test.ksef.mf.gov.pl/invoice/5265877635/02-03-2026/abc"));
    // A web address, a full local file address and a relative one, in that order. The signal is
    // emitted directly, so the page needs no links of its own.
    for (const QUrl& url : {web, QUrl::fromLocalFile(other), QUrl(QStringLiteral("inna.html"))})
        Q_EMIT frame.WebBrowser().anchorClicked(url);
    // Fatal, because front() on an empty list is not allowed.
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened.front(), web);
    EXPECT_TRUE(frame.WebBrowser().toPlainText().contains(QStringLiteral("Kod QR")));
    EXPECT_FALSE(frame.WebBrowser().toPlainText().contains(QStringLiteral("Inna strona")));
}

} // namespace

#include "HtmlFrameTest.moc"
