// The order window against a real kvserver on 127.0.0.1, typed key by key: an order of products A
// (23 %, stock 10) and B (8 %, stock 4) made by the order factory, 6 and 5 ordered, a raw material
// of 2.5 with 1 processed and a device, three remarks; saved and opened again equal. An offer
// missing its purchaser asks before it saves, a draft does not; an order without a number never
// saves and opens the general tab; a cancelled order stays cancelled; Esc leaves the window open.
// The advanced options refuse an exemption without its passage, then exempt the items.
#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/factories/DocumentEditor.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "client/sales/frames/ExemptionTitleFrame.h"
#include "client/warehouse/orders/AdvancedOrderWnd.h"
#include "client/warehouse/orders/MaterialsFrame.h"
#include "client/warehouse/orders/OrderChoiceFrames.h"
#include "client/warehouse/orders/OrderWnd.h"
#include "client/warehouse/rules/OrderControls.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Material.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsList.h"
#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace Clientwarehouse;
using Clientsales::TGridColumn;
using Gxdataspace::TOrder;

struct TStockedProduct
{
    const char* name;
    double rate;
    double stock;
};

const TStockedProduct ProductA{"Wiertarka Łucznik", 23, 10};
const TStockedProduct ProductB{"Żarówka ciepła", 8, 4};

// Shows the factory's order in the window and lets the test's step work it.
class TOrderWindowHost : public Clientcommons::TDocumentEditor
{
public:
    explicit TOrderWindowHost(TOrderWnd& window) : FWindow(window) {}
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) override
    {
        FWindow.FExternalObject = &object;
        FWindow.FObjectId = object.GetId();
        FWindow.SetEditMode(static_cast<int>(mode));
        FWindow.show();
        EXPECT_TRUE(GuiTest::ActivateWindow(FWindow));
        // The showing ends in the event loop, which takes the input a later Cancel compares with.
        QCoreApplication::processEvents();
        drive();
        FWindow.FExternalObject = nullptr;
        return FWindow.result() == QDialog::Accepted;
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

    std::function<void()> drive;

private:
    TOrderWnd& FWindow;
};

