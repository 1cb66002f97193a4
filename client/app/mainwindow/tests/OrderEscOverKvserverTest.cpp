// A new order opened by the main window's command over a real kvserver, left by keys: Esc with
// nothing typed closes it at once; after typing, Esc asks first, "Nie" keeps the window with what was
// typed and "Tak" closes it; the letter of "Anuluj" asks the same; Esc on the items grid's rows stays
// with them. The server stores no order on any of these ways out.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace OrderEsc {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;

// Answers the question before typed work is discarded by the letter of the wanted button; any other
// window fails the step and is closed.
GuiTest::TModalAction AnswerDiscardByLetter(QMessageBox::StandardButton wanted, bool& asked)
{
    return [wanted, &asked](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        const QString question =
            QString::fromStdString(Velmocommons::GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"));
        QAbstractButton* button = box == nullptr ? nullptr : box->button(wanted);
        if (button == nullptr || box->text() != question || !GuiTest::ActivateWindow(modal)) {
            modal.close();
            FAIL() << "not the question before typed work is discarded: " << modal.metaObject()->className();
        }
        asked = true;
        const QChar letter = GuiTest::MnemonicOf(button->text());
        if (letter.isNull()) {
            modal.close();
            FAIL() << button->text().toStdString() << " has no letter";
        }
        QTest::keyClick(&modal, letter.toLatin1(), Qt::AltModifier);
    };
}

class OrderEscOverKvserver : public TWindowsOverKvserver
{
protected:
    // Opens a new order by the main window's command and works it by the step.
    void OpenNewOrder(const std::function<void(QDialog&)>& step)
    {
        bool opened = false;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto* window = dynamic_cast<Clientwarehouse::TOrderWnd*>(&modal);
            if (window == nullptr) {
                modal.close();
                FAIL() << "not the order window: " << modal.metaObject()->className();
            }
            opened = true;
            step(*window);
            if (window->isVisible()) {
                ADD_FAILURE() << "the order stayed open";
                // What the step meant to answer must not answer the close's question.
                GuiTest::ForgetUnansweredModals();
                GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
                window->reject();
            }
        }});
        mainWindow->Action("ANewOrder")->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // Nothing left over for the next opening's windows.
        GuiTest::ForgetUnansweredModals();
        EXPECT_TRUE(opened) << "no order window opened";
    }

    // An order stored beside the window; the next one stored takes the very next id unless the
    // window stored one meanwhile.
    std::uint32_t StoreProbe(const char* number)
    {
        Gxdataspace::TOrder order;
        order.Header<"serial_no">().SetValue(number);
        order.Header<"date_of_issue">().SetValue(std::floor(Velmocommons::Now()));
        order.GetOrderData()->Prop<"status">().SetValue(8u);
        return seed.Save(order);
    }

    // The agreement reached by Tab and typed into.
    static void TypeAgreement(QDialog& window)
    {
        auto& agreement = GuiTest::Child<QLineEdit>(window, "EAgreement");
        ASSERT_TRUE(GuiTest::TabTo(agreement));
        GuiTest::TypeText(&agreement, QStringLiteral("UM/12/2026 Łódź"));
        ASSERT_EQ(agreement.text(), QStringLiteral("UM/12/2026 Łódź"));
    }

    ConnectionTest::TSeedStore seed{connection};
};

TEST_F(OrderEscOverKvserver, EscClosesANewOrderAskingFirstOnceTypedAndNothingIsStored)
{
    const std::uint32_t before = StoreProbe("ZAM/1/2026");
    ASSERT_GT(before, 0u);

    OpenNewOrder([](QDialog& window) {
        Press(Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << "nothing typed: closed at once";
        EXPECT_EQ(window.result(), QDialog::Rejected);
    });

    OpenNewOrder([](QDialog& window) {
        ASSERT_NO_FATAL_FAILURE(TypeAgreement(window));
        bool asked = false;
        GuiTest::AnswerModals({AnswerDiscardByLetter(QMessageBox::No, asked)});
        Press(Qt::Key_Escape);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(asked);
        ASSERT_TRUE(window.isVisible()) << "Nie keeps the window";
        EXPECT_EQ(GuiTest::Child<QLineEdit>(window, "EAgreement").text(), QStringLiteral("UM/12/2026 Łódź"));

        // Esc on the items grid's rows stays with them.
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        auto& pages = GuiTest::Child<QTabWidget>(window, "PageControl");
        pages.setCurrentWidget(&GuiTest::Child<QWidget>(window, "TSProducts"));
        auto& rows = GuiTest::Child<QWidget>(GuiTest::Child<QWidget>(window, "ProductsGridFrame"), "ListView");
        ASSERT_TRUE(GuiTest::TabTo(rows));
        Press(Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible()) << "Esc on the grid closed the order";

        pages.setCurrentWidget(&GuiTest::Child<QWidget>(window, "TSOrder"));
        ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QLineEdit>(window, "EAgreement")));
        asked = false;
        GuiTest::AnswerModals({AnswerDiscardByLetter(QMessageBox::Yes, asked)});
        Press(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); })) << "Tak closes the window";
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(asked);
        EXPECT_EQ(window.result(), QDialog::Rejected);
    });

    OpenNewOrder([](QDialog& window) {
        ASSERT_NO_FATAL_FAILURE(TypeAgreement(window));
        auto& cancel = GuiTest::Child<QPushButton>(window, "BCancel");
        const QChar letter = GuiTest::MnemonicOf(cancel.text());
        ASSERT_FALSE(letter.isNull()) << cancel.text().toStdString() << " has no letter";
        bool asked = false;
        GuiTest::AnswerModals({AnswerDiscardByLetter(QMessageBox::Yes, asked)});
        QTest::keyClick(QApplication::focusWidget(), letter.toLatin1(), Qt::AltModifier);
        // A letter clicks its button after a moment.
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }))
            << "Alt+" << letter.toLatin1() << " leaves the window open";
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(asked);
    });

    EXPECT_EQ(StoreProbe("ZAM/2/2026"), before + 1) << "the order window stored an order";
}

} // namespace
} // namespace OrderEsc
