// The PDF signing and SMTP password windows driven with keys: the password is hidden, taken as
// typed, and Enter or OK confirm it only once something is typed; each showing starts empty. The signature
// window goes on only with a certificate file named, gives its texts trimmed, takes the file chosen
// with its file button, and Esc cancels it. Screenshots at 100 % and 200 % with KV_SCREENSHOTS=1.
#include "client/framework/email/PasswordWnd.h"
#include "client/framework/email/DigitalSignatureWnd.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace {

using Velmocommons::TCertificatePasswordWnd;
using Velmocommons::TDigitalSignatureWnd;
using Velmocommons::TPasswordWnd;
using Velmocommons::TSMTPPasswordWnd;

class SignatureWindows : public testing::Test
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(SignatureWindows, ThePasswordIsTakenAsTypedAndOnlyOnceTyped)
{
    TCertificatePasswordWnd certificate;
    TSMTPPasswordWnd smtp;
    // Both windows are reached through their common base, so one loop puts the same demands on
    // each and only the name and the caption differ.
    const struct
    {
        TPasswordWnd* Window;
        const char* Name;
        QString Caption;
    } windows[] = {
        {&certificate, "CertificatePasswordWnd", QStringLiteral("Hasło certyfikatu")},
        {&smtp, "SMTPPasswordWnd", QStringLiteral("Hasło do konta e-mail")},
    };
    for (const auto& kind : windows) {
        // Adds the window's name to a failure message, since both kinds fail on the same lines.
        SCOPED_TRACE(kind.Name);
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& edit = GuiTest::Child<QLineEdit>(modal, "EPassword");
            EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
            EXPECT_EQ(modal.windowTitle(), kind.Caption);
            EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QLabel>(modal, "LPassword").text()), QStringLiteral("Wprowadź hasło:"));
            EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BOK").isEnabled());
            // Return is tried as well as the disabled button, because the key could confirm the
            // window by a way that does not go through BOK.
            QTest::keyClick(&edit, Qt::Key_Return);
            EXPECT_TRUE(modal.isVisible()) << "Enter in an empty edit does nothing";
            // The outer blanks and the Polish letters are there to catch trimming or a wrong
            // encoding: the password must come back exactly as typed.
            GuiTest::TypeText(&edit, QStringLiteral(" Zażółć 1 "));
            EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BOK").isEnabled());
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QString::fromLatin1(kind.Name)));
            QTest::keyClick(&edit, Qt::Key_Return);
        }});
        // The handler closes the window with Return inside Ask, which then gives the text in UTF-8
        // with both outer blanks.
        EXPECT_EQ(kind.Window->Ask(nullptr), std::optional<std::string>(" Zażółć 1 "));
        EXPECT_TRUE(GuiTest::AllModalsAnswered());

        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "EPassword").text().isEmpty()) << "nothing kept";
            // Something is typed before Esc, so the empty result below shows that cancelling
            // discards a password and not merely that none was entered.
            GuiTest::TypeText(&GuiTest::Child<QLineEdit>(modal, "EPassword"), QStringLiteral("x"));
            QTest::keyClick(&modal, Qt::Key_Escape);
        }});
        EXPECT_EQ(kind.Window->Ask(nullptr), std::nullopt);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }
}

TEST_F(SignatureWindows, TheSignatureWindowNeedsACertificateAndGivesItsTextsTrimmed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString certificate = folder.filePath(QStringLiteral("podpis Łódź.p12"));
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // dialog looks for it. These three characters are enough, as the window accepts the file
    // without a real certificate inside.
    std::ofstream(certificate.toStdString()) << "p12";
    TDigitalSignatureWnd window;
    window.SetSignatureReason("Zatwierdzenie");
    // Two answers are queued: the first drives the signature window, and the second serves the
    // file dialog that opens while the first is still running.
    GuiTest::AnswerModals({
        [&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& file = GuiTest::Child<QLineEdit>(modal, "ECertificateFile");
            auto& next = GuiTest::Child<QPushButton>(modal, "BNext");
            EXPECT_EQ(modal.windowTitle(), QStringLiteral("Podpis cyfrowy"));
            EXPECT_EQ(GuiTest::Child<QGroupBox>(modal, "GBSignatureOptions").title(), QStringLiteral("Opcje podpisu:"));
            EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "ESignatureReason").text(), QStringLiteral("Zatwierdzenie"));
            EXPECT_TRUE(file.hasFocus());
            EXPECT_FALSE(next.isEnabled());
            // The field now holds three blanks, which must count as no file both for BNext and for
            // Return.
            GuiTest::TypeText(&file, QStringLiteral("   "));
            EXPECT_FALSE(next.isEnabled()) << "blanks name no file";
            QTest::keyClick(&file, Qt::Key_Return);
            EXPECT_TRUE(modal.isVisible());
            // Tab order follows the layout: the file button, then the three texts.
            QTest::keyClick(&file, Qt::Key_Tab);
            EXPECT_TRUE(GuiTest::Child<QToolButton>(modal, "SBFile").hasFocus());
            // Space presses the button and blocks until the queued file choice is made, so the
            // next line can already compare the path.
            QTest::keyClick(&GuiTest::Child<QToolButton>(modal, "SBFile"), Qt::Key_Space);
            // The chosen path replaces the three blanks instead of being added to them.
            EXPECT_EQ(file.text(), certificate);
            EXPECT_TRUE(next.isEnabled());
            // The file dialog had the activation, so the window is activated again before the
            // focus is checked and the Tabs go on from the button.
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_TRUE(GuiTest::Child<QToolButton>(modal, "SBFile").hasFocus());
            QTest::keyClick(&GuiTest::Child<QToolButton>(modal, "SBFile"), Qt::Key_Tab);
            EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "ESignatureReason").hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The location is typed with two blanks on each side to tell the trimmed getter from
            // the untrimmed field later on.
            GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("  Łódź, ul. Żwirki 3  "));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            GuiTest::TypeText(QApplication::focusWidget(), QStringLiteral("jan@przykład.pl"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("DigitalSignatureWnd")));
            // Return in the last text acts as Next, which is possible now that a certificate is
            // named.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        GuiTest::ChooseFile(certificate),
    });
    ASSERT_TRUE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(window.GetCertificateFile(), certificate.toStdString());
    EXPECT_EQ(window.GetSignatureReason(), "Zatwierdzenie");
    // The getter drops the outer blanks but keeps those inside the address.
    EXPECT_EQ(window.GetSignatureLocation(), "Łódź, ul. Żwirki 3");
    EXPECT_EQ(window.GetSignatureContact(), "jan@przykład.pl");

    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Trimming happens only on reading: the field still holds the text as typed. Unlike the
        // password windows, this one keeps its texts between showings.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "ESignatureLocation").text(),
                  QStringLiteral("  Łódź, ul. Żwirki 3  ")) << "the texts stay for the next signature";
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace
