// The vendor printer's setup offscreen against the fake printer: values shown and saved, the port
// window and Apply, the communication test, the printer information window and the header.

#include "client/fiscal/windows/NovitusSetupWindow.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/fiscal/FakeNovitusPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientfiscal;
using ClientfiscalTest::TFakeNovitusPrinter;

// Looks the child up by type and object name through every level below the window, so renaming a
// control in the form breaks these tests when they run, not when they compile.
template <typename T> T& Control(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

// A click that opens a modal window returns only once that window has closed, so the answers for
// it must be queued before the press.
void Press(QWidget& window, const char* button)
{
    QTest::mouseClick(&Control<QPushButton>(window, button), Qt::LeftButton);
}

// The handler is built from the registry entry, so registry has to stay declared above it.
class NovitusSetupWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        handler.SetPortConfigString(printer.PortString());
        // The second value is the footer switch and the third the footer's text, as the footer
        // test below shows.
        handler.SetSettings({"Sklep", false, "Dziękujemy", true});
    }

    TFakeNovitusPrinter printer{TFakeNovitusPrinter::TKind::Tcp};
    Companysettings::TFiscalDevice registry;
    TNovitusHandler handler{registry};
};

// The outer answer runs while Execute holds the setup open, and each inner AnswerModals serves the
// next button press. Results go into locals that are compared after the window has closed.
TEST_F(NovitusSetupWindowTest, TestsReadsInfoProgramsTheHeaderAndSaves)
{
    TNovitusSetupWindow window(handler, [] { return std::vector<std::string>{"/dev/ttyS0"}; });
    QString connected;
    QString programmed;
    QStringList infoLines;
    // Starts as true, so that the EXPECT_FALSE at the end also proves that the answer ran and read
    // the button.
    bool applyEnabledAtStart = true;
    GuiTest::AnswerModals({[&](QWidget&) {
        applyEnabledAtStart = Control<QPushButton>(window, "BApplyDeviceSettings").isEnabled();
        EXPECT_EQ(Control<QComboBox>(window, "CBPrinterDriver").currentText(), QStringLiteral("DELIO E PL 1.0"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("NovitusFiscalDeviceSetupWnd")));

        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, connected)});
        Press(window, "BCommunicationTest");

        GuiTest::AnswerModals({[&](QWidget& info) {
            infoLines = Control<QPlainTextEdit>(info, "MLines").toPlainText().split(QLatin1Char('\n'));
            EXPECT_TRUE(GuiTest::SaveScreenshots(info, QStringLiteral("NovitusPrinterInfoWnd")));
            Press(info, "BOK");
        }});
        Press(window, "BBasicPrinterInfo");
        // Reading the printer's information must not leave the handler connected behind the
        // window.
        EXPECT_FALSE(handler.GetConnected());

        Control<QTabWidget>(window, "PageControl").setCurrentIndex(1);
        // The line break at the end is deliberate: neither the command sent to the printer nor the
        // saved header may contain it.
        Control<QPlainTextEdit>(window, "MHeader").setPlainText(QString::fromUtf8("Sklep „Pod Lipą”\n"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("NovitusFiscalDeviceSetupWnd_Headers")));
        // Programming raises two messages in this order: a question to be answered with Yes, then
        // a notice whose text is kept.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, programmed)});
        Press(window, "BProgramHeader");

        // Entry 8 is the one that must come back as "HD E PL 1.0" from the handler after OK.
        Control<QComboBox>(window, "CBPrinterDriver").setCurrentIndex(8);
        Press(window, "BOK");
    }});
    ASSERT_TRUE(window.Execute());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(applyEnabledAtStart);
    EXPECT_EQ(connected, QString::fromUtf8("Nawiązano łączność z urządzeniem, które przedstawia się jako DELIO E wersja 2.01."));
    // An assertion that stops the test, because first() and last() below need a list that is not
    // empty.
    ASSERT_GE(infoLines.size(), 4);
    EXPECT_EQ(infoLines.first(), QStringLiteral("Last error: 0"));
    EXPECT_TRUE(infoLines.contains(QStringLiteral("Receipt count: 41")));
    EXPECT_EQ(infoLines.last(), QStringLiteral("Unique ID: ABC12345678"));
    EXPECT_EQ(programmed, QString::fromUtf8("Nagłówek został zaprogramowany pomyślnie."));
    // Being the last command received, it also shows that OK sent nothing more to the printer
    // after the header was programmed.
    EXPECT_EQ(printer.Commands().back(), std::string("<header action=\"set\">Sklep „Pod Lipą”</header>"));
    EXPECT_EQ(handler.PrinterDriver(), "HD E PL 1.0");
    EXPECT_EQ(handler.Settings(), (Companysettings::TFiscalHandlerSettings{"Sklep „Pod Lipą”", false, "Dziękujemy", true}));
    EXPECT_FALSE(handler.GetConnected());
}

