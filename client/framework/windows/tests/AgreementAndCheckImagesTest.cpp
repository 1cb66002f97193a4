// The agreement window: its notice row, its captions, its content set straight into the browser,
// its result and its links under the scheme rule; the check-state pictures and where they go.
#include "client/framework/windows/AgreementWnd.h"
#include "client/framework/windows/CheckStateImages.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// The Polish letters are UTF-8 bytes in the source, so each use goes through QString::fromUtf8.
// One link is https and the other file, which gives the link test both schemes to tell apart.
const char* const TermsHtml = "<h2>Regulamin usługi</h2><p>Zażółć gęślą jaźń. "
                              "<a href=\"https://example.org/regulamin\">Pełny tekst</a>, "
                              "<a href=\"file:///etc/passwd\">plik</a>.</p>";

TEST(AgreementWndTest, ShowsTheNoticeOnlyWhenItHasTextAndTheContentWithoutAFile)
{
    TAgreementWnd window;
    window.SetNotice(QString::fromUtf8("Przeczytaj warunki korzystania z rejestru i zaakceptuj je, aby kontynuować."));
    window.SetAcceptCaption(QString::fromUtf8("Akceptuję"));
    window.LoadContent(QString::fromUtf8(TermsHtml));
    window.show();
    // Qt calls a widget visible only once its ancestors are shown, so this check has to follow
    // show().
    EXPECT_TRUE(window.NoticePanel->isVisible());
    // Shown, the button has a letter.
    EXPECT_EQ(GuiTest::WithoutMnemonic(window.GetAcceptCaption()), QString::fromUtf8("Akceptuję"));
    EXPECT_TRUE(window.Browser->toPlainText().contains(QString::fromUtf8("Zażółć gęślą jaźń")));
    // An empty source shows that the browser was handed the HTML itself and did not load a
    // document from a URL.
    EXPECT_TRUE(window.Browser->source().isEmpty());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("AgreementWnd")));
    // A notice of spaces and a tab must hide the panel just as an empty one does. The window stays
    // shown meanwhile, so the notice alone decides the panel's state.
    for (const char* blank : {"", "  \t "}) {
        window.SetNotice(QString::fromUtf8(blank));
        EXPECT_FALSE(window.NoticePanel->isVisible()) << '"' << blank << '"';
    }
    // The second load must replace the first content; equality, unlike contains, would also fail
    // if the text were appended.
    window.LoadContent(QStringLiteral("<p>Druga wersja</p>"));
    EXPECT_EQ(window.Browser->toPlainText(), QStringLiteral("Druga wersja"));
}

