// The about, licence and tip windows and the hint pages: texts, the link scheme rule, the tip
// window's result, the licence window's minimum size.
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/windows/AboutWnd.h"
#include "client/framework/forms/ExternalLinks.h"
#include "client/framework/windows/HTMLTipWnd.h"
#include "client/framework/windows/Hints.h"
#include "client/framework/windows/LicenceWnd.h"
#include "client/framework/forms/WindowTexts.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// Receives what the program hands to the desktop instead of a browser or mail program.
class TUrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name, so Open has to stay a slot taking a QUrl.
    TUrlRecorder()
    {
        for (const char* scheme : Schemes) {
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
        }
    }
    // The handlers are process-wide: a second recorder alive at the same time would replace the
    // first one's, and its end would remove them for both.
    ~TUrlRecorder() override
    {
        for (const char* scheme : Schemes) {
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        }
    }

    QList<QUrl> Opened;

public Q_SLOTS:
    void Open(const QUrl& url) { Opened.append(url); }

private:
    // The refused schemes are listed too: if the program wrongly opened such an address, it would
    // be recorded and fail the test instead of starting something on the machine. A new scheme
    // among the link cases belongs here as well.
    static constexpr const char* Schemes[] = {"http", "https", "mailto", "file", "ftp", "javascript", "data", "smb"};
};

// An address and whether it may leave the program.
struct TLinkCase
{
    const char* Url;
    bool Allowed;
};

class ExternalLinksTest : public testing::TestWithParam<TLinkCase>
{
};

TEST_P(ExternalLinksTest, OnlyWebAndMailAddressesReachTheDesktop)
{
    TUrlRecorder recorder;
    const QUrl url(QString::fromUtf8(GetParam().Url));
    EXPECT_EQ(IsExternalLinkAllowed(url), GetParam().Allowed);
    EXPECT_EQ(OpenExternalLink(url), GetParam().Allowed);
    EXPECT_EQ(recorder.Opened.size(), GetParam().Allowed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ExternalLinksTest,
                         testing::Values(TLinkCase{"https://orvanta.example/cennik", true},
                                         TLinkCase{"HTTP://orvanta.example", true},
                                         TLinkCase{"mailto:sprzedaz@orvanta.example", true},
                                         TLinkCase{"file:///etc/passwd", false},
                                         TLinkCase{"/usr/bin/xterm", false},
                                         TLinkCase{"javascript:alert(1)", false},
                                         TLinkCase{"ftp://orvanta.example/a", false},
                                         TLinkCase{"smb://server/share", false},
                                         TLinkCase{"data:text/html,x", false}));

class AboutWndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The language is chosen before GTL_UpdateMe puts the texts into the window; with 0 the
        // tests expect the Polish ones.
        GuiTest::UseClientLanguages(0);
        GTL_UpdateMe(About);
        About.show();
    }

    TAboutWnd About;
};

TEST_F(AboutWndTest, ShowsTheProgramsIdentity)
{
    const TMyApplication& app = MyApp();
    EXPECT_EQ(About.windowTitle(), QStringLiteral("Informacje"));
    EXPECT_EQ(About.LTitle->text().toStdString(), app.ProductName());
    EXPECT_EQ(About.LVersion->text().toStdString(), "wersja " + app.FileVersion());
    EXPECT_EQ(About.LAuthor->text().toStdString(), app.Copyright());
    EXPECT_TRUE(About.LWWW->text().contains(QStringLiteral("www.orvanta.example")));
    EXPECT_EQ(GuiTest::WithoutMnemonic(About.BHelp->text()), QStringLiteral("Pomoc..."));
    EXPECT_TRUE(GuiTest::SaveScreenshots(About, QStringLiteral("AboutWnd")));

    // A custom title has to survive hiding and showing: the second show must not bring the product
    // name back.
    About.SetCustomTitle(QStringLiteral("Orvanta KV Mini"));
    About.hide();
    About.show();
    EXPECT_EQ(About.LTitle->text(), QStringLiteral("Orvanta KV Mini"));
}

