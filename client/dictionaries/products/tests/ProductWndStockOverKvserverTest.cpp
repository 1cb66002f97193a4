// The product editor's stock tab against a real kvserver on 127.0.0.1: stock management is switched
// on (a new product is saved first) and off at once; Save stores the purchase price and minimum
// stocks with the product, refuses negative minimums and, keeping the input, a duplicate name; a
// stock item that cannot be opened for editing gives a clear error with nothing written and the
// window kept open, and a refused stock item update says what was stored. The save's follow-ups
// (the stock item's update and the product's release) go in one batch post.
#include "client/commons/connection/ServerConnection.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Errors.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/connection/SeedStore.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TProduct;
using Gxdataspace::TStockItem;

// The server's connection, but for the stock items' updates, which it refuses while told so as
// the server refuses a request: nothing of the post from there on runs.
class TRefusingStockUpdates : public Clientcommons::TServerConnection
{
public:
    // The target is held by reference and must outlive this object. The test that uses it passes
    // the fixture's connection, which lives longer than the local wrapper.
    explicit TRefusingStockUpdates(Clientcommons::TServerConnection& target) : FTarget(target) {}
    std::vector<std::string> Execute(const Datacore::TRequest& request) override
    {
        using ClientTest::TLoggedInKvServer;
        // Both fields have to match. The product's own update carries another object type and goes
        // through, so the save gets half way: product stored, stock item refused. The throw comes
        // before the forwarding call, so the server never sees the refused update.
        if (refuse && TLoggedInKvServer::Field(request, "action") == std::to_string(Protocol::ActionUpdateObject) &&
            TLoggedInKvServer::Field(request, "objecttype") == std::to_string(TStockItem::TypeId))
            throw Datacore::EDatabaseError(Protocol::ERROR_NO_PRIVILEGES, Refusal);
        return FTarget.Execute(request);
    }
    // Answered by the target, so a window over this wrapper sees the same user and host as one
    // over the real connection.
    std::optional<Clientcommons::TSessionUser> User() const override { return FTarget.User(); }
    std::string ServerHost() const override { return FTarget.ServerHost(); }

    static constexpr const char* Refusal = "Brak uprawnień do zapisania pozycji magazynowej.";
    // Refuses from the start. The test clears it between two Saves of one window, so the same
    // typed values meet first the refusal and then the success.
    bool refuse = true;

private:
    Clientcommons::TServerConnection& FTarget;
};

