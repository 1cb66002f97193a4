// A new VAT invoice's items grid worked by keys over a real kvserver, the window opened by its main
// window command: Return that ends a cell's edit leaves the focus in the grid, so that the next
// keys (Alt+Z among them) act; a window's letter pressed while a cell is in edit ends the edit,
// keeping the typed value, and acts: Save's stores the typed quantity, a label's focuses its field.
// Each also while Qt names no window active and the window alone takes the keys, as a window
// manager may leave a window it gave the keyboard: the keys then go to the window's own focus.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace GridKeys {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;

const QString Customer = QStringLiteral("Pracownia „Łuk” sp.j.");
const QString Product = QStringLiteral("Śruba M8 ocynkowana");

#define TAB_TO(target) ASSERT_TRUE(GuiTest::TabTo(target))

// Where the keys go once the quantity is typed: to Qt's focus widget of its active window, or to
// the window alone while Qt names no window active (the window's own focus widget takes them).
enum class TKeys { ActiveWindow, WindowOnly };

// Qt forgets its active window while the window keeps the keyboard.
void LeaveOnlyTheWindowTheKeys(QWidget& window)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QT_WARNING_POP
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    ASSERT_EQ(QGuiApplication::focusWindow(), window.windowHandle());
}

void PressKey(TKeys keys, QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (keys == TKeys::ActiveWindow)
        Press(key, modifiers);
    else
        QTest::keyClick(window.windowHandle(), key, modifiers);
}

// The widget the window's next keys go to.
QWidget* KeysTarget(TKeys keys, QWidget& window)
{
    return keys == TKeys::ActiveWindow ? QApplication::focusWidget() : window.focusWidget();
}

// Alt with the letter of the text.
void PressLetterOf(const QString& text, TKeys keys, QWidget& window)
{
    const QChar letter = GuiTest::MnemonicOf(text);
    ASSERT_FALSE(letter.isNull()) << text.toStdString() << " has no letter";
    ASSERT_TRUE(letter.unicode() >= 'a' && letter.unicode() <= 'z') << text.toStdString();
    PressKey(keys, window, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
}

// How the edit of the quantity cell ends before the window's Save letter.
enum class TEnd { Return, SaveLetter };

class GridKeysOverKvserver : public TWindowsOverKvserver
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWindowsOverKvserver::SetUp());
        Companysettings::TMySettings& settings = startup->Settings();
        settings.SeqNoMode = 2;
        ClientTest::UseTestSeller(settings);
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue(Customer.toStdString());
        customer.Prop<"address">().SetValue("ul. Żwirki 3, 90-001 Łódź");
        customer.Prop<"nip">().SetValue("7251801126");
        customer.Prop<"relation">().SetValue(1u);
        ASSERT_GT(seed.Save(customer, {.dictionaryParam = 0}), 0u);
        Gxdataspace::TProduct product;
        ClientTest::PriceByNet(product, Product.toStdString(), 23.0, Velmocommons::Currency::FromDouble(2));
        ASSERT_GT(seed.Save(product, {.dictionaryParam = 1}), 0u);
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }

    // The purchaser picked, the product added from the dictionary, the grid's quantity cell
    // reached by the arrows and its edit begun by typing quantity.
    static void TypeQuantity(QWidget& window, Clientdocuments::TProductsGridFrame& grid,
                             const QString& quantity)
    {
        ASSERT_NO_FATAL_FAILURE(KeySteps::PickPurchaser(window, Customer));
        GuiTest::AnswerModals({[](QWidget& pickModal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
            auto* pick = pickModal.findChild<Clientdictionaries::TProductsPickWnd*>();
            ASSERT_NE(pick, nullptr);
            TAB_TO(pick->Frame().List());
            Press(Qt::Key_Return);
        }});
        TAB_TO(GuiTest::Child<QPushButton>(grid, "BAddFromList"));
        Press(Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_EQ(grid.GetItemCount(), 1);
        Listcontrols::TSmartListView& list = grid.ListView();
        TAB_TO(list);
        const int column = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
        for (int step = 0; step < 30 && list.Items().SelectedCell().column != column; ++step)
            Press(list.Items().SelectedCell().column < column ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(list.Items().SelectedCell(), (Listcontrols::TSmartListCellPos{0, column}));
        GuiTest::TypeText(QApplication::focusWidget(), quantity);
        ASSERT_TRUE(list.Editing());
    }

    // The invoice typed by keys, its quantity's edit ended as told, saved by Alt+Z; its id.
    std::uint32_t SaveTypedQuantity(TEnd end, TKeys keys, const QString& quantity)
    {
        std::uint32_t id = 0;
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            auto& window = dynamic_cast<Velmocommons::TObjectBaseWnd&>(modal);
            auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(modal, "ProductsGridFrame");
            const GuiTest::TClosedAtEnd closer(modal);
            ASSERT_NO_FATAL_FAILURE(TypeQuantity(modal, grid, quantity));
            if (keys == TKeys::WindowOnly) {
                ASSERT_NO_FATAL_FAILURE(LeaveOnlyTheWindowTheKeys(modal));
            }
            if (end == TEnd::Return) {
                ASSERT_NO_FATAL_FAILURE(PressKey(keys, modal, Qt::Key_Return));
                EXPECT_FALSE(grid.ListView().Editing());
                QWidget* focus = KeysTarget(keys, modal);
                ASSERT_TRUE(focus != nullptr && modal.isAncestorOf(focus))
                    << "Return leaves the focus on " << GuiTest::WidgetPath(focus).toStdString();
                EXPECT_TRUE(focus == &grid.ListView() || grid.ListView().isAncestorOf(focus))
                    << GuiTest::WidgetPath(focus).toStdString();
            }
            ASSERT_NO_FATAL_FAILURE(
                PressLetterOf(GuiTest::Child<QPushButton>(modal, "BSave").text(), keys, modal));
            EXPECT_TRUE(QTest::qWaitFor([&modal] { return !modal.isVisible(); })) << "Alt+Z saved nothing";
            id = window.Object() != nullptr ? window.Object()->GetId() : 0;
        }});
        mainWindow->Action("ANewVAT")->trigger();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return id;
    }

    double StoredQuantity(std::uint32_t id)
    {
        Gxdataspace::TRegularInvoice stored;
        stored.SetId(id);
        seed.Load(stored);
        if (stored.GetRecords()->GetItemCount() != 1)
            return -1;
        return stored.GetRecords()->GetRecord(0)->GetQuantity();
    }

    // A label's letter pressed in the quantity's edit, the keys going as told.
    void CheckLabelLetter(TKeys keys);

    ConnectionTest::TSeedStore seed{connection};
};

