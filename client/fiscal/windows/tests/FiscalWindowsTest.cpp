// The fiscal windows offscreen: the device selection (list, Configuration, OK and Cancel, the
// unavailable handler) and the emulator's setup (values, footer switch, header programming), with
// a screenshot of each.

#include "client/fiscal/devices/FiscalHandlers.h"
#include "client/fiscal/emulator/FiscalEmulator.h"
#include "client/fiscal/windows/EmulatorSetupWindow.h"
#include "client/fiscal/windows/FiscalDeviceSelectWindow.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientfiscal;

// Searches the whole widget tree below the window. Both the object name and the type must match,
// so renaming a control in the form breaks the tests at run time, not at compile time.
template <typename T> T& Child(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

// When the button opens a modal dialog, this call returns only after that dialog has closed, so
// its answers must be queued with AnswerModals before the click.
void Click(QWidget& window, const char* button)
{
    QTest::mouseClick(&Child<QPushButton>(window, button), Qt::LeftButton);
}

// A handler that cannot work on this machine.
class TUnavailableHandler final : public TFiscalHandler
{
public:
    explicit TUnavailableHandler(Companysettings::TFiscalDevice& parent) : TFiscalHandler(parent, "Brak", "BRAK", false) {}
    // The answers from here on are neutral: no error, no tax rates, no connection, and every
    // operation refused.
    int GetLastError() const override { return 0; }
    std::string GetLastErrorMessage() const override { return {}; }
    int GetTaxRateCount() override { return 0; }
    double GetTaxRates(int) override { return 0.0; }
    std::string GetTaxRateNames(int) override { return {}; }
    Velmocommons::TDateTime GetCurrentClock() override { return 0.0; }
    bool GetConnected() const override { return false; }
    bool ReceiptIsOpen() const override { return false; }
    bool Connect() override { return false; }
    bool Disconnect() override { return false; }
    bool ReadVersion(std::string&, std::string&) override { return false; }
    bool OpenReceipt() override { return false; }
    bool AddReceiptItem(const Gxdataspace::TFiscalReceiptItemData&) override { return false; }
    bool AddPaymentItem(const Gxdataspace::TFiscalReceiptPaymentItemData&) override { return false; }
    bool SetSystemNumber(const std::string&) override { return false; }
    bool PrintCustomerIdentifier(Gxdataspace::TFiscalDeviceCustomerIdentifierType, const std::string&) override
    {
        return false;
    }
    bool AbortReceipt() override { return false; }
    bool CloseReceipt() override { return false; }

protected:
    // Initialization that fails is what makes this handler an unavailable one.
    bool DoInitialize() override { return false; }
};

// Each test gets its own fixture object, so the registry and the emulator's settings start anew
// and no test depends on the order they run in.
class FiscalWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterFiscalHandlers(registry, TestSupport::FreshTestFolder("fiscalwindows"));
        // The cast is not checked at run time, so the name must be the one the emulator is
        // registered under.
        emulator = static_cast<TFiscalEmulator*>(registry.FindHandlerByName("DavIrizod"));
        InstallEmulatorSetupWindow(*emulator, nullptr);
    }

    Companysettings::TFiscalDevice registry;
    // Not owned: the handler belongs to the registry and lives as long as it does.
    TFiscalEmulator* emulator = nullptr;
};

TEST_F(FiscalWindowsTest, SelectionOpensOnTheActiveHandlerAndOkMakesTheChoiceActive)
{
    TFiscalDeviceSelectWindow window(registry);
    QStringList names;
    bool settingsEnabled = true;
    // Queued before Execute, which blocks until the window closes; the lambda runs while the
    // window is open. The findings are stored in locals and checked after the window has gone.
    GuiTest::AnswerModals({[&](QWidget&) {
        auto& devices = Child<QComboBox>(window, "CBDevices");
        for (int i = 0; i < devices.count(); ++i)
            names << devices.itemText(i);
        settingsEnabled = Child<QPushButton>(window, "BSettings").isEnabled();
        // Row 1 is DavIrizod, as the list of names checked below confirms. Choosing it has to
        // enable the Configuration button, which was disabled when the window opened.
        devices.setCurrentIndex(1);
        EXPECT_TRUE(Child<QPushButton>(window, "BSettings").isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("FiscalDeviceSelectWnd")));
        Click(window, "BOK");
    }});
    ASSERT_TRUE(window.Execute());
    EXPECT_EQ(names, (QStringList{QStringLiteral("Novitus"), QStringLiteral("DavIrizod")}));
    EXPECT_FALSE(settingsEnabled);
    EXPECT_EQ(registry.ActiveHandlerName(), "DavIrizod");
}

