// The document windows' signature window driven with keys: it shows the live settings' certificate
// and texts; "Zapamiętaj" memorises what was typed in the user's own settings when his scope keeps
// the PDF section, in the company's for an administrator without it, and refuses anybody else,
// whose entries are disabled while Next stays enabled. Screenshots at 100 % and 200 % with
// KV_SCREENSHOTS=1.
#include "client/commons/email/SignatureSettings.h"
#include "client/framework/email/DigitalSignatureWndEx.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace DigitalSignatureWndExTest {
namespace {

using Velmocommons::TDigitalSignatureWndEx;

// Stands in for the place where settings are kept. It counts the saves on each path and moves only
// SignatureReason to and from its company settings, so a test can tell which path BStore took and
// what text went along.
class TRecordingHome final : public Clientcommons::TSignatureSettingsHome
{
public:
    int globalSaves = 0;
    int customSaves = 0;
    Companysettings::TMySettings company;

    // Only the reason is copied. CertificateFile in the caller's settings stays as it was, so a
    // load cannot explain a changed certificate path.
    void LoadGlobal(Companysettings::TMySettings& settings) override { settings.SignatureReason = company.SignatureReason; }
    void SaveGlobal(Companysettings::TMySettings& settings) override
    {
        ++globalSaves;
        company.SignatureReason = settings.SignatureReason;
    }
    // Reports success but copies nothing, so a new reason seen in live after this call was put
    // there by the window and not by this class.
    bool SaveCustom(Companysettings::TMySettings&, std::string&) override
    {
        ++customSaves;
        return true;
    }
};

class DigitalSignatureWndExTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        live.CertificateFile = "/home/anna/podpis.p12";
        live.SignatureReason = "Zatwierdzenie";
        // The place is static and receives the addresses of this fixture's members, so it has to
        // be set before a window is built.
        TDigitalSignatureWndEx::SetSettingsPlace(&live, &home);
    }
    // Runs while live and home still exist, so the static place does not keep pointing at
    // destroyed members when the next test starts.
    void TearDown() override { TDigitalSignatureWndEx::SetSettingsPlace(nullptr, nullptr); }

    // Call it before building the window, which takes the connection. The tests use three pairs:
    // (0, 0x200) saves the user's own, (1, 0) saves the company's, (0, 0x400) is refused.
    void LogIn(std::int32_t privileges, std::int32_t scope)
    {
        Clientcommons::TSessionUser user;
        user.Login = "anna";
        user.Privileges = privileges;
        user.SettingsScope = scope;
        connection.user = user;
    }

    // Shows the window, types the reason and presses "Zapamiętaj"; then Esc.
    void TypeAndStore(const QString& reason, QString& caption)
    {
        TDigitalSignatureWndEx window(connection);
        // Execute blocks until the window closes, so the answer is queued first and runs inside
        // that call.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            caption = modal.windowTitle();
            EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "ECertificateFile").text(), QStringLiteral("/home/anna/podpis.p12"));
            EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BNext").isEnabled());
            auto& edit = GuiTest::Child<QLineEdit>(modal, "ESignatureReason");
            // A disabled entry takes no typed text. Both callers compare the stored reason with
            // the typed one, so a skipped branch would show up in their later checks.
            if (edit.isEnabled()) {
                edit.setFocus();
                edit.selectAll();
                GuiTest::TypeText(&edit, reason);
                // Three Tabs lead from the reason over the location and the contact to BStore. The
                // focused widget is asked for again at each step because the focus has moved.
                for (int field = 0; field < 3; ++field) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
                EXPECT_EQ(QApplication::focusWidget(), &GuiTest::Child<QPushButton>(modal, "BStore"));
            }
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("DigitalSignatureWndEx")));
            QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BStore"), Qt::LeftButton);
            EXPECT_TRUE(modal.isVisible()) << "memorising keeps the window open";
            QTest::keyClick(&modal, Qt::Key_Escape);
        }});
        // Esc makes Execute return false although the save has already happened: memorising does
        // not depend on how the window is closed.
        EXPECT_FALSE(window.Execute(nullptr));
    }

    Companysettings::TMySettings live;
    TRecordingHome home;
    ClientTest::TRecordingServerConnection connection;
};

TEST_F(DigitalSignatureWndExTest, AUserWithThePdfSectionMemorisesHisOwn)
{
    LogIn(0, 0x200);
    QString caption;
    TypeAndStore(QStringLiteral("Akceptacja – żółć"), caption);
    EXPECT_EQ(caption, QStringLiteral("Podpis cyfrowy [użytkownika]"));
    EXPECT_EQ(home.customSaves, 1);
    EXPECT_EQ(home.globalSaves, 0);
    // SaveCustom in the recording home ignores its settings, so this proves that the window itself
    // wrote the typed reason into the live ones.
    EXPECT_EQ(live.SignatureReason, "Akceptacja – żółć");
}

TEST_F(DigitalSignatureWndExTest, AnAdministratorMemorisesTheCompanysAndSeesThemAtOnce)
{
    LogIn(1, 0);
    QString caption;
    TypeAndStore(QStringLiteral("Zatwierdzenie firmy"), caption);
    EXPECT_EQ(caption, QStringLiteral("Podpis cyfrowy [globalny]"));
    EXPECT_EQ(home.globalSaves, 1);
    EXPECT_EQ(home.company.SignatureReason, "Zatwierdzenie firmy");
    // Checked apart from the company's copy, since SaveGlobal writes only to home.company and
    // would leave an old reason in live unnoticed.
    EXPECT_EQ(live.SignatureReason, "Zatwierdzenie firmy");
}

TEST_F(DigitalSignatureWndExTest, AUserWithNeitherRightIsRefusedAndCannotEdit)
{
    // The scope is not zero here, yet it does not permit the save: having some scope is not
    // enough.
    LogIn(0, 0x400);
    QString message;
    TDigitalSignatureWndEx window(connection);
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        for (const char* entry : {"ECertificateFile", "ESignatureReason", "ESignatureLocation", "ESignatureContact"}) {
            EXPECT_FALSE(GuiTest::Child<QLineEdit>(modal, entry).isEnabled()) << entry;
        }
        EXPECT_FALSE(GuiTest::Child<QToolButton>(modal, "SBFile").isEnabled());
        EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BNext").isEnabled());
        // The click below blocks while the message box is open, so the box's answer has to be
        // queued before it.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, "BStore"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        QTest::keyClick(&GuiTest::Child<QPushButton>(modal, "BNext"), Qt::Key_Space);
    }});
    EXPECT_TRUE(window.Execute(nullptr));
    EXPECT_EQ(window.GetCertificateFile(), "/home/anna/podpis.p12") << "the settings' certificate signs";
    EXPECT_EQ(message, QStringLiteral("Aby zmieniać parametry podpisu cyfrowego, musisz albo mieć uprawnienia do "
                                      "samodzielnej zmiany sekcji PDF ustawień programu, albo być administratorem."));
    // Neither counter can fall below zero, so a zero sum means that neither kind of save took
    // place.
    EXPECT_EQ(home.customSaves + home.globalSaves, 0);
}

} // namespace
} // namespace DigitalSignatureWndExTest
