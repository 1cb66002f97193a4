// The QR code preview: the quiet zone and the code's place by table, which texts a click may open,
// and the window: its caption, the saved picture (10 pixels a module, 16-bit RGB, read back by
// zbarimg), the proposed file name, the copied text, and a link opened only when it is https and
// the question is answered Yes.
#include "client/framework/windows/QrCodePreviewRules.h"
#include "client/framework/windows/QrCodePreviewWnd.h"
#include "client/printouts/designed/QrCodeImage.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

namespace QrCodePreviewWndTest {

// Takes the place of the desktop for the schemes it lists, so a link that the window opens is
// recorded and starts no program. It must live for as long as the clicks it is to observe.
class TUrlRecorder : public QObject
{
    Q_OBJECT

public:
    TUrlRecorder()
    {
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~TUrlRecorder() override
    {
        // The registrations belong to the process, not to this object, so they are undone here to
        // keep a later link from calling a destroyed recorder.
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

    QList<QUrl> Opened;

public Q_SLOTS:
    void Open(const QUrl& url) { Opened.append(url); }

private:
    // The constructor and the destructor both walk this list, so whatever is registered is also
    // removed. A scheme missing here would go to the real desktop.
    static constexpr const char* Schemes[] = {"http", "https", "file", "ftp", "mailto"};
};

namespace {

using namespace Velmocommons;

// Runs zbarimg in a shell and collects its standard output. The result is empty when the command
// cannot be started or finds no code, so a comparison with the expected text then fails.
std::string ZbarRead(const QString& path)
{
    const std::string command = "zbarimg --raw -q '" + path.toStdString() + "'";
    // pclose is the deleter, so the pipe is closed on every way out; unique_ptr does not call it
    // for a null pointer.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    // fgets reads at most 4095 characters at a time, so a longer line arrives in pieces that are
    // joined here.
    while (pipe && std::fgets(buffer.data(), int(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    // The tool ends its output with a newline that is not part of the code. One is removed, so the
    // text can be compared exactly.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// Binary mode keeps each byte at its offset in the file, which the header checks rely on. A file
// that cannot be opened gives an empty string.
std::string ReadBytes(const QString& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct TPlaceCase
{
    int Width, Height, Side;
    TQrCodePlace Expected;
};

class QrCodePlaceCases : public testing::TestWithParam<TPlaceCase>
{
};

TEST_P(QrCodePlaceCases, FitsTheShorterSideAndCentres)
{
    const TPlaceCase& c = GetParam();
    const TQrCodePlace place = QrCodePlace(c.Width, c.Height, c.Side);
    EXPECT_EQ(place.Left, c.Expected.Left);
    EXPECT_EQ(place.Top, c.Expected.Top);
    EXPECT_EQ(place.Side, c.Expected.Side);
}

// The square takes the shorter side and is centred along the longer one: 400x300 gives side 300
// and Left (400 - 300) / 2 = 50, and 300x401 gives Top 101 / 2 = 50, rounded down. The side is not
// cut to a multiple of the modules: 33 modules in 100 pixels still give 100. With no modules or no
// width, everything is zero.
INSTANTIATE_TEST_SUITE_P(Cases, QrCodePlaceCases,
                         testing::Values(TPlaceCase{400, 400, 29, {0, 0, 400}}, TPlaceCase{400, 300, 29, {50, 0, 300}},
                                         TPlaceCase{300, 401, 29, {0, 50, 300}}, TPlaceCase{100, 200, 33, {0, 50, 100}},
                                         TPlaceCase{301, 200, 29, {50, 0, 200}}, TPlaceCase{400, 300, 0, {0, 0, 0}},
                                         TPlaceCase{0, 300, 29, {0, 0, 0}}));

struct TLinkCase
{
    const char* Text;
    bool Opens;
};

class QrLinkCases : public testing::TestWithParam<TLinkCase>
{
};

TEST_P(QrLinkCases, OnlyHttpsOpens)
{
    EXPECT_EQ(IsOpenableQrLink(GetParam().Text), GetParam().Opens) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(Cases, QrLinkCases,
                         testing::Values(TLinkCase{"https://ksef.mf.gov.pl/web/verify/1", true},
                                         TLinkCase{"HTTPS://ksef.mf.gov.pl", true}, TLinkCase{"  https://a.pl", true},
                                         TLinkCase{"http://ksef.mf.gov.pl", false},
                                         TLinkCase{"file:///etc/passwd", false}, TLinkCase{"/usr/bin/xterm", false},
                                         TLinkCase{"javascript:alert(1)", false}, TLinkCase{"https://", false},
                                         TLinkCase{"mailto:a@b.pl", false}, TLinkCase{"", false},
                                         TLinkCase{"Zażółć https://a.pl", false}));

TEST(QrCodeWithQuietZone, FramesTheCodeInFourWhiteModules)
{
    const Docoutput::TDotMatrix code = Docoutput::EncodeQrCode("KSeF");
    const Docoutput::TDotMatrix framed = QrCodeWithQuietZone("KSeF");
    ASSERT_EQ(code.Size, 21); // version 1
    // 21 modules of code and 4 on either side make 29.
    ASSERT_EQ(framed.Size, 29);
    int dark = 0;
    for (int row = 0; row < framed.Size; ++row)
        for (int column = 0; column < framed.Size; ++column) {
            const bool isDark = framed.Dark[std::size_t(row * framed.Size + column)] != 0;
            // The code fills rows and columns 4 to 24, so framed cell (5, 6) is code cell (1, 2),
            // index 1 * 21 + 2 = 23. Outside that range the && below stops before the code is
            // indexed, and the cell must be light.
            const bool inCode = row >= 4 && row < 25 && column >= 4 && column < 25;
            dark += isDark ? 1 : 0;
            EXPECT_EQ(isDark, inCode && code.Dark[std::size_t((row - 4) * 21 + column - 4)] != 0) << row << "," << column;
        }
    // Two blank matrices would pass the comparison above, so at least one dark module is required.
    EXPECT_GT(dark, 0);
}

// Gives each test its own shown window with an active https link. A test that changes FText,
// FTitle or FLinkActive must call ShowCode() again before it looks at the result.
class QrCodePreviewWnd : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        Window.FText = "https://ksef-test.mf.gov.pl/client-app/invoice/1111111111/01-02-2026/Zażółć";
        // The outer spaces, the slash and the colon are there for the caption, which is trimmed,
        // and for the proposed file name, which replaces both signs.
        Window.FTitle = "  1111111111-20260201-ABC/12:3  ";
        Window.ShowCode();
        Window.show();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // window that could not be activated.
        ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    }

    QWidget& PaintBox() { return GuiTest::Child<QWidget>(Window, "PaintBox"); }

    // Clicks the code; the texts of the questions it asked, each answered as given.
    QStringList ClickCode(QMessageBox::StandardButton answer)
    {
        QStringList asked;
        // A question opened by the click runs its own event loop, in which this timer still fires
        // and can answer it. Polling also copes with no question at all, a result that some tests
        // expect.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // With no modal widget the cast gives null and this tick does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked << box->text();
                box->button(answer)->click();
            }
        });
        poll.start(10);
        // The click asks while it runs, so every question is answered once it returns.
        QTest::mouseClick(&PaintBox(), Qt::LeftButton, {}, PaintBox().rect().center());
        return asked;
    }

    TQrCodePreviewWnd Window;
};

TEST_F(QrCodePreviewWnd, TitlesTheWindowAndSavesTheCodeAsTenPixelsAModule)
{
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Kod QR [1111111111-20260201-ABC/12:3]"));
    EXPECT_EQ(PaintBox().cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(GuiTest::SaveScreenshots(Window, QStringLiteral("QrCodePreviewWnd")));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString longPath = folder.filePath(QStringLiteral("długi.png"));
    QString proposed;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The proposal is read before ChooseFile puts another path in its place; value(0) gives an
        // empty string if nothing is selected.
        proposed = dynamic_cast<QFileDialog&>(modal).selectedFiles().value(0);
        GuiTest::ChooseFile(longPath)(modal);
    }});
    GuiTest::Child<QPushButton>(Window, "BSaveImage").click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The slash and the colon each become an underscore, so "ABC/12:3" ends as "ABC_12_3".
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/1111111111-20260201-ABC_12_3.png"))) << proposed.toStdString();
    // The number of modules grows with the text, so the expected size is worked out from the same
    // text.
    const int modules = QrCodeWithQuietZone(Window.FText).Size;
    // An image that fails to load has size 0x0, so this also proves that the file was written and
    // can be read.
    EXPECT_EQ(QImage(longPath).size(), QSize(10 * modules, 10 * modules));
    EXPECT_EQ(ZbarRead(longPath), Window.FText);

    // A version-1 code: 21 modules and the quiet zone.
    Window.FText = "https://kv.pl";
    Window.ShowCode();
    const QString path = folder.filePath(QStringLiteral("kod.png"));
    GuiTest::AnswerModals({GuiTest::ChooseFile(path)});
    GuiTest::Child<QPushButton>(Window, "BSaveImage").click();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    const QImage saved(path);
    EXPECT_EQ(saved.size(), QSize(290, 290));
    const std::string bytes = ReadBytes(path);
    // A PNG starts with 8 bytes of signature, 8 of chunk length and type, and 8 of width and
    // height, so the sample depth is byte 24 and the colour type byte 25.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(int(std::uint8_t(bytes[24])), 16); // bits per sample
    EXPECT_EQ(int(std::uint8_t(bytes[25])), 2);  // RGB
    EXPECT_EQ(ZbarRead(path), "https://kv.pl");
    // The quiet zone's 4 modules of 10 pixels cover pixels 0 to 39, so (39, 39) is its last pixel
    // and (40, 40) the first of the code.
    EXPECT_EQ(saved.pixelColor(39, 39), QColor(Qt::white)); // the quiet zone
    EXPECT_EQ(saved.pixelColor(40, 40), QColor(Qt::black)); // the finder pattern's corner
}

TEST_F(QrCodePreviewWnd, CopiesTheTextAndThePicture)
{
    // Clearing first keeps text left by something else from passing the check.
    QApplication::clipboard()->clear();
    GuiTest::Child<QPushButton>(Window, "BCopyText").click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Window.FText);
    GuiTest::Child<QPushButton>(Window, "BCopyImage").click();
    const int side = 10 * QrCodeWithQuietZone(Window.FText).Size;
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(side, side));
}

TEST_F(QrCodePreviewWnd, OpensAnHttpsLinkOnlyAfterYes)
{
    TUrlRecorder recorder;
    EXPECT_EQ(ClickCode(QMessageBox::No),
              QStringList{QStringLiteral("Otworzyć link z kodu w domyślnej aplikacji systemowej?")});
    EXPECT_TRUE(recorder.Opened.isEmpty());
    // The click asks again, so the earlier No was not remembered.
    EXPECT_EQ(ClickCode(QMessageBox::Yes).size(), 1);
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened.front().host(), QStringLiteral("ksef-test.mf.gov.pl"));
}