class OrderWndOverKvserver : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        Gxdataspace::TInventoryInsertionsList insertions;
        for (const TStockedProduct& stocked : {ProductA, ProductB}) {
            Gxdataspace::TProduct& product = *products.AddNew();
            product.Prop<"name">().SetValue(stocked.name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(stocked.rate);
            product.Prop<"calc_by">().SetValue(1u);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(1000000));
            product.RecalculateDependentPrice();
            product.SaveToServer(std::nullopt, 1);
            auto* insertion = static_cast<Gxdataspace::TInventoryInsertion*>(insertions.AddNew());
            insertion->GetProduct()->Assign(product, false);
            insertion->SetQuantity(stocked.stock);
        }
        Gxdataspace::AddProductsToInventory(insertions);
        settings.SeqNoMode = 2;
        settings.SellerName = "Orvanta Handel sp. z o.o.";
        settings.SellerAddress = "ul. Długa 1, 00-001 Warszawa";
        settings.SellerNIP = "1234563218";
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<TOrderWnd>(server.recorder, settings, *pick, nullptr);
    }

    std::uint32_t NewOrder(TOrderWindowHost& host, std::uint32_t status)
    {
        const Clientcommons::TFactoryContext context{settings, host, [](Gxdataspace::TCustomer*) {},
                                                     &Gxdataspace::Currencies(), 0};
        return Clientcommons::NewOrder(status, nullptr, &products, context);
    }

    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }
    // The window's own Save and Cancel; the frames' dialogs have buttons of those names too.
    QPushButton& Button(const char* name) const
    {
        return GuiTest::Child<QPushButton>(Part<QWidget>("ActionPanel"), name);
    }
    Clientsales::TProductsGridFrame& Grid() const { return Part<Clientsales::TProductsGridFrame>("ProductsGridFrame"); }
    TOrder& Order() const { return *window->Order(); }

    static void TypeInto(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(edit))
            line->selectAll();
        GuiTest::TypeText(edit, text);
    }
    void TypePurchaser()
    {
        auto& frame = Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
        TypeInto(frame.EName, QStringLiteral("Pracownia „Źdźbło” s.c."));
        TypeInto(frame.MAddress, QStringLiteral("ul. Łąkowa 5, 02-495 Warszawa"));
        QComboBox* country = frame.Country1Frame->findChild<QComboBox*>();
        ASSERT_NE(country, nullptr);
        country->setFocus();
        GuiTest::TypeText(country, QStringLiteral("PL"));
        TypeInto(frame.ENIP, QStringLiteral("5260250274"));
    }
    static void TypeIntoCell(Listcontrols::TSmartListView& list, int row, int column, const QString& text)
    {
        list.Items().Select(list.Items().GetItems(row), column);
        list.setFocus();
        GuiTest::TypeText(&list, text.left(1));
        ASSERT_TRUE(list.Editing());
        GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    void OpenTab(const char* name)
    {
        auto& pages = Part<QTabWidget>("PageControl");
        pages.setCurrentWidget(&Part<QWidget>(name));
    }
    void AddMaterial(const char* frameName, const char* tab, std::initializer_list<std::pair<int, QString>> cells)
    {
        OpenTab(tab);
        auto& frame = Part<TMaterialsFrame>(frameName);
        QTest::mouseClick(frame.BAddMaterial, Qt::LeftButton);
        const int row = frame.GetItemCount() - 1;
        for (const auto& [column, text] : cells)
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(frame.ListView(), row, column, text));
    }
    void Save(std::initializer_list<GuiTest::TModalAction> answers = {})
    {
        GuiTest::AnswerModals(answers);
        QTest::mouseClick(&Button("BSave"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
    }
    void Reload(std::uint32_t id)
    {
        window->FExternalObject = nullptr;
        window->FObjectId = id;
        window->FLoadReadOnly = true;
        window->SetEditMode(1);
    }
    void CancelDiscarding()
    {
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
    }

    ClientTest::TLoggedInKvServer server;
    Clientsettings::TMySettings settings;
    Gxdataspace::TProductsList products;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<TOrderWnd> window;
};

TEST_F(OrderWndOverKvserver, ATypedOrderIsSavedAndOpensAgainEqual)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_EQ(Grid().GetItemCount(), 2);
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
        OpenTab("TSProducts");
        const int quantity = Grid().Rules().Columns().IndexOf(TGridColumn::Quantity);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Grid().ListView(), 0, quantity, QStringLiteral("6")));
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Grid().ListView(), 1, quantity, QStringLiteral("5")));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_products")));
        ASSERT_NO_FATAL_FAILURE(AddMaterial("MaterialsFrame", "TSMaterials",
                                            {{TMaterialsFrame::NameCol, QStringLiteral("Drewno dębowe")},
                                             {TMaterialsFrame::UnitCol, QStringLiteral("m³")},
                                             {TMaterialsFrame::QtyCol, QStringLiteral("2,5")},
                                             {TMaterialsFrame::ProcessedCol, QStringLiteral("1")}}));
        auto& materials = Part<TMaterialsFrame>("MaterialsFrame");
        EXPECT_EQ(materials.ListView().Items().GetItems(0).GetValues(TMaterialsFrame::RemainingCol).toString(),
                  QStringLiteral("1,5"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_materials")));
        ASSERT_NO_FATAL_FAILURE(AddMaterial("DevicesFrame", "TSDevices",
                                            {{TMaterialsFrame::NameCol, QStringLiteral("Szlifierka")},
                                             {TMaterialsFrame::UnitCol, QStringLiteral("szt.")},
                                             {TMaterialsFrame::QtyCol, QStringLiteral("1")}}));
        EXPECT_EQ(Part<TMaterialsFrame>("DevicesFrame").GetItemCount(), 1);
        EXPECT_EQ(materials.GetItemCount(), 1) << "each tab shows its own kind";
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_devices")));
        OpenTab("TSMisc");
        TypeInto(Part<Velmocommons::TDictionaryMemoFrame>("RemarksFrame").MText, QStringLiteral("Pilne – zażółć"));
        TypeInto(Part<Velmocommons::TDictionaryMemoFrame>("ProductionRemarksFrame").MText, QStringLiteral("Bez lakieru"));
        TypeInto(Part<Velmocommons::TDictionaryMemoFrame>("ManagementRemarksFrame").MText, QStringLiteral("Stały klient"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd_misc")));
        OpenTab("TSOrder");
        EXPECT_TRUE(GuiTest::SaveScreenshots(*window, QStringLiteral("OrderWnd")));
        ASSERT_NO_FATAL_FAILURE(Save());
        EXPECT_FALSE(window->isVisible());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);

    Reload(id);
    const TOrder& order = Order();
    EXPECT_EQ(order.GetOrderData()->Prop<"status">().GetValue(), 8u);
    EXPECT_FALSE(order.Header<"serial_no">().GetValue().empty());
    EXPECT_EQ(order.GetRecipient()->Prop<"name">().GetValue(), "Pracownia „Źdźbło” s.c.");
    EXPECT_EQ(order.GetRecipient()->Prop<"nip">().GetValue(), "5260250274");
    ASSERT_EQ(order.GetItems()->CountNotDeleted(), 2);
    EXPECT_EQ(order.GetItems()->GetOrderItem(0)->GetProduct()->Prop<"name">().GetValue(), ProductA.name);
    EXPECT_EQ(order.GetItems()->GetOrderItem(0)->GetOrderedQuantity(), 6);
    EXPECT_EQ(order.GetItems()->GetOrderItem(1)->GetOrderedQuantity(), 5);
    EXPECT_EQ(order.GetItems()->GetOrderItem(1)->GetProduct()->Prop<"tax_rate">().GetValue(), 8);
    ASSERT_EQ(order.GetMaterials()->GetItemCount(), 2);
    int raw = 0;
    int devices = 0;
    for (int index = 0; index < order.GetMaterials()->GetItemCount(); ++index) {
        const auto& material = dynamic_cast<const Gxdataspace::TMaterial&>(*order.GetMaterials()->GetItem(index));
        EXPECT_EQ(material.Prop<"owner">().GetValue(), 2u);
        if (material.Prop<"type">().GetValue() == RawMaterial) {
            ++raw;
            EXPECT_EQ(material.GetProduct()->Prop<"name">().GetValue(), "Drewno dębowe");
            EXPECT_EQ(material.GetProduct()->Prop<"unit_type">().GetValue(), "m³");
            EXPECT_EQ(material.GetQuantity(), 2.5);
            EXPECT_EQ(material.GetUnprocessedQuantity(), 1.5);
        } else {
            ++devices;
            EXPECT_EQ(material.Prop<"type">().GetValue(), DeviceMaterial);
            EXPECT_EQ(material.GetProduct()->Prop<"name">().GetValue(), "Szlifierka");
        }
    }
    EXPECT_EQ(raw, 1);
    EXPECT_EQ(devices, 1);
    EXPECT_EQ(order.Header<"remarks">().GetValue(), "Pilne – zażółć");
    EXPECT_EQ(order.GetOrderData()->Prop<"production_remarks">().GetValue(), "Bez lakieru");
    EXPECT_EQ(order.GetOrderData()->Prop<"management_remarks">().GetValue(), "Stały klient");
    EXPECT_EQ(Part<TMaterialsFrame>("MaterialsFrame").ListView().Items().GetItems(0).GetValues(TMaterialsFrame::RemainingCol),
              QStringLiteral("1,5"));
    EXPECT_FALSE(Button("BSave").isEnabled()) << "opened read-only";
}

TEST_F(OrderWndOverKvserver, AnOfferAsksForItsPurchaserADraftDoesNot)
{
    for (const std::uint32_t status : {4u, 1u}) {
        TOrderWindowHost host(*window);
        QString question;
        host.drive = [&] {
            if (status == 4u)
                ASSERT_NO_FATAL_FAILURE(Save({GuiTest::PressAndKeep(QMessageBox::Yes, question)}));
            else
                ASSERT_NO_FATAL_FAILURE(Save());
        };
        const std::uint32_t id = NewOrder(host, status);
        EXPECT_GT(id, 0u) << status;
        if (status == 4u)
            EXPECT_TRUE(question.startsWith(QStringLiteral("Nie podano wszystkich wymaganych danych zamawiającego")))
                << question.toStdString();
    }
}

TEST_F(OrderWndOverKvserver, WithoutANumberNothingIsSaved)
{
    // Numbers typed by hand: the new order comes without one.
    settings.SeqNoMode = 0;
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        EXPECT_TRUE(Part<Companysettingspages::TSerialNoFrame>("SerialNoFrame").GetSerialNo().empty());
        OpenTab("TSProducts");
        QString error;
        ASSERT_NO_FATAL_FAILURE(Save({GuiTest::PressAndKeep(QMessageBox::Ok, error)}));
        EXPECT_EQ(error, QStringLiteral("Nie można zapisać zamówienia bez numeru kolejnego."));
        EXPECT_EQ(Part<QTabWidget>("PageControl").currentWidget(), &Part<QWidget>("TSOrder"));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Order().GetId(), 0u);
        // Esc does not close the window.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        CancelDiscarding();
    };
    EXPECT_EQ(NewOrder(host, 8), 0u);
}