TEST_F(GridKeysOverKvserver, TheQuantityTypedInACellIsStoredByAltZAfterReturnOrDuringTheEdit)
{
    const struct
    {
        TEnd end;
        TKeys keys;
        const char* name;
        QString quantity;
        double stored;
    } cases[] = {
        {TEnd::Return, TKeys::ActiveWindow, "Return, then Alt+Z", QStringLiteral("3"), 3.0},
        {TEnd::SaveLetter, TKeys::ActiveWindow, "Alt+Z in the edit", QStringLiteral("7"), 7.0},
        {TEnd::Return, TKeys::WindowOnly, "Return, then Alt+Z, no window active", QStringLiteral("4"), 4.0},
        {TEnd::SaveLetter, TKeys::WindowOnly, "Alt+Z in the edit, no window active", QStringLiteral("6"), 6.0}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::uint32_t id = SaveTypedQuantity(entry.end, entry.keys, entry.quantity);
        ASSERT_GT(id, 0u) << "nothing stored";
        EXPECT_DOUBLE_EQ(StoredQuantity(id), entry.stored);
    }
}

TEST_F(GridKeysOverKvserver, ALabelsLetterInACellsEditKeepsTheTypedValueAndFocusesTheLabelsField)
{
    for (const TKeys keys : {TKeys::ActiveWindow, TKeys::WindowOnly}) {
        SCOPED_TRACE(keys == TKeys::ActiveWindow ? "the window active" : "no window active");
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
        ASSERT_NO_FATAL_FAILURE(CheckLabelLetter(keys));
    }
}

void GridKeysOverKvserver::CheckLabelLetter(TKeys keys)
{
    bool checked = false;
    GuiTest::AnswerModals({[&checked, keys](QWidget& modal) {
        const GuiTest::TClosedAtEnd closer(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& grid = GuiTest::Child<Clientdocuments::TProductsGridFrame>(modal, "ProductsGridFrame");
        ASSERT_NO_FATAL_FAILURE(TypeQuantity(modal, grid, QStringLiteral("5")));
        // A lettered label outside the grid whose field takes the focus.
        QLabel* label = nullptr;
        for (QLabel* each : modal.findChildren<QLabel*>()) {
            if (each->isVisible() && each->buddy() != nullptr && each->buddy()->isVisible() &&
                each->buddy()->isEnabled() && !GuiTest::MnemonicOf(each->text()).isNull() &&
                !grid.isAncestorOf(each->buddy()))
                label = each;
        }
        ASSERT_NE(label, nullptr) << "no lettered label shown";
        QWidget* field =
            label->buddy()->focusProxy() != nullptr ? label->buddy()->focusProxy() : label->buddy();
        if (keys == TKeys::WindowOnly) {
            ASSERT_NO_FATAL_FAILURE(LeaveOnlyTheWindowTheKeys(modal));
        }
        ASSERT_NO_FATAL_FAILURE(PressLetterOf(label->text(), keys, modal));
        Listcontrols::TSmartListView& list = grid.ListView();
        EXPECT_FALSE(list.Editing()) << "the edit goes on";
        EXPECT_EQ(KeysTarget(keys, modal), field)
            << label->text().toStdString() << ": the focus is on "
            << GuiTest::WidgetPath(KeysTarget(keys, modal)).toStdString();
        const int column = grid.Rules().Columns().IndexOf(Clientdocuments::TGridColumn::Quantity);
        EXPECT_EQ(list.Items().GetItems(0).GetValues(column).toString(), QStringLiteral("5"));
        checked = true;
    }});
    mainWindow->Action("ANewVAT")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace GridKeys
