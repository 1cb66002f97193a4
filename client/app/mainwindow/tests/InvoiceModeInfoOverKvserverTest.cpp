// The calculation method's hint button over a real kvserver, in the advanced settings of every
// document window with a method (a VAT invoice, a VAT RR invoice, an order, a goods dispatched
// note), the window opened by the main window's command for a new document: Space on the button
// opens the information window on the three methods, and Esc closes it back to the advanced
// settings.
#include "client/app/mainwindow/MainWindow.h"
#include "client/app/mainwindow/tests/MainWindowOverKvserver.h"
#include "client/documents/invoicemode/InvoiceModeInfoWnd.h"
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct TAdvancedCase
{
    const char* command;
    // Opens the document window's advanced settings as its button does.
    std::function<void(QWidget& window)> openAdvanced;
};

void ClickButton(QWidget& window, const char* name)
{
    QTest::mouseClick(&GuiTest::Child<QPushButton>(window, name), Qt::LeftButton);
}

class InvoiceModeInfo : public MainWindowOverKvserver::TMainWindowOverKvserver
{
};

TEST_F(InvoiceModeInfo, TheHintButtonOfEveryAdvancedWindowOpensTheInformation)
{
    const TAdvancedCase cases[] = {
        {"ANewVAT", [](QWidget& window) { GuiTest::Child<QAction>(window, "popSettings").trigger(); }},
        {"ANewVATRR", [](QWidget& window) { ClickButton(window, "BAdvanced"); }},
        {"ANewOrder", [](QWidget& window) { ClickButton(window, "BAdvanced"); }},
        {"ANewGDN", [](QWidget& window) { ClickButton(window, "BAdvanced"); }},
    };
    for (const TAdvancedCase& c : cases) {
        SCOPED_TRACE(c.command);
        QString advancedName;
        QString infoCaption;
        bool infoShown = false;
        const GuiTest::TModalAction advanced = [&](QWidget& modal) {
            advancedName = modal.objectName();
            auto& frame = GuiTest::Child<Clientdocuments::TInvoiceModeFrame>(modal, "InvoiceModeFrame");
            auto& hint = GuiTest::Child<QToolButton>(frame, "SBHint");
            if (!hint.isVisible()) {
                ADD_FAILURE() << "the hint button is hidden";
                modal.close();
                return;
            }
            // Clicked once this answer has returned: the window it opens is the next answer's.
            QTimer::singleShot(0, &modal, [&modal, &hint] {
                hint.setFocus();
                QTest::keyClick(&hint, Qt::Key_Space);
                QTest::keyClick(&modal, Qt::Key_Escape);
            });
        };
        const GuiTest::TModalAction info = [&](QWidget& modal) {
            infoShown = dynamic_cast<Clientdocuments::TInvoiceModeInfoWnd*>(&modal) != nullptr;
            infoCaption = modal.windowTitle();
            QTest::keyClick(&modal, Qt::Key_Escape);
        };
        GuiTest::AnswerModals({[&](QWidget& modal) {
            GuiTest::AnswerModals({advanced, info});
            c.openAdvanced(modal);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            modal.close();
        }});
        QAction* command = mainWindow.Action(c.command);
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_FALSE(advancedName.isEmpty());
        EXPECT_TRUE(infoShown) << advancedName.toStdString();
        EXPECT_EQ(infoCaption, QStringLiteral("Metoda obliczeń na fakturach - informacja"));
    }
}

} // namespace
