// The setup dialog of each fiscal printer the program offers, opened as the fiscal device settings
// open it (the handler's setup), page by page as Ctrl+Tab turns them: no letter twice in the
// dialog, every button with a letter where one is free, and the commands every window shares
// (Anuluj) with their own letters whatever the page shows. No shell is loaded: the dialogs show
// their Polish texts, and rank their commands as with the shells.

#include "client/fiscal/devices/FiscalHandlers.h"
#include "client/fiscal/emulator/FiscalEmulator.h"
#include "client/fiscal/novitus/NovitusHandler.h"
#include "client/fiscal/windows/EmulatorSetupWindow.h"
#include "client/fiscal/windows/NovitusSetupWindow.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/files/TestFiles.h"

#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientfiscal;

// The dialog's letters on each of its pages, then Esc.
void ExpectLettersOnEveryPage(QWidget& setup)
{
    ASSERT_TRUE(GuiTest::ActivateWindow(setup));
    auto* pages = setup.findChild<QTabWidget*>();
    const int count = pages != nullptr ? pages->count() : 1;
    for (int page = 0; page < count; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        if (page > 0) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : pages, Qt::Key_Tab, Qt::ControlModifier);
            ASSERT_EQ(pages->currentIndex(), page);
        }
        GuiTest::ExpectNoSharedMnemonic(setup);
        GuiTest::ExpectButtonLetters(setup, setup);
    }
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &setup, Qt::Key_Escape);
    if (setup.isVisible()) {
        ADD_FAILURE() << "Esc leaves the setup open";
        static_cast<QDialog&>(setup).reject();
    }
}

TEST(FiscalSetupLetters, EverySetupPageGivesEachLetterOnceAndTheCommonCommandsTheirOwn)
{
    Companysettings::TFiscalDevice registry;
    RegisterFiscalHandlers(registry, TestSupport::FreshTestFolder("fiscalsetupletters"));
    auto* novitus = dynamic_cast<TNovitusHandler*>(registry.FindHandlerByName(TNovitusHandler::HandlerName));
    auto* emulator = dynamic_cast<TFiscalEmulator*>(registry.FindHandlerByName(TFiscalEmulator::HandlerName));
    ASSERT_NE(novitus, nullptr);
    ASSERT_NE(emulator, nullptr);
    InstallNovitusSetupWindow(*novitus, nullptr);
    InstallEmulatorSetupWindow(*emulator, nullptr);
    for (TFiscalHandler* handler : {static_cast<TFiscalHandler*>(novitus), static_cast<TFiscalHandler*>(emulator)}) {
        SCOPED_TRACE(handler->Name());
        GuiTest::AnswerModals({[](QWidget& setup) { ExpectLettersOnEveryPage(setup); }});
        handler->ExecuteSetup();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }
}

} // namespace
