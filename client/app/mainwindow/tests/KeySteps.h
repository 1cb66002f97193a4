#pragma once

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/TabWalk.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

// The steps the key-driven tests of the main window share: keys on whatever has the focus, and the
// purchaser of a document picked from the dictionary by keys.
namespace KeySteps {

// A key pressed on whatever has the focus (the active window when nothing has).
inline void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "nothing to take the key";
    QTest::keyClick(target, key, modifiers);
}

// A field emptied by Ctrl+A and typed anew.
inline void Retype(const QString& text)
{
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_A, Qt::ControlModifier));
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "nothing to type into";
    GuiTest::TypeText(QApplication::focusWidget(), text);
}

// Tab to the named party frame's pick button, Space, and Enter on the pick's first customer; the
// frame then names the customer.
inline void PickParty(QWidget& window, const char* frameName, const QString& customer)
{
    auto& party = GuiTest::Child<Clientdictionaries::TCustomerFrame>(window, frameName);
    GuiTest::AnswerModals({[](QWidget& pickModal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
        auto* pick = pickModal.findChild<Clientdictionaries::TCustomersPickWnd*>();
        ASSERT_NE(pick, nullptr);
        ASSERT_TRUE(GuiTest::TabTo(pick->Frame().List()));
        Press(Qt::Key_Return);
    }});
    ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QToolButton>(party, "SBName")));
    Press(Qt::Key_Space);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    ASSERT_EQ(GuiTest::Child<QLineEdit>(party, "EName").text(), customer);
}

inline void PickPurchaser(QWidget& window, const QString& customer)
{
    PickParty(window, "PurchaserFrame", customer);
}

} // namespace KeySteps