// Configuration runs the emulator's setup at once; Cancel in the selection keeps the active
// handler but not the setup's new values undone.
TEST_F(FiscalWindowsTest, ConfigurationRunsTheSetupAndCancelKeepsTheActiveHandler)
{
    // Activates the handler that is not going to be chosen, so that a Cancel which wrongly took
    // over row 1 would show in the active name.
    registry.ActivateHandlerByName("Novitus");
    TFiscalDeviceSelectWindow window(registry);
    GuiTest::AnswerModals({[&](QWidget&) {
        Child<QComboBox>(window, "CBDevices").setCurrentIndex(1);
        // The answer for the inner setup is queued from within the outer one, just before the
        // click that opens it, so the two dialogs nest: the setup closes with OK first, then the
        // selection with Cancel.
        GuiTest::AnswerModals({[](QWidget& setup) {
            Child<QCheckBox>(setup, "CBStorePrintedReceipts").setChecked(false);
            Click(setup, "BOK");
        }});
        Click(window, "BSettings");
        Click(window, "BCancel");
    }});
    EXPECT_FALSE(window.Execute());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(registry.ActiveHandlerName(), "Novitus");
    // The unticked box was saved by the setup's own OK, and the Cancel that followed in the
    // selection does not take it back.
    EXPECT_FALSE(emulator->StorePrintedReceipts());
    // Opening the configuration was enough to initialize the emulator, although it was never made
    // active here.
    EXPECT_TRUE(emulator->Initialized());
}

TEST_F(FiscalWindowsTest, AnUnavailableHandlersConfigurationSaysSo)
{
    // Registered after the two standard handlers, so it becomes row 2, behind Novitus (0) and
    // DavIrizod (1).
    registry.RegisterHandler(std::make_unique<TUnavailableHandler>(registry));
    TFiscalDeviceSelectWindow window(registry);
    QString message;
    GuiTest::AnswerModals({[&](QWidget&) {
        Child<QComboBox>(window, "CBDevices").setCurrentIndex(2);
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        Click(window, "BSettings");
        Click(window, "BCancel");
    }});
    // The result does not matter here: the window is closed with Cancel, and the test is about the
    // message shown before that.
    window.Execute();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QString::fromUtf8("Sterownik urządzenia fiskalnego Brak jest niedostępny."));
}

TEST_F(FiscalWindowsTest, EmulatorSetupShowsAndSavesItsValuesAndProgramsTheHeader)
{
    // The first three values are the header, the footer switch and the footer text; the test
    // follows each of them through the window to the final comparison.
    emulator->SetSettings({"Sklep", true, "Dziękujemy", false});
    TEmulatorSetupWindow window(*emulator);
    QString notice;
    QString prompt;
    bool footerEnabledAfterUntick = true;
    GuiTest::AnswerModals({[&](QWidget&) {
        EXPECT_EQ(Child<QTabWidget>(window, "PageControl").currentIndex(), 0);
        EXPECT_EQ(Child<QLabel>(window, "LLibraryVersion").text(), QStringLiteral("Wersja biblioteki: 1.1.0.20075"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("DavIrizodDeviceSetupWnd")));
        Child<QTabWidget>(window, "PageControl").setCurrentIndex(1);
        EXPECT_EQ(Child<QPlainTextEdit>(window, "MHeader").toPlainText(), QStringLiteral("Sklep"));
        // The two line breaks at the end are there to be trimmed: neither the programmed header
        // nor the saved one may contain them.
        Child<QPlainTextEdit>(window, "MHeader").setPlainText(QString::fromUtf8("Sklep „Pod Lipą”\n\n"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("DavIrizodDeviceSetupWnd_Printing")));

        // Declining the prompt changes nothing; accepting programs the typed header.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
        Click(window, "BProgramHeader");
        EXPECT_EQ(emulator->ProgrammableHeader(), "");
        // Accepting opens two boxes one after the other, the prompt and then the success notice,
        // so two answers are queued in that order for one click.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Yes, prompt), GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
        Click(window, "BProgramHeader");

        // Unticking must disable the footer field without emptying it: the saved settings below
        // have the switch off and still hold "Dziękujemy".
        Child<QCheckBox>(window, "CBPrintFooter").setChecked(false);
        footerEnabledAfterUntick = Child<QPlainTextEdit>(window, "MFooter").isEnabled();
        Click(window, "BOK");
    }});
    ASSERT_TRUE(window.Execute());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(prompt.startsWith(QString::fromUtf8("Nastąpi zaprogramowanie nagłówka")));
    EXPECT_EQ(notice, QString::fromUtf8("Nagłówek został zaprogramowany pomyślnie."));
    EXPECT_EQ(emulator->ProgrammableHeader(), "Sklep „Pod Lipą”");
    // Programming needs a connection, and none may be left open once the window is done.
    EXPECT_FALSE(emulator->GetConnected());
    EXPECT_FALSE(footerEnabledAfterUntick);
    EXPECT_EQ(emulator->Settings(), (Companysettings::TFiscalHandlerSettings{"Sklep „Pod Lipą”", false, "Dziękujemy", false}));
}

} // namespace