TEST_F(OrderWndOverKvserver, ACancelledOrderStaysCancelled)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        auto& status = Part<TOrderStatusFrame>("OrderStatusFrame");
        status.SelectValue(256);
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    window->FLoadReadOnly = false;
    window->FExternalObject = nullptr;
    window->FObjectId = id;
    window->SetEditMode(1);
    EXPECT_EQ(Order().GetOrderData()->Prop<"status">().GetValue(), 256u);
    EXPECT_EQ(Part<TOrderStatusFrame>("OrderStatusFrame").GetSelectedValue(), 256);
    window->show();
    ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    ASSERT_NO_FATAL_FAILURE(Save());
    Reload(id);
    EXPECT_EQ(Order().GetOrderData()->Prop<"status">().GetValue(), 256u);
}

TEST_F(OrderWndOverKvserver, TheAdvancedOptionsExemptTheOrder)
{
    TOrderWindowHost host(*window);
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(TypePurchaser());
        QString refusal;
        GuiTest::AnswerModals({[&](QWidget& modal) {
                                   ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                                   auto& exempted = GuiTest::Child<QCheckBox>(modal, "CBExempted");
                                   exempted.setFocus();
                                   QTest::keyClick(&exempted, Qt::Key_Space);
                                   EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "InvoiceModeFrame").isEnabled());
                                   EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("AdvancedOrderWnd")));
                                   // Enter refuses the exemption without its passage, keeping the dialog.
                                   QTest::keyClick(&exempted, Qt::Key_Return);
                               },
                               GuiTest::PressAndKeep(QMessageBox::Ok, refusal),
                               [&](QWidget& modal) {
                                   auto& title = GuiTest::Child<Clientsales::TExemptionTitleFrame>(modal, "ExemptionTitleFrame");
                                   title.SelectValue(1);
                                   auto& passage = GuiTest::Child<QLineEdit>(modal, "EExemptionTitleDescription");
                                   TypeInto(&passage, QStringLiteral("art. 43 ust. 1 pkt 37"));
                                   QTest::keyClick(&passage, Qt::Key_Return);
                               }});
        QTest::mouseClick(&Part<QPushButton>("BAdvanced"), Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("Jeśli wybrano zwolnienie z podatku"))) << refusal.toStdString();
        ASSERT_NO_FATAL_FAILURE(Save());
    };
    const std::uint32_t id = NewOrder(host, 8);
    ASSERT_GT(id, 0u);
    Reload(id);
    EXPECT_TRUE(Order().GetOrderData()->Prop<"exempted">().GetValue());
    EXPECT_EQ(Order().GetOrderData()->Prop<"exemption_title_description">().GetValue(), "art. 43 ust. 1 pkt 37");
    for (int index = 0; index < Order().GetItems()->GetItemCount(); ++index)
        EXPECT_EQ(Order().GetItems()->GetOrderItem(index)->GetProduct()->Prop<"tax_rate">().GetValue(),
                  Velmocommons::VatRateExempt);
}

} // namespace
