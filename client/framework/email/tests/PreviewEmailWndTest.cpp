// The message preview: the body's HTML shown in place, a clicked web or mail link opened outside
// (and nothing else), no picture fetched from anywhere, and the notice closed for the rest of the
// run. Screenshots at 100 % and 200 % with KV_SCREENSHOTS=1.
#include "client/commons/email/BodyMarkup.h"
#include "client/framework/email/PreviewBrowser.h"
#include "client/framework/email/PreviewEmailWnd.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Velmocommons::TPreviewEmailWnd;

TEST(PreviewEmailWnd, ShowsTheMessageOpensOnlyWebAndMailLinksAndFetchesNothing)
{
    GuiTest::UseClientLanguages(0);
    TPreviewEmailWnd window;
    std::vector<QString> opened;
    // Replaces the real opening with a record, so the test starts no outside program and can
    // compare both the addresses and their order.
    window.OpenLink = [&](const QUrl& url) { opened.push_back(url.toString()); };
    const std::string html = Clientcommons::MarkupToHtml(
        "Dzień dobry,\r\n[B]faktura[/B] [URL=\"https://orvanta.pl\"]strona[/URL] "
        "[IMAGE]https://orvanta.pl/logo.png[/IMAGE]",
        "Arial", 11);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& browser = GuiTest::Child<QTextBrowser>(modal, "Browser");
        // The CR LF becomes one line break, the bold tags vanish and the link shows its text
        // "strona" instead of its address.
        EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Dzień dobry,\nfaktura strona")))
            << browser.toPlainText().toStdString();
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("PreviewEmailWnd")));
        for (const char* link : {"https://orvanta.pl", "mailto:biuro@orvanta.pl", "file:///etc/passwd",
                                 "javascript:alert(1)"}) {
            // Emitting the signal stands for a click without having to find the link's position in
            // the laid-out text. Four addresses go in; the https and mailto ones are expected in
            // opened, the file and javascript ones are not.
            Q_EMIT browser.anchorClicked(QUrl(QString::fromLatin1(link)));
        }
        EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Dzień dobry"))) << "the preview stays";
        // The resource is requested directly, so the result does not depend on whether the layout
        // asked for the picture. An invalid variant means that nothing was loaded; the local file
        // below must give the same.
        EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://orvanta.pl/logo.png")))
                         .isValid());
        EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/hostname")))
                         .isValid());
        // Closes the notice while the preview stays open; Return then ends the first showing.
        QTest::mouseClick(&GuiTest::Child<QToolButton>(modal, "SpeedButton1"), Qt::LeftButton);
        QTest::keyClick(&modal, Qt::Key_Return);
    }});
    window.Show(nullptr, html);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("https://orvanta.pl"), QStringLiteral("mailto:biuro@orvanta.pl")}));
    // The second showing uses the same window object and the same HTML, so a hidden TopPanel can
    // only come from the earlier click.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        EXPECT_FALSE(GuiTest::Child<QFrame>(modal, "TopPanel").isVisible()) << "closed for the rest of the run";
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    window.Show(nullptr, html);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace
