// A new PZ of an undefined supplier over a real kvserver, opened by its main window command and
// driven by keys alone: "Z magazynu..." shows a letter no other text of the note shares (the
// seller's Zmień... once took its M and left it none), Alt with it opens the stock's pick, the goods
// picked there are the note's rows, and the note saved by Alt+Z stores them.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include "client/commons/requests/InventoryRequests.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/TestSeller.h"
#include "testsupport/connection/SeedStore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace FromStockLetter {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;

constexpr const char* Goods = "Łożysko kulkowe 6204";

class FromStockLetterOverKvserver : public TWindowsOverKvserver
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TWindowsOverKvserver::SetUp());
        // The server numbers the note, which names its issuer.
        startup->Settings().SeqNoMode = 2;
        ClientTest::UseTestSeller(startup->Settings());
        Gxdataspace::TInventoryInsertionsList insertions;
        Gxdataspace::TProduct product;
        ClientTest::PriceByNet(product, Goods, 23.0, Velmocommons::Currency::FromScaled(400000));
        seed.Save(product, {.dictionaryParam = 1});
        auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
        insertion->GetProduct()->Assign(product, false);
        insertion->SetQuantity(10);
        Clientcommons::AddProductsToInventory(seed.Store().Connection(), insertions);
        ASSERT_TRUE(GuiTest::ActivateWindow(*mainWindow));
    }

    // Alt with the letter on whatever has the focus.
    static void PressAlt(QChar letter)
    {
        Press(static_cast<Qt::Key>(Qt::Key_A + (letter.toLower().unicode() - 'a')), Qt::AltModifier);
    }

    // The note driven by keys; its id once saved.
    static void Drive(QWidget& modal, std::uint32_t& noteId)
    {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& window = dynamic_cast<Clientwarehouse::TGoodsReceivedNoteWnd&>(modal);
        auto& records =
            GuiTest::Child<Clientwarehouse::TGoodsReceivedNoteRecordsFrame>(window, "RecordsFrame");
        ASSERT_TRUE(GuiTest::TabTo(GuiTest::Child<QCheckBox>(window, "CBUndefinedRecipient")));
        Press(Qt::Key_Space);
        GuiTest::ExpectNoSharedMnemonic(window);
        const QAbstractButton& fromStock = GuiTest::Child<QAbstractButton>(records, "BInventory");
        const QChar letter = GuiTest::MnemonicOf(fromStock.text());
        ASSERT_FALSE(letter.isNull()) << fromStock.text().toStdString() << " has no letter";
        GuiTest::AnswerModals({[](QWidget& pickModal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(pickModal));
            auto* pick = pickModal.findChild<Clientdictionaries::TProductsPickWnd*>();
            ASSERT_NE(pick, nullptr) << "not the stock's pick: " << pickModal.metaObject()->className();
            ASSERT_TRUE(GuiTest::TabTo(pick->Frame().List()));
            Press(Qt::Key_A, Qt::ControlModifier);
            Press(Qt::Key_Return);
        }});
        PressAlt(letter);
        // A letter presses its button a moment later.
        ASSERT_TRUE(QTest::qWaitFor([] { return GuiTest::AllModalsAnswered(); }));
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_EQ(records.GetItemCount(), 1);
        const QChar save = GuiTest::MnemonicOf(GuiTest::Child<QPushButton>(window, "BSave").text());
        ASSERT_EQ(save, QLatin1Char('z'));
        PressAlt(save);
        ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.isVisible(); }))
            << "Alt+Z saved and closed it";
        noteId = window.Object()->GetId();
    }

    ConnectionTest::TSeedStore seed{connection};
};

TEST_F(FromStockLetterOverKvserver, FromStocksLetterOpensThePickAndThePickedGoodsAreStored)
{
    std::uint32_t noteId = 0;
    GuiTest::AnswerModals({[&noteId](QWidget& modal) {
        Drive(modal, noteId);
        // A note that a failed step left open is closed.
        if (modal.isVisible()) {
            GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
            qobject_cast<QDialog*>(&modal)->reject();
        }
    }});
    mainWindow->Action("ANewGRN")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_GT(noteId, 0u);
    Gxdataspace::TGoodsReceivedNote stored;
    stored.SetId(noteId);
    seed.Load(stored);
    ASSERT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 1);
    EXPECT_EQ(stored.GetNoteRecords()->GetNotDeletedItem(0)->GetProduct()->Prop<"name">().GetValue(), Goods);
}

} // namespace
} // namespace FromStockLetter