TEST(AgreementWndTest, OnlyAcceptAccepts)
{
    struct TCase
    {
        const char* name;
        std::function<void(TAgreementWnd&)> answer;
        int result;
    };
    const TCase cases[] = {
        {"Accept", [](TAgreementWnd& w) { QTest::mouseClick(w.BAccept, Qt::LeftButton); }, QDialog::Accepted},
        {"Enter", [](TAgreementWnd& w) { QTest::keyClick(&w, Qt::Key_Return); }, QDialog::Accepted},
        {"Cancel", [](TAgreementWnd& w) { QTest::mouseClick(w.BCancel, Qt::LeftButton); }, QDialog::Rejected},
        {"Esc", [](TAgreementWnd& w) { QTest::keyClick(&w, Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const TCase& test : cases) {
        TAgreementWnd window;
        window.SetAcceptCaption(QStringLiteral("Akceptuję"));
        // The answer is queued before exec(), because exec() returns only when the dialog has been
        // answered.
        GuiTest::AnswerModals({[&](QWidget&) { test.answer(window); }});
        EXPECT_EQ(window.exec(), test.result) << test.name;
    }
}

// Receives what the window hands to the desktop.
class TAgreementLinkRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt finds the handler by the slot's name, so "Open" must stay an invokable slot taking a
    // QUrl, in a class with Q_OBJECT.
    TAgreementLinkRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    // The handler is registered for the whole process and would outlive the recorder, so a later
    // https link would be sent to a destroyed object without this.
    ~TAgreementLinkRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> Opened;

public Q_SLOTS:
    void Open(const QUrl& url) { Opened.append(url); }
};

TEST(AgreementWndTest, LinksGoToTheDesktopOnlyForTheWeb)
{
    TAgreementLinkRecorder recorder;
    TAgreementWnd window;
    window.LoadContent(QString::fromUtf8(TermsHtml));
    // Emitting the browser's signal stands for a click, with no need to find where the link is
    // drawn.
    Q_EMIT window.Browser->anchorClicked(QUrl(QStringLiteral("https://example.org/regulamin")));
    Q_EMIT window.Browser->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened.front(), QUrl(QStringLiteral("https://example.org/regulamin")));
    // The terms are still there after both clicks, so neither link loaded something else into the
    // browser.
    EXPECT_TRUE(window.Browser->toPlainText().contains(QStringLiteral("Regulamin")));
}

TEST(CheckStateImagesTest, EachStateHasItsPictureAndOthersNone)
{
    const QPixmap* checked = CheckStateImage(CheckStateChecked);
    const QPixmap* half = CheckStateImage(CheckStateHalfChecked);
    const QPixmap* unchecked = CheckStateImage(CheckStateUnchecked);
    // A null picture has to stop the test here, since the pointers are dereferenced below.
    ASSERT_TRUE(checked && half && unchecked);
    EXPECT_EQ(CheckStateImage(2), nullptr);
    EXPECT_EQ(CheckStateImage(-2), nullptr);
    // The pointers are compared, not the pictures: both calls hand out the same pixmap, so a
    // caller must not delete it.
    EXPECT_EQ(checked, CheckStateImage(1)); // made once
    for (const QPixmap* image : {checked, half, unchecked}) {
        // The device-independent size divides out the pixel ratio, so the check also holds for a
        // pixmap made larger for a dense screen.
        EXPECT_EQ(image->deviceIndependentSize().toSize(), CheckStateImageSize());
    }
    EXPECT_NE(checked->toImage(), half->toImage());
    EXPECT_NE(half->toImage(), unchecked->toImage());
}

TEST(CheckStateImagesTest, ThePictureIsCentredInACellOrAtTheCornerOfASmallerOne)
{
    struct TCase
    {
        QRect cell;
        QPoint place;
    };
    // The places follow from a 15x15 picture: each offset is half the spare space, rounded down
    // and not below zero. A cell 40 wide at x 10 leaves 25, so 10 + 12 = 22; a height of 100 at y
    // 5 leaves 85, so 5 + 42 = 47.
    const TCase cases[] = {
        {QRect(0, 0, 21, 21), QPoint(3, 3)},
        {QRect(0, 0, 10, 10), QPoint(0, 0)},
        {QRect(10, 20, 15, 15), QPoint(10, 20)},
        {QRect(10, 20, 40, 16), QPoint(22, 20)},
        {QRect(5, 5, 16, 100), QPoint(5, 47)},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(CheckStateImagePlace(test.cell), test.place) << test.cell.x() << ',' << test.cell.y() << ' '
                                                              << test.cell.width() << 'x' << test.cell.height();
    }
}

TEST(CheckStateImagesTest, DrawingPaintsOnlyInsideThePlaceAndNothingForAnUnknownState)
{
    const auto draw = [](int state) {
        QImage canvas(21, 21, QImage::Format_ARGB32);
        // The canvas starts green, so a pixel that is still green was not painted.
        canvas.fill(Qt::green);
        QPainter painter(&canvas);
        DrawCheckStateImage(painter, QRect(0, 0, 21, 21), state);
        return canvas;
    };
    const QImage checked = draw(CheckStateChecked);
    // The picture sits at (3, 3) and covers pixels 3 to 17 on both axes: (1, 1) and (19, 19) are
    // outside it, (10, 10) is its centre.
    EXPECT_EQ(checked.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(checked.pixelColor(19, 19), QColor(Qt::green));
    EXPECT_NE(checked.pixelColor(10, 10), QColor(Qt::green));
    const QImage none = draw(7);
    EXPECT_EQ(none.pixelColor(10, 10), QColor(Qt::green));
}

} // namespace

#include "AgreementAndCheckImagesTest.moc"