// The footer's memo follows its switch, which a Space turns; OK keeps what the switch shows.
TEST_F(NovitusSetupWindowTest, TheFooterMemoFollowsItsSwitch)
{
    // Both starting states are run: from false the Space must enable the memo and save true, and
    // from true the reverse.
    for (const bool printFooter : {false, true}) {
        SCOPED_TRACE(printFooter);
        handler.SetSettings({"Sklep", printFooter, "Dziękujemy", true});
        TNovitusSetupWindow window(handler, [] { return std::vector<std::string>{}; });
        GuiTest::AnswerModals({[&](QWidget&) {
            // The page comes first, because a switch on a hidden page cannot take the focus.
            Control<QTabWidget>(window, "PageControl").setCurrentWidget(&Control<QWidget>(window, "TSOther"));
            auto& footerSwitch = Control<QCheckBox>(window, "CBPrintFooter");
            EXPECT_TRUE(footerSwitch.isEnabled());
            EXPECT_EQ(footerSwitch.isChecked(), printFooter);
            EXPECT_EQ(Control<QPlainTextEdit>(window, "MFooter").isEnabled(), printFooter);
            footerSwitch.setFocus();
            QTest::keyClick(&footerSwitch, Qt::Key_Space);
            EXPECT_EQ(Control<QPlainTextEdit>(window, "MFooter").isEnabled(), !printFooter);
            Press(window, "BOK");
        }});
        ASSERT_TRUE(window.Execute());
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(handler.Settings(), (Companysettings::TFiscalHandlerSettings{"Sklep", !printFooter, "Dziękujemy", true}));
    }
}

// The port changed in the port window reaches the handler only by Apply, which Cancel keeps.
TEST_F(NovitusSetupWindowTest, ApplyWritesThePortAtOnceAndCancelKeepsIt)
{
    TNovitusSetupWindow window(handler, [] { return std::vector<std::string>{}; });
    bool applyEnabled = false;
    GuiTest::AnswerModals({[&](QWidget&) {
        GuiTest::AnswerModals({[](QWidget& port) {
            Control<QLineEdit>(port, "ETCPIPPort").setText(QStringLiteral("6001"));
            Press(port, "BOK");
        }});
        Press(window, "BCommunicationPort");
        // Read after the port window has closed, since it is the changed port that makes Apply
        // available.
        applyEnabled = Control<QPushButton>(window, "BApplyDeviceSettings").isEnabled();
        Press(window, "BApplyDeviceSettings");
        Press(window, "BCancel");
    }});
    EXPECT_FALSE(window.Execute());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(applyEnabled);
    // Only the port number was typed, so the host and both timeouts are what the port window
    // already held.
    EXPECT_EQ(handler.PortConfigString(), "PortName=TCP/IP;Host=127.0.0.1;Port=6001;ConnectionTimeout=2000;Timeout=2000");
    EXPECT_EQ(handler.Settings().Header, "Sklep");
}

TEST_F(NovitusSetupWindowTest, APrinterThatIsNotReadyCannotBeInitialized)
{
    // The fake goes offline before the window opens, so the communication test meets a printer
    // that is not ready.
    printer.SetOnline(false);
    TNovitusSetupWindow window(handler, [] { return std::vector<std::string>{}; });
    QString error;
    GuiTest::AnswerModals({[&](QWidget&) {
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
        Press(window, "BCommunicationTest");
        Press(window, "BCancel");
    }});
    window.Execute();
    // Only the opening sentence is compared; whatever detail follows it is left free.
    EXPECT_TRUE(error.startsWith(QString::fromUtf8("Nie można zainicjować urządzenia fiskalnego.")));
    EXPECT_FALSE(handler.GetConnected());
}

} // namespace