// Gives each test one stored product that has no stock item yet, and an editor that is not shown
// until Open is called.
class ProductWndStockOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base SetUp leaves just that function. The wrapping macro ends
        // this one too, so nothing is seeded without a working server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        TProduct product;
        product.Prop<"name">().SetValue("Młotek ślusarski");
        product.Prop<"unit_type">().SetValue("szt.");
        productId = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
    }
    // Takes the id of a stored product, or 0 for a new one. The same editor may be opened again
    // after it has closed. A failed ASSERT marks the test as failed but returns from Open alone.
    void Open(std::uint32_t id)
    {
        editor.FObjectId = id;
        editor.SetEditMode(1);
        editor.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    }
    // Gives 0 for a product without a stock item. The tests rely on this both ways: not 0 after
    // switching on, 0 again after switching off.
    std::uint32_t StockItemId(std::uint32_t id)
    {
        return Clientcommons::RequestStockItemId(server.connection, id);
    }
    // Switches stock management on and accepts its prompt and notice.
    void SwitchOn()
    {
        QString notice;
        // The answers must be set before the click, because the modal boxes run inside click() and
        // it returns only when they have closed. They are listed in the order the boxes come: the
        // question, then the notice.
        GuiTest::AnswerModals(
            {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
        GuiTest::Child<QPushButton>(editor, "BStockSwitch").click();
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(notice, QStringLiteral("Obsługa magazynowa tego towaru została włączona."));
    }
    // Selecting everything first makes the typed text replace the old one. Typing 5 into a field
    // that holds 0 gives 5, not 05 or 50.
    static void Retype(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        GuiTest::TypeText(edit, text);
    }

    std::uint32_t productId = 0;
    // Initialised from the base class's server, which is built before this member and destroyed
    // after it.
    TProductWnd editor{server.connection};
};

// Follows one stock item from the switch through typing and Save to the store. The stored values
// are read through the seed store, not through the editor, so they show what was really written.
TEST_F(ProductWndStockOverKvserver, SaveStoresTheStockItemWithTheProduct)
{
    Open(productId);
    // The stock tab is offered even though the product has no stock item yet, since the switch
    // that creates one is on it.
    EXPECT_TRUE(GuiTest::Child<QTabWidget>(editor, "PGC")
                    .isTabVisible(GuiTest::Child<QTabWidget>(editor, "PGC")
                                      .indexOf(&GuiTest::Child<QWidget>(editor, "TSStock"))));
    // isVisible() is false for a widget on a page that is not current. The page has to be brought
    // up first, or the check that the minimum's field is hidden would prove nothing.
    GuiTest::Child<QTabWidget>(editor, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSStock"));
    // Shown with its page, the switch has a letter.
    const QString stockSwitch = GuiTest::Child<QPushButton>(editor, "BStockSwitch").text();
    EXPECT_EQ(GuiTest::WithoutMnemonic(stockSwitch), QStringLiteral("Włącz obsługę magazynową..."));
    EXPECT_FALSE(GuiTest::MnemonicOf(stockSwitch).isNull()) << stockSwitch.toStdString();
    EXPECT_FALSE(GuiTest::Child<QLineEdit>(editor, "EMinInventory").isVisible());
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("ProductWndStockOff")));

    SwitchOn();
    // Asked before Save: the switch alone has already created the stock item. The id is needed
    // again below to load what Save wrote into it.
    const std::uint32_t stockItemId = StockItemId(productId);
    ASSERT_NE(stockItemId, 0U);
    EXPECT_EQ(GuiTest::Child<QPushButton>(editor, "BStockSwitch").text(),
              QStringLiteral("Wyłącz obsługę magazynową..."));
    EXPECT_TRUE(GuiTest::Child<QLineEdit>(editor, "EMinInventory").isVisible());
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "ECurrentState").text(), QStringLiteral("0"));

    // Three decimals on purpose, so that the price needs a finer resolution than whole hundredths.
    // The decimal separator is the Polish comma.
    Retype(&GuiTest::Child<QLineEdit>(editor, "EPurchasePrice"), QStringLiteral("12,125"));
    Retype(&GuiTest::Child<QLineEdit>(editor, "EMinInventory"), QStringLiteral("5"));
    Retype(&GuiTest::Child<QLineEdit>(editor, "EMinTotal"), QStringLiteral("2,5"));
    Retype(&GuiTest::Child<QLineEdit>(editor, "EMinAvailable"), QStringLiteral("1"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("ProductWndStock")));
    // The requests of each batch post, as action:type.
    std::vector<std::vector<std::string>> batches;
    // Set just before the click so that nothing sent earlier is recorded. Requests sent outside a
    // batch are passed over.
    server.connection.Client().SetOnBeforeRequest(
        [&](Network::TDatabaseClient& client, const Datacore::TRequest&, bool&) {
            if (!client.BatchMode())
                return;
            // One inner list for each batch post. Had the follow-ups gone in two posts, there
            // would be two lists and the comparison below would fail.
            batches.emplace_back();
            for (const Datacore::TRequest& request : client.BatchQueue())
                batches.back().push_back(ClientTest::TLoggedInKvServer::Field(request, "action") + ":" +
                                         ClientTest::TLoggedInKvServer::Field(request, "objecttype"));
        });
    editor.BSave->click();
    // The hook refers to the local list of batches, and the editor sends more requests when it is
    // opened again, so it is taken off as soon as the Save is done.
    server.connection.Client().SetOnBeforeRequest({});
    EXPECT_FALSE(editor.isVisible());
    // The save's follow-ups, the stock item stored and freed and the product freed, in one post.
    EXPECT_EQ(batches,
              (std::vector<std::vector<std::string>>{
                  {std::to_string(Protocol::ActionUpdateObject) + ":" + std::to_string(TStockItem::TypeId),
                   std::to_string(Protocol::ActionUnlockObjects) + ":" + std::to_string(TProduct::TypeId)}}));
    EXPECT_EQ(editor.result(), QDialog::Accepted);

    // Only the id is set; Load fills in the rest from the store.
    TStockItem stored;
    stored.SetId(stockItemId);
    ConnectionTest::Seed().Load(stored);
    // Scaled amounts count ten-thousandths: 12,125 becomes 121250. The resolution of 4 is stored
    // beside it, and the reopened tab therefore shows four decimals, 12,1250.
    EXPECT_EQ(stored.Prop<"purchase_price">().GetValue(), Velmocommons::Currency::FromScaled(121250));
    EXPECT_EQ(stored.Prop<"purchase_price_resolution">().GetValue(), 4u);
    EXPECT_EQ(stored.GetMinInventory()->Prop<"value">().GetValue(), 5);
    // 2.5 has an exact binary form, so comparing for equality holds here. A value such as 2.1
    // would need more care.
    EXPECT_EQ(stored.GetMinTotal()->Prop<"value">().GetValue(), 2.5);
    EXPECT_EQ(stored.GetMinAvailable()->Prop<"value">().GetValue(), 1);
    TProduct product;
    product.SetId(productId);
    EXPECT_FALSE(ConnectionTest::Seed().IsLocked(product))
        << "the product's lock is released after the stock item is stored";
    EXPECT_FALSE(ConnectionTest::Seed().IsLocked(stored));

    // Opened again, the tab shows what was stored.
    Open(productId);
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EPurchasePrice").text(), QStringLiteral("12,1250"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EMinTotal").text(), QStringLiteral("2,5"));
    // Nothing was typed since the window was reopened, so closing it is expected to ask nothing
    // and no answer is set up.
    editor.reject();
}