TEST_F(AboutWndTest, WebLinkOpensThePublishersSiteAndNothingElse)
{
    TUrlRecorder recorder;
    // The signal is emitted directly, so addresses that the label does not contain can be tried as
    // well.
    Q_EMIT About.LWWW->linkActivated(QStringLiteral("file:///etc/passwd"));
    Q_EMIT About.LWWW->linkActivated(QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(recorder.Opened.isEmpty());
    // Read before the link is opened, to be compared afterwards with the colour of a visited link.
    const QColor before = About.LWWW->palette().color(QPalette::Link);

    Q_EMIT About.LWWW->linkActivated(QString::fromStdString(MyApp().PublisherWebsite()));
    // ASSERT rather than EXPECT: front() on an empty list would be undefined, so the test has to
    // stop here.
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened.front(), QUrl(QString::fromStdString(MyApp().PublisherWebsite())));
    EXPECT_NE(About.LWWW->palette().color(QPalette::Link), before); // visited
    EXPECT_TRUE(About.LWWW->text().contains(QString::fromStdString(MyApp().PublisherWebsite())));
}

TEST_F(AboutWndTest, LicenceButtonShowsTheAgreementModally)
{
    QString memo;
    // The answer is set up before the click, because the click returns only after the modal window
    // has closed. The text is copied to memo meanwhile and checked later. The cast to a reference
    // throws if another window appears.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& licence = dynamic_cast<TLicenceWnd&>(modal);
        memo = licence.Memo->toPlainText();
        GuiTest::SaveScreenshots(licence, QStringLiteral("LicenceWnd"));
        QTest::mouseClick(licence.BClose, Qt::LeftButton);
    }});
    QTest::mouseClick(About.BLicence, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(memo.startsWith(QString::fromUtf8("UMOWA LICENCYJNA")));
}

TEST(LicenceWnd, CannotBeMadeSmallerThanItOpened)
{
    GuiTest::UseClientLanguages(0);
    TLicenceWnd licence;
    GTL_UpdateMe(licence);
    licence.show();
    const QSize opened = licence.size();
    EXPECT_EQ(licence.windowTitle(), QStringLiteral("Umowa licencyjna"));
    EXPECT_TRUE(licence.Memo->isReadOnly());
    // Half the opened size has to be held back at the minimum: a window opened at 600 x 400 is
    // asked for 300 x 200 and stays at least 600 x 400. Growing, tried below, has to give exactly
    // the size asked for.
    licence.resize(opened.width() / 2, opened.height() / 2);
    EXPECT_GE(licence.width(), opened.width());
    EXPECT_GE(licence.height(), opened.height());
    licence.resize(opened.width() + 100, opened.height() + 50);
    EXPECT_EQ(licence.size(), QSize(opened.width() + 100, opened.height() + 50));
}

// A hint page with one link inside it and one outside.
class HTMLTipWndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // A failed ASSERT in SetUp also keeps the test body from running, so no test works without
        // its page.
        ASSERT_TRUE(Dir.isValid());
        QFile page(Dir.filePath(QStringLiteral("tip.html")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        // Three kinds of link: a fragment of this page, a web address and a relative file name. No
        // other.html is written, since that link has to be refused anyway.
        page.write("<html><body><h2>Porada</h2><p><a href=\"#dalej\">Dalej</a> "
                   "<a href=\"https://orvanta.example/pomoc\">Pomoc</a> <a href=\"other.html\">Inna</a></p>"
                   "<p id=\"dalej\">Tu.</p></body></html>");
        // Closing writes out what is still buffered, so the window later reads the complete page.
        page.close();
        PageUrl = QUrl::fromLocalFile(page.fileName());
    }

    QTemporaryDir Dir;
    QUrl PageUrl;
};

TEST_F(HTMLTipWndTest, LinksWithinThePageStayAndOthersGoToTheDesktop)
{
    TUrlRecorder recorder;
    THTMLTipWnd tip;
    GTL_UpdateMe(tip);
    tip.SetURL(PageUrl);
    tip.show();
    EXPECT_EQ(GuiTest::WithoutMnemonic(tip.CBDontShow->text()), QString::fromUtf8("Nie pokazuj więcej tej porady"));
    EXPECT_EQ(tip.windowTitle().toStdString(), MyApp().GetShortName());
    EXPECT_TRUE(tip.Browser->toPlainText().contains(QStringLiteral("Porada")));

    // A jump within the page may add the fragment to the address, so the comparison leaves it out.
    Q_EMIT tip.Browser->anchorClicked(QUrl(QStringLiteral("#dalej")));
    EXPECT_TRUE(recorder.Opened.isEmpty());
    EXPECT_EQ(tip.GetURL().adjusted(QUrl::RemoveFragment), PageUrl);

    Q_EMIT tip.Browser->anchorClicked(QUrl(QStringLiteral("https://orvanta.example/pomoc")));
    Q_EMIT tip.Browser->anchorClicked(QUrl(QStringLiteral("other.html"))); // a local file: refused
    // Counted after both links: one entry means that the web address arrived and the local file
    // did not.
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened.front(), QUrl(QStringLiteral("https://orvanta.example/pomoc")));
    EXPECT_EQ(tip.GetURL().adjusted(QUrl::RemoveFragment), PageUrl);
    EXPECT_TRUE(GuiTest::SaveScreenshots(tip, QStringLiteral("HTMLTipWnd")));
}

