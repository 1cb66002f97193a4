// The goods received note window against a real kvserver on 127.0.0.1: two products put into the
// stock with an initial stock; a note made by the factory, typed key by key (supplier, both products
// from the stock, quantities and purchase prices), accepted after its questions, so the server's
// stock rises by the received quantities and the note is stored accepted; a stored note whose
// quantity is edited and then accepted moves the stock by the edited quantity, which the server
// holds; a note closed with Cancel stores nothing; Esc in the goods list does not close.
#include "NoteWindowHost.h"

#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"
#include "client/warehouse/documents/GoodsReceivedNoteWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettingspages/numbering/SerialNoFrame.h"
#include "shared/datacore/requests/DataObjectRequests.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNoteRecord.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Clientwarehouse;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TGoodsReceivedNote;
using Gxdataspace::TProduct;
using Velmocommons::Currency;
using WarehouseDocumentsTest::TNoteWindowHost;
using TColumn = TGoodsReceivedNoteRecordsFrame::TColumn;

const char* const ProductNames[] = {"Śruba M8", "Łożysko 6204"};

class GoodsReceivedNoteWndOverKvserver : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        Gxdataspace::TInventoryInsertionsList insertions;
        for (const char* name : ProductNames) {
            TProduct product;
            product.Prop<"name">().SetValue(name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            product.Prop<"net_price">().SetValue(Currency::FromScaled(200000));
            product.SaveToServer(std::nullopt, 1);
            auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
            insertion->GetProduct()->Assign(product, false);
            insertion->SetQuantity(10);
            insertion->GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(123450));
        }
        Gxdataspace::AddProductsToInventory(insertions);
        settings.SeqNoMode = 2;
        settings.SellerName = "Orvanta Handel sp. z o.o.";
        settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
        settings.SellerNIP = "1234563218";
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TGoodsReceivedNoteWnd>(server.recorder, settings, *pick, nullptr);
    }

    std::uint32_t NewNote(TNoteWindowHost& host)
    {
        const Clientcommons::TFactoryContext context{settings, host, [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(), 0};
        return Clientcommons::NewGoodsReceivedNote(TGoodsReceivedNote::Kind, nullptr, nullptr, context);
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    TGoodsReceivedNoteRecordsFrame& Records() const { return Part<TGoodsReceivedNoteRecordsFrame>("RecordsFrame"); }
    Listcontrols::TSmartListView& List() const { return Records().ListView(); }
    int RowOf(const char* name) const
    {
        for (int row = 0; row < Records().GetItemCount(); ++row) {
            if (List().Items().GetItems(row).GetValues(TColumn::NameColumn).toString() == QString::fromUtf8(name))
                return row;
        }
        return -1;
    }
    void TypeIntoCell(int row, int column, const QString& text)
    {
        List().Items().Select(List().Items().GetItems(row), column);
        List().setFocus();
        GuiTest::TypeText(&List(), text.left(1));
        ASSERT_TRUE(List().Editing());
        GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static void TypeInto(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            line->selectAll();
        GuiTest::TypeText(edit, text);
    }

    void TypeSupplier()
    {
        auto& frame = Part<Clientdictionaries::TCustomerFrame>("SupplierFrame");
        TypeInto(frame.EName, QStringLiteral("Hurtownia „Żółw” sp. z o.o."));
        TypeInto(frame.MAddress, QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"));
        QComboBox* country = frame.Country1Frame->findChild<QComboBox*>();
        ASSERT_NE(country, nullptr);
        country->setFocus();
        GuiTest::TypeText(country, QStringLiteral("PL"));
        TypeInto(frame.ENIP, QStringLiteral("5260250274"));
    }

    void PickBothFromStock()
    {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            ASSERT_EQ(pick->Frame().GetRecordCount(), 2);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(Records().BInventory, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        ASSERT_EQ(Records().GetItemCount(), 2);
    }

    // The stock the server reports for each product name (the stock availability request).
    static std::map<std::string, double> StockOnServer()
    {
        Gxdataspace::TGoodsDispatchedNote probe;
        for (const char* name : ProductNames) {
            auto* row = static_cast<Gxdataspace::TGoodsDispatchedNoteRecord*>(probe.GetNoteRecords()->AddNew());
            row->GetProduct()->Prop<"name">().SetValue(name);
        }
        probe.GetNoteRecords()->RefreshStockInfo(true);
        std::map<std::string, double> stock;
        for (int index = 0; index < probe.GetNoteRecords()->GetItemCount(); ++index) {
            const auto* row = probe.GetNoteRecords()->GetRecordAt(index);
            stock[row->GetProduct()->Prop<"name">().GetValue()] = row->availableQuantity;
        }
        return stock;
    }

    static void LoadStored(TGoodsReceivedNote& note, std::uint32_t id)
    {
        note.SetId(id);
        note.LoadFromServer(0);
    }

    TLoggedInKvServer server;
    Clientsettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TGoodsReceivedNoteWnd> window;
};

TEST_F(GoodsReceivedNoteWndOverKvserver, ATypedNoteIsAcceptedAndTheServersStockRises)
{
    ASSERT_EQ(StockOnServer(), (std::map<std::string, double>{{"Łożysko 6204", 10}, {"Śruba M8", 10}}));
    TNoteWindowHost host(*window);
    std::uint32_t acceptedId = 0;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSupplier());
        // The name's completion list may have taken the keys.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        Records().CBIncludePurchasePrices->setFocus();
        // A new note includes purchase prices; without them the price and value columns go.
        ASSERT_TRUE(Records().GetIncludePurchasePrices());
        EXPECT_EQ(List().Columns().Count(), 6);
        QTest::keyClick(Records().CBIncludePurchasePrices, Qt::Key_Space);
        EXPECT_EQ(List().Columns().Count(), 4);
        EXPECT_TRUE(Records().LSummary->isHidden());
        QTest::keyClick(Records().CBIncludePurchasePrices, Qt::Key_Space);
        ASSERT_TRUE(Records().GetIncludePurchasePrices());
        EXPECT_EQ(List().Columns().Count(), 6);
        ASSERT_NO_FATAL_FAILURE(PickBothFromStock());
        const struct
        {
            const char* name;
            const char* quantity;
            const char* price;
            const char* shownPrice;
            const char* shownValue;
        } typed[] = {{"Śruba M8", "3", "7,5", "7,50", "22,50"}, {"Łożysko 6204", "4", "12,345", "12,345", "49,38"}};
        for (const auto& t : typed) {
            const int row = RowOf(t.name);
            ASSERT_GE(row, 0) << t.name;
            EXPECT_EQ(List().Items().GetItems(row).GetValues(TColumn::MarkerColumn).toString(), QStringLiteral("M"));
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(row, TColumn::QuantityColumn, QString::fromLatin1(t.quantity)));
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(row, TColumn::PriceColumn, QString::fromLatin1(t.price)));
            EXPECT_EQ(List().Items().GetItems(row).GetValues(TColumn::PriceColumn).toString(), QString::fromLatin1(t.shownPrice));
            EXPECT_EQ(List().Items().GetItems(row).GetValues(TColumn::ValueColumn).toString(), QString::fromLatin1(t.shownValue));
        }
        EXPECT_EQ(Records().LSummary->text(), QStringLiteral("Wartość razem: 71,88"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("GoodsReceivedNoteWnd")));
        // A new note is saved first, then accepted: two questions.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Yes)});
        Part<QPushButton>("BAccept").setFocus();
        QTest::keyClick(&Part<QPushButton>("BAccept"), Qt::Key_Space);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        acceptedId = window->Object()->GetId();
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("[ZATWIERDZONY]"))) << window->windowTitle().toStdString();
        EXPECT_FALSE(Part<QPushButton>("BAccept").isEnabled());
        EXPECT_FALSE(Records().BInventory->isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("GoodsReceivedNoteWnd_accepted")));
        // Esc in the goods list stays there; Cancel after the acceptance still answers OK.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        List().setFocus();
        ASSERT_TRUE(List().hasFocus());
        QTest::keyClick(&List(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    EXPECT_GT(NewNote(host), 0u);
    ASSERT_GT(acceptedId, 0u);
    EXPECT_EQ(StockOnServer(), (std::map<std::string, double>{{"Łożysko 6204", 14}, {"Śruba M8", 13}}));
    TGoodsReceivedNote stored;
    LoadStored(stored, acceptedId);
    EXPECT_TRUE(stored.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    EXPECT_EQ(stored.GetSupplier()->Prop<"name">().GetValue(), "Hurtownia „Żółw” sp. z o.o.");
    EXPECT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 2);
}

TEST_F(GoodsReceivedNoteWndOverKvserver, AnEditedStoredNoteMovesTheStockByWhatTheServerHolds)
{
    TGoodsReceivedNote note;
    TNoteWindowHost unused(*window);
    const Clientcommons::TFactoryContext context{settings, unused, [](Gxdataspace::TCustomer*) {},
                                                 &Gxdataspace::Currencies(), 0};
    note.Header<"document_type">().SetValue(TGoodsReceivedNote::Kind);
    Clientcommons::PrepareGoodsReceivedNote(note, nullptr, nullptr, context);
    note.Header<"serial_no">().SetValue("PZ/7/2026");
    note.Header<"undefined_recipient">().SetValue(true);
    auto* row = static_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecord*>(note.GetNoteRecords()->AddNew());
    row->GetProduct()->Prop<"name">().SetValue(ProductNames[0]);
    row->GetProduct()->Prop<"unit_type">().SetValue("szt.");
    row->SetQuantity(2);
    row->SetInserted(true);
    const std::uint32_t id = note.SaveToServer();
    ASSERT_GT(id, 0u);
    {
        TGoodsReceivedNote check;
        LoadStored(check, id);
        EXPECT_EQ(check.GetNoteRecords()->GetItemCount(), 1);
    }

    window->FObjectId = id;
    window->SetEditMode(1);
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    ASSERT_EQ(Records().GetItemCount(), 1);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, TColumn::QuantityColumn, QStringLiteral("5")));
    // A stored note asks only whether to accept.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    QTest::mouseClick(&Part<QPushButton>("BAccept"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    window->reject();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(StockOnServer()[ProductNames[0]], 15);
    TGoodsReceivedNote stored;
    LoadStored(stored, id);
    EXPECT_TRUE(stored.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    ASSERT_EQ(stored.GetNoteRecords()->CountNotDeleted(), 1);
    EXPECT_EQ(stored.GetNoteRecords()->GetNotDeletedItem(0)->GetQuantity(), 5);
}

TEST_F(GoodsReceivedNoteWndOverKvserver, ANoteClosedWithCancelStoresNothing)
{
    TNoteWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypeSupplier());
        ASSERT_NO_FATAL_FAILURE(PickBothFromStock());
        QTest::mouseClick(&Part<QPushButton>("BCancel"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    };
    EXPECT_EQ(NewNote(host), 0u);
    EXPECT_EQ(StockOnServer(), (std::map<std::string, double>{{"Łożysko 6204", 10}, {"Śruba M8", 10}}));
    EXPECT_FALSE(Datacore::QueryObjectStatus(TGoodsReceivedNote::TypeId, 1));
}

} // namespace
