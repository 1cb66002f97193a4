// A dialog closed by its OK gives the focus back to the control that opened it, in the window that
// opened it, so that the user's next keys go on there: the payments window, the purchaser's and the
// products' picks closed by Enter, and the invoice window's question before it discards what was
// typed, answered No by Enter; driven by keys over a real kvserver.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace FocusAfterDialog {
namespace {

using namespace WindowsOverKvserver;

// Space on the menu button, then Down to the named entry and Enter.
void ChooseFromMenu(QWidget& button, const char* entry)
{
    ASSERT_TRUE(GuiTest::TabTo(button));
    KeySteps::Press(Qt::Key_Space);
    ASSERT_TRUE(
        QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (int step = 0; step < 10 && (menu->activeAction() == nullptr ||
                                     menu->activeAction()->objectName() != QLatin1String(entry));
         ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_NE(menu->activeAction(), nullptr);
    ASSERT_EQ(menu->activeAction()->objectName(), QLatin1String(entry));
    QTest::keyClick(menu, Qt::Key_Return);
}

const QString Customer = QStringLiteral("Zakład „Źrebię” s.c.");

// The focus on the control or inside it, in the window: the next keys go on there.
testing::AssertionResult FocusIsIn(QWidget& control, QWidget& window)
{
    if (!QTest::qWaitFor([&control] {
            QWidget* focus = QApplication::focusWidget();
            return focus == &control || control.isAncestorOf(focus);
        }))
        return testing::AssertionFailure()
               << "the focus is on " << GuiTest::WidgetPath(QApplication::focusWidget()).toStdString();
    if (QApplication::activeWindow() != &window)
        return testing::AssertionFailure() << "another window is active";
    return testing::AssertionSuccess();
}

class FocusAfterDialogOverKvserver : public TWindowsOverKvserver
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWindowsOverKvserver::SetUp());
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue(Customer.toStdString());
        customer.Prop<"relation">().SetValue(1u);
        ASSERT_GT(seed.Save(customer, {.dictionaryParam = 0}), 0u);
        Gxdataspace::TProduct product;
        ClientTest::PriceByNet(product, "Klej montażowy", 23.0, Velmocommons::Currency::FromDouble(15));
        ASSERT_GT(seed.Save(product, {.dictionaryParam = 1}), 0u);
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }

    // A new VAT invoice worked by keys, then closed discarding what was typed.
    void InNewInvoice(const std::function<void(QWidget& invoice)>& work)
    {
        bool worked = false;
        GuiTest::AnswerModals({[&](QWidget& invoice) {
            const GuiTest::TClosedAtEnd closer(invoice);
            ASSERT_TRUE(GuiTest::ActivateWindow(invoice));
            work(invoice);
            worked = true;
        }});
        mainWindow->Action("ANewVAT")->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(worked);
    }

    // The purchaser's pick opened by Space on its button and closed by Enter on its first row.
    static void PickPurchaser(QWidget& invoice)
    {
        auto& party = GuiTest::Child<Clientdictionaries::TCustomerFrame>(invoice, "PurchaserFrame");
        auto& button = GuiTest::Child<QToolButton>(party, "SBName");
        GuiTest::AnswerModals({[](QWidget& pickModal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
            auto* pick = pickModal.findChild<Clientdictionaries::TCustomersPickWnd*>();
            ASSERT_NE(pick, nullptr);
            ASSERT_TRUE(GuiTest::TabTo(pick->Frame().List()));
            KeySteps::Press(Qt::Key_Return);
        }});
        ASSERT_TRUE(GuiTest::TabTo(button));
        KeySteps::Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_EQ(GuiTest::Child<QLineEdit>(party, "EName").text(), Customer);
    }

    ConnectionTest::TSeedStore seed{connection};
};