TEST_F(QrCodePreviewWnd, NeverOpensAnotherSchemeOrAnInactiveLink)
{
    // The recorder covers all the schemes used below, so any of these links would show up in it if
    // opened.
    TUrlRecorder recorder;
    for (const char* text : {"file:///etc/passwd", "http://ksef.mf.gov.pl", "ftp://a.pl/x"}) {
        Window.FText = text;
        Window.ShowCode();
        EXPECT_EQ(PaintBox().cursor().shape(), Qt::ArrowCursor) << text;
        // Yes stands ready as the answer, yet no question may appear: the click is ignored before
        // anything is asked.
        EXPECT_TRUE(ClickCode(QMessageBox::Yes).isEmpty()) << text;
    }
    // This link would open if it were active, so only FLinkActive can be what stops it.
    Window.FText = "https://ksef.mf.gov.pl";
    Window.FLinkActive = false;
    // A caption of spaces counts as none, and the brackets go with it.
    Window.FTitle = "   ";
    Window.ShowCode();
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Kod QR"));
    EXPECT_EQ(PaintBox().cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(ClickCode(QMessageBox::Yes).isEmpty());
    EXPECT_TRUE(recorder.Opened.isEmpty());
}

TEST_F(QrCodePreviewWnd, EscapeCloses)
{
    bool closedByEscape = false;
    // The timer can fire only once an event loop runs, which here is the one inside ShowModal().
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&Window, Qt::Key_Escape);
        // Read at once after the key, so a later close by the fallback timer cannot count as
        // success.
        closedByEscape = !Window.isVisible();
    });
    // Should Escape fail, the window still closes and the test fails instead of hanging.
    QTimer::singleShot(5000, &Window, &QDialog::reject);
    // SetUp has already shown the window without modality, and Qt applies a change of modality
    // only to a hidden window.
    Window.hide();
    Window.ShowModal(nullptr);
    EXPECT_TRUE(closedByEscape);
}

} // namespace
} // namespace QrCodePreviewWndTest

#include "QrCodePreviewWndTest.moc"
