// The purchaser of a new VAT invoice picked by keys over a real kvserver, the pick opened from the
// invoice window's button as a user opens it: with a row selected, Enter picks that row from the
// list, the name filter and the kind combo alike (the combo keeps its kind), and so does Alt with
// Wybierz's letter, one no other text of the pick shows. With no row selected, Enter in the filter
// picks nothing and the pick stays open.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace PickByKeys {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;

const QString First = QStringLiteral("Apteka „Pod Orłem” s.c.");
const QString Second = QStringLiteral("Browar Żywiec Zdrój sp. z o.o.");

// Where Enter (or Alt with Wybierz's letter) is pressed, the second row selected first or none.
enum class TFrom { List, NameFilter, KindCombo, PickLetter, NameFilterWithNoRow };

class PickByKeysOverKvserver : public TWindowsOverKvserver
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWindowsOverKvserver::SetUp());
        for (const QString& name : {First, Second}) {
            Gxdataspace::TCustomer customer;
            customer.Prop<"name">().SetValue(name.toStdString());
            // A purchaser.
            customer.Prop<"relation">().SetValue(1u);
            ASSERT_GT(seed.Save(customer, {.dictionaryParam = 0}), 0u);
        }
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }

    // The pick driven from where, then left as it closes; the purchaser the invoice then names.
    QString PickFrom(TFrom from)
    {
        QString named;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& party = GuiTest::Child<Clientdictionaries::TCustomerFrame>(modal, "PurchaserFrame");
            GuiTest::AnswerModals({[from](QWidget& pickModal) { DrivePick(pickModal, from); }});
            EXPECT_TRUE(GuiTest::TabTo(GuiTest::Child<QToolButton>(party, "SBName")));
            Press(Qt::Key_Space);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            named = GuiTest::Child<QLineEdit>(party, "EName").text();
            // A picked purchaser is typed input, which the window asks before it lets go.
            if (!named.isEmpty())
                GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            if (auto* dialog = qobject_cast<QDialog*>(&modal))
                dialog->reject();
        }});
        mainWindow->Action("ANewVAT")->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return named;
    }

    // Drives the pick; one that a failed step left open is closed.
    static void DrivePick(QWidget& pickModal, TFrom from)
    {
        Drive(pickModal, from);
        if (auto* dialog = qobject_cast<QDialog*>(&pickModal); dialog != nullptr && dialog->isVisible())
            dialog->reject();
    }

    static void Drive(QWidget& pickModal, TFrom from)
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
        auto* pick = pickModal.findChild<Clientdictionaries::TCustomersPickWnd*>();
        ASSERT_NE(pick, nullptr);
        QWidget* filter = QApplication::focusWidget();
        ASSERT_TRUE(filter != nullptr && qobject_cast<QLineEdit*>(filter) != nullptr)
            << "the name filter has the focus";
        QTableView& list = pick->Frame().List();
        ASSERT_EQ(list.model()->rowCount(), 2);
        const QPushButton& choose = GuiTest::Child<QPushButton>(*pick, "BPick");
        GuiTest::ExpectNoSharedMnemonic(pickModal);
        if (from == TFrom::NameFilterWithNoRow) {
            ASSERT_EQ(pick->Frame().GetSelectedCount(), 0);
            Press(Qt::Key_Return);
            EXPECT_TRUE(pickModal.isVisible()) << "Enter with no row selected picked";
            return;
        }
        // Down from the filter selects the first row, Down again the second.
        Press(Qt::Key_Down);
        ASSERT_TRUE(list.hasFocus());
        Press(Qt::Key_Down);
        ASSERT_EQ(list.currentIndex().row(), 1);
        ASSERT_EQ(pick->Frame().GetSelectedCount(), 1);
        QComboBox& kinds = GuiTest::Child<QComboBox>(*pick, "CBDictionary");
        const int kind = kinds.currentIndex();
        switch (from) {
        case TFrom::List:
            Press(Qt::Key_Return);
            break;
        case TFrom::NameFilter:
            ASSERT_TRUE(GuiTest::TabTo(*filter));
            Press(Qt::Key_Return);
            break;
        case TFrom::KindCombo:
            ASSERT_TRUE(GuiTest::TabTo(kinds));
            Press(Qt::Key_Return);
            EXPECT_EQ(kinds.currentIndex(), kind);
            break;
        case TFrom::PickLetter: {
            const QChar letter = GuiTest::MnemonicOf(choose.text());
            ASSERT_FALSE(letter.isNull()) << choose.text().toStdString() << " has no letter";
            Press(static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
            break;
        }
        case TFrom::NameFilterWithNoRow:
            break;
        }
        // A letter presses its button a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&pickModal] { return !pickModal.isVisible(); })) << "nothing picked";
    }

    ConnectionTest::TSeedStore seed{connection};
};

TEST_F(PickByKeysOverKvserver, EnterOnASelectedRowPicksItFromTheListTheFilterAndTheKindCombo)
{
    const struct
    {
        TFrom from;
        const char* name;
        QString picked;
    } cases[] = {{TFrom::List, "the list", Second},
                 {TFrom::NameFilter, "the name filter", Second},
                 {TFrom::KindCombo, "the kind combo", Second},
                 {TFrom::PickLetter, "Wybierz's letter", Second},
                 {TFrom::NameFilterWithNoRow, "the name filter, no row selected", QString()}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(PickFrom(entry.from), entry.picked);
    }
}

} // namespace
} // namespace PickByKeys