TEST_F(FocusAfterDialogOverKvserver, ThePaymentsWindowClosedByEnterGivesTheFocusBackToItsButton)
{
    bool checked = false;
    GuiTest::AnswerModals({[&checked](QWidget& invoice) {
        // Closed however the checks end, so that the test goes on.
        const GuiTest::TClosedAtEnd closer(invoice);
        ASSERT_TRUE(GuiTest::ActivateWindow(invoice));
        auto& settlements = GuiTest::Child<QToolButton>(invoice, "BSettlements");
        GuiTest::AnswerModals({[](QWidget& payments) {
            ASSERT_TRUE(GuiTest::ActivateWindow(payments));
            ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QPushButton>(payments, "BOK")));
            KeySteps::Press(Qt::Key_Return);
        }});
        ASSERT_NO_FATAL_FAILURE(ChooseFromMenu(settlements, "popPayments"));
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        EXPECT_TRUE(QTest::qWaitFor([&settlements] { return QApplication::focusWidget() == &settlements; }))
            << "the focus is on " << GuiTest::WidgetPath(QApplication::focusWidget()).toStdString();
        EXPECT_EQ(QApplication::activeWindow(), &invoice);
        EXPECT_TRUE(settlements.hasFocus());
        // The next key goes on in the invoice window.
        KeySteps::Press(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        EXPECT_NE(next, &settlements);
        EXPECT_TRUE(next != nullptr && invoice.isAncestorOf(next)) << GuiTest::WidgetPath(next).toStdString();
        checked = true;
    }});
    mainWindow->Action("ANewVAT")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(checked);
}

TEST_F(FocusAfterDialogOverKvserver, ThePurchasersPickClosedByEnterGivesTheFocusBackToItsButton)
{
    InNewInvoice([](QWidget& invoice) {
        ASSERT_NO_FATAL_FAILURE(PickPurchaser(invoice));
        auto& party = GuiTest::Child<Clientdictionaries::TCustomerFrame>(invoice, "PurchaserFrame");
        EXPECT_TRUE(FocusIsIn(GuiTest::Child<QToolButton>(party, "SBName"), invoice));
    });
}

TEST_F(FocusAfterDialogOverKvserver, TheProductsPickClosedByEnterLeavesTheFocusInTheInvoiceWindow)
{
    InNewInvoice([](QWidget& invoice) {
        auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(invoice, "ProductsGridFrame");
        GuiTest::AnswerModals({[](QWidget& pickModal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
            auto* pick = pickModal.findChild<Clientdictionaries::TProductsPickWnd*>();
            ASSERT_NE(pick, nullptr);
            ASSERT_TRUE(GuiTest::TabTo(pick->Frame().List()));
            KeySteps::Press(Qt::Key_Return);
        }});
        ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QPushButton>(grid, "BAddFromList")));
        KeySteps::Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_EQ(grid.GetItemCount(), 1);
        // The grid takes the keys on from the added row, as the button would have.
        EXPECT_TRUE(FocusIsIn(grid, invoice));
    });
}

TEST_F(FocusAfterDialogOverKvserver, TheQuestionBeforeDiscardingAnsweredNoGivesTheFocusBackToTheControl)
{
    InNewInvoice([](QWidget& invoice) {
        auto& party = GuiTest::Child<Clientdictionaries::TCustomerFrame>(invoice, "PurchaserFrame");
        auto& name = GuiTest::Child<QLineEdit>(party, "EName");
        ASSERT_TRUE(GuiTest::TabTo(name));
        GuiTest::TypeText(&name, QStringLiteral("Nowy nabywca"));
        bool asked = false;
        GuiTest::AnswerModals({[&asked](QWidget& box) {
            ASSERT_TRUE(GuiTest::ActivateWindow(box));
            asked = qobject_cast<QMessageBox*>(&box) != nullptr;
            // No is the default: Enter keeps what was typed.
            KeySteps::Press(Qt::Key_Return);
        }});
        KeySteps::Press(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        EXPECT_TRUE(asked);
        ASSERT_TRUE(invoice.isVisible());
        EXPECT_TRUE(FocusIsIn(name, invoice));
    });
}

} // namespace
} // namespace FocusAfterDialog