TEST_F(ProductWndStockOverKvserver, ANegativeMinimumIsRefusedOnTheStockTab)
{
    Open(productId);
    SwitchOn();
    Retype(&GuiTest::Child<QLineEdit>(editor, "EMinAvailable"), QStringLiteral("-1"));
    // Leaves the stock tab before Save, so that finding it current afterwards shows that the
    // refusal brought it back.
    GuiTest::Child<QTabWidget>(editor, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSProduct"));
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    editor.BSave->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Stany minimalne nie mogą mieć wartości ujemnych."));
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(GuiTest::Child<QTabWidget>(editor, "PGC").currentWidget(),
              &GuiTest::Child<QWidget>(editor, "TSStock"));
    // The focus is expected in this field although the negative value was typed into
    // EMinAvailable. focusWidget() gives the window's own focus child, whether or not the window
    // is the active one.
    EXPECT_EQ(editor.focusWidget(), &GuiTest::Child<QLineEdit>(editor, "EMinInventory"));
    // The refused -1 is still in its field, so closing has typed input to ask about.
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    editor.reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(editor.result(), QDialog::Accepted) << "stock management was switched: the caller refreshes";
}

TEST_F(ProductWndStockOverKvserver, ARefusedStockItemLoadWritesNothingAndKeepsTheWindow)
{
    Open(productId);
    SwitchOn();
    const std::uint32_t stockItemId = StockItemId(productId);
    ASSERT_NE(stockItemId, 0U);
    TStockItem removedElsewhere;
    removedElsewhere.SetId(stockItemId);
    // Deletes the stock item behind the open editor's back, so that the Save has nothing to open
    // for editing.
    ConnectionTest::Seed().Delete(removedElsewhere);

    GuiTest::Child<QTabWidget>(editor, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSProduct"));
    // A changed name gives the product something to save as well. That the store still holds the
    // old name below shows that the stock item is opened before the product is written.
    Retype(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Młotek stolarski"));
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    editor.BSave->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // Only the beginning is compared, so the rest of the message may vary.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Nie można otworzyć pozycji magazynowej tego towaru")))
        << message.toStdString();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(GuiTest::Child<QTabWidget>(editor, "PGC").currentWidget(),
              &GuiTest::Child<QWidget>(editor, "TSStock"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EName").text(), QStringLiteral("Młotek stolarski"));
    TProduct stored;
    stored.SetId(productId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Prop<"name">().GetValue(), "Młotek ślusarski");
    GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
    editor.reject();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(ProductWndStockOverKvserver, ARefusedDuplicateNameCanBeMendedAndSaved)
{
    TProduct other;
    other.Prop<"name">().SetValue("Kowadło");
    other.Prop<"unit_type">().SetValue("szt.");
    ConnectionTest::Seed().Save(other, {.dictionaryParam = 1});
    Open(productId);
    SwitchOn();
    // Differs from the other product's name only in the case of its first letter, so the refusal
    // also shows that names are compared without regard to case.
    Retype(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("kowadło"));
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    editor.BSave->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Baza danych zawiera już inny towar o tej samej nazwie."));
    // An ASSERT, because everything after it types into the window and needs it open.
    ASSERT_TRUE(editor.isVisible());

    GuiTest::Child<QTabWidget>(editor, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSStock"));
    // Typed between the refused Save and the good one, so the 7 found at the end shows that a
    // refusal does not cut the stock item off from the next Save.
    Retype(&GuiTest::Child<QLineEdit>(editor, "EMinInventory"), QStringLiteral("7"));
    GuiTest::Child<QTabWidget>(editor, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSProduct"));
    Retype(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Kowadło kowalskie"));
    // No answers are set up: the mended Save is expected to close the window without a box.
    editor.BSave->click();
    EXPECT_FALSE(editor.isVisible());
    TStockItem stored;
    stored.SetId(StockItemId(productId));
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetMinInventory()->Prop<"value">().GetValue(), 7);
}

TEST_F(ProductWndStockOverKvserver, ANewProductIsSavedBeforeItsStockItemAndSwitchedOff)
{
    Open(0);
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Wiertło żółte"));
    GuiTest::Child<QTabWidget>(editor, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSStock"));
    QString notice;
    // One question more than SwitchOn answers, since a new product has to be stored before a stock
    // item can refer to it.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Yes),
                           GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    GuiTest::Child<QPushButton>(editor, "BStockSwitch").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The editor takes over the id of the product it has just saved. It was opened with 0.
    const std::uint32_t newId = editor.FObjectId;
    ASSERT_NE(newId, 0U);
    EXPECT_NE(StockItemId(newId), 0U);

    // The final Save updates the product saved for the stock item rather than inserting it again.
    editor.BSave->click();
    EXPECT_EQ(editor.FObjectId, newId);
    EXPECT_EQ(editor.result(), QDialog::Accepted);

    Open(newId);
    GuiTest::Child<QTabWidget>(editor, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(editor, "TSStock"));
    // Declined first and then accepted on the same window, so the switch must still work after a
    // No.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    GuiTest::Child<QPushButton>(editor, "BStockSwitch").click();
    EXPECT_NE(StockItemId(newId), 0U) << "No keeps the stock item";
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, notice)});
    GuiTest::Child<QPushButton>(editor, "BStockSwitch").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(notice, QStringLiteral("Obsługa magazynowa tego towaru została wyłączona."));
    EXPECT_EQ(StockItemId(newId), 0U);
    EXPECT_FALSE(GuiTest::Child<QLineEdit>(editor, "EMinInventory").isVisible());
    editor.reject();
    // Accepted in spite of reject(), as the switching off has already changed the store.
    EXPECT_EQ(editor.result(), QDialog::Accepted);
}

// A refused stock update after the product's own save: the user is told that the product's data
// are stored and its stock data not, the window stays on the stock tab with the typed values, the
// stock item is freed, and a second Save stores them.
TEST_F(ProductWndStockOverKvserver, ARefusedStockUpdateSaysTheProductIsStoredAndItsStockNot)
{
    Open(productId);
    SwitchOn();
    // The switch has already stored the stock item, so this editor can close without a Save and
    // leave the product to the window below, which works over the refusing connection.
    editor.reject();
    const std::uint32_t stockItemId = StockItemId(productId);
    ASSERT_NE(stockItemId, 0U);
    // Declared before the window that refers to it, so it is destroyed after it.
    TRefusingStockUpdates refusing(server.connection);
    TProductWnd window(refusing);
    window.FObjectId = productId;
    window.SetEditMode(1);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    // Both halves are changed, the name here and a minimum below, so the store can show which of
    // them got through: the new name, but still 0 for the minimum.
    Retype(&GuiTest::Child<QLineEdit>(window, "EName"), QStringLiteral("Młotek stolarski"));
    GuiTest::Child<QTabWidget>(window, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(window, "TSStock"));
    Retype(&GuiTest::Child<QLineEdit>(window, "EMinInventory"), QStringLiteral("4"));
    GuiTest::Child<QTabWidget>(window, "PGC").setCurrentWidget(&GuiTest::Child<QWidget>(window, "TSProduct"));

    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    window.BSave->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Dane towaru zostały zapisane, ale jego danych magazynowych (ceny zakupu i "
                                      "stanów minimalnych) nie zapisano. Zapisz je ponownie albo zamknij okno bez "
                                      "nich.\n\n") +
                           QString::fromUtf8(TRefusingStockUpdates::Refusal));
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(GuiTest::Child<QTabWidget>(window, "PGC").currentWidget(), &GuiTest::Child<QWidget>(window, "TSStock"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(window, "EMinInventory").text(), QStringLiteral("4"));
    TProduct product;
    product.SetId(productId);
    ConnectionTest::Seed().Load(product);
    EXPECT_EQ(product.Prop<"name">().GetValue(), "Młotek stolarski");
    TStockItem stored;
    stored.SetId(stockItemId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetMinInventory()->Prop<"value">().GetValue(), 0);
    // Checked while the window is still open. The product's lock is checked only after the second
    // Save.
    EXPECT_FALSE(ConnectionTest::Seed().IsLocked(stored));

    refusing.refuse = false;
    // The typed 4 is not entered again; it comes from the field that the refusal left alone.
    window.BSave->click();
    EXPECT_FALSE(window.isVisible());
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.GetMinInventory()->Prop<"value">().GetValue(), 4);
    EXPECT_FALSE(ConnectionTest::Seed().IsLocked(stored));
    EXPECT_FALSE(ConnectionTest::Seed().IsLocked(product));
}

} // namespace