// Whether the box is ticked, whether the button or the window's own close is used, and the result
// expected from exec.
struct TTipCloseCase
{
    bool Ticked;
    bool WithButton;
    int Result;
};

// Takes the page from HTMLTipWndTest and adds only the parameter interface; TestWithParam would
// bring in testing::Test as a base a second time.
class HTMLTipWndCloseTest : public HTMLTipWndTest, public testing::WithParamInterface<TTipCloseCase>
{
};

TEST_P(HTMLTipWndCloseTest, ResultIsCancelWhenTheBoxIsTickedHoweverItCloses)
{
    THTMLTipWnd tip;
    tip.SetURL(PageUrl);
    // Set up before exec, which blocks until this answer has closed the window.
    GuiTest::AnswerModals({[&](QWidget&) {
        tip.CBDontShow->setChecked(GetParam().Ticked);
        if (GetParam().WithButton) {
            QTest::mouseClick(tip.BClose, Qt::LeftButton);
        } else {
            tip.close();
        }
    }});
    EXPECT_EQ(tip.exec(), GetParam().Result);
}

// All four combinations: the result follows the box alone. A plain QDialog returns Rejected when
// its window is closed, so the third row shows that the tip window gives Accepted there instead.
INSTANTIATE_TEST_SUITE_P(Ways, HTMLTipWndCloseTest,
                         testing::Values(TTipCloseCase{false, true, QDialog::Accepted},
                                         TTipCloseCase{true, true, QDialog::Rejected},
                                         TTipCloseCase{false, false, QDialog::Accepted},
                                         TTipCloseCase{true, false, QDialog::Rejected}));

TEST(Hints, ShowTheirPageWhileTheSettingIsOnAndTickingTurnsItOff)
{
    GuiTest::UseClientLanguages(0);
    THTMLTipWnd tip;
    QUrl shown;
    // Two answers for two showings, in this order: the first leaves the box unticked and keeps the
    // page's address, the second ticks it.
    GuiTest::AnswerModals({[&](QWidget&) {
                               shown = tip.GetURL();
                               QTest::mouseClick(tip.BClose, Qt::LeftButton);
                           },
                           [&](QWidget&) {
                               tip.CBDontShow->setChecked(true);
                               tip.close();
                           }});
    bool settingsHint = true;
    // The setting is passed in and read back: still true after the first showing, false after the
    // ticked one. The true returned both times says that the hint was shown, not that it stays on.
    EXPECT_TRUE(ShowSettingsHint(tip, settingsHint));
    EXPECT_TRUE(settingsHint);
    // The page name carries the language: "settings_pl.html" for the Polish texts chosen above.
    EXPECT_EQ(shown, QUrl::fromLocalFile(QString::fromStdString(MyApp().GetHintsDirectory() + "settings_pl.html")));
    EXPECT_TRUE(ShowSettingsHint(tip, settingsHint));
    EXPECT_FALSE(settingsHint);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(ShowSettingsHint(tip, settingsHint)); // off: nothing shown
}

TEST(Hints, AutonumberingShowsNothingInNumberingModeTwo)
{
    GuiTest::UseClientLanguages(1);
    THTMLTipWnd tip;
    bool hint = true;
    // No answer is set up, as no window may appear here. The flag has to stay true: a hint skipped
    // because of the numbering mode is not turned off for good.
    EXPECT_FALSE(ShowAutonumberingHint(tip, hint, 2));
    EXPECT_TRUE(hint);
    QUrl shown;
    GuiTest::AnswerModals({[&](QWidget&) {
        shown = tip.GetURL();
        tip.close();
    }});
    // The same flag, still on, now lets another hint through, which shows that the mode alone held
    // back the first one.
    EXPECT_TRUE(ShowSerialNoTemplatesHint(tip, hint));
    EXPECT_EQ(shown.fileName(), QStringLiteral("numbering_en.html")); // the English shell names the page
}

} // namespace

#include "AboutWndTest.moc"
