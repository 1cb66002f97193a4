// The grid's document-wide commands in a host window against a real kvserver on 127.0.0.1: the
// price-list dialog and the prompt bring a customer's price list prices into the rows; a price list
// that could not be loaded is asked for again later; the item options window's "for all items"
// reaches every item, which the server stores; the VAT context of an exemption reaches the rows; the
// remarks menu edits the printed remarks and the KSeF descriptions, a warehouse document's remarks
// their own.
#include "client/dictionaries/pricelists/PriceListSelectFrame.h"
#include "client/dictionaries/pricelists/PriceListSelectWnd.h"
#include "client/dictionaries/pricelists/PriceListsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"
#include "client/documents/dialogs/ExtendedItemOptionsWnd.h"
#include "client/documents/dialogs/InventoryRemarksWnd.h"
#include "client/documents/dialogs/InvoiceRemarksWnd.h"
#include "client/documents/dialogs/KsefAdditionalDescriptionsWnd.h"
#include "client/documents/itemframes/KsefAdditionalDescriptionsFrame.h"
#include "client/documents/itemframes/InvoiceItemProceduresDictionaryFrame.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/documents/itemsgrid/tests/GridOverKvserverFixture.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/PriceListItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/connection/SeedStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;
using Gxdataspace::TProduct;
using Gxdataspace::TRegularInvoice;
using Velmocommons::Currency;

class ProductsGridOptionsOverKvserver : public GridTest::GridOverKvserver
{
protected:
    void SetUp() override
    {
        GridOverKvserver::SetUp();
        if (HasFatalFailure())
            return;
        invoice.InvoiceData<"calculation_mode">().SetValue(1u);
        invoice.Header<"serial_no">().SetValue("FV 7/03/2024");
        for (const auto& [name, grosze] : {std::pair{"Śruba M8", 125}, std::pair{"Łożysko 6204", 3999}}) {
            auto* row = invoice.GetRecords()->AddNew();
            row->SetInserted(true);
            TProduct& product = *row->GetProduct();
            product.Prop<"name">().SetValue(name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(23.0);
            product.Prop<"calc_by">().SetValue(1u);
            product.Prop<"net_price">().SetValue(Currency::FromScaled(grosze * 100));
            product.RecalculateDependentPrice();
            row->GetQuantityObject()->SetFromText("2", true);
        }
    }
    void TearDown() override
    {
        if (grid != nullptr)
            grid->SetObjectList(nullptr);
    }
    void Show()
    {
        grid->SetObjectList(invoice.GetRecords());
        grid->RefreshItems();
        host.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(host));
    }
    QString NetPrice(int row) const
    {
        return grid->ListView().Items().GetItems(row).GetValues(grid->Rules().Columns().IndexOf(TGridColumn::NetPrice)).toString();
    }
    // A dictionary product and a price list naming it at 0.99 net; the price list's id.
    std::uint32_t SavePriceList(const char* name)
    {
        TProduct product;
        product.Prop<"name">().SetValue("Śruba M8");
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        const std::uint32_t productId = ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        Gxdataspace::TPriceList list;
        list.Prop<"name">().SetValue(name);
        Gxdataspace::TPriceListItem& entry = *list.GetItems()->AddNew();
        entry.SetInserted(true);
        entry.Prop<"product">().SetValue(productId);
        entry.Prop<"calc_by">().SetValue(1u);
        entry.Prop<"net_price">().SetValue(Currency::FromScaled(9900));
        entry.Prop<"gross_price">().SetValue(Currency::FromScaled(12177));
        entry.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(2));
        return ConnectionTest::Seed().Save(list);
    }
    std::uint32_t Relation() const { return invoice.GetPriceListRelationProperty()->GetValue(); }

    TRegularInvoice invoice;
};

TEST_F(ProductsGridOptionsOverKvserver, TheCustomersPriceListBringsItsPricesAfterTheYes)
{
    const std::uint32_t priceList = SavePriceList("Hurt");
    ASSERT_GT(priceList, 0u);
    invoice.GetRecipient()->Prop<"price_list">().SetValue(priceList);
    Show();
    EXPECT_EQ(NetPrice(0), QStringLiteral("1,25"));
    QString prompt;
    bool customerOffered = false;
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               auto& dialog = dynamic_cast<Clientdictionaries::TPriceListSelectWnd&>(modal);
                               customerOffered = dialog.RBCustomer->isEnabled();
                               dialog.RBCustomer->click();
                               QTest::mouseClick(dialog.BOK, Qt::LeftButton);
                           },
                           GuiTest::PressAndKeep(QMessageBox::Yes, prompt)});
    ASSERT_TRUE(GuiTest::Child<QAction>(*grid, "popPriceLists").isEnabled());
    GuiTest::Child<QAction>(*grid, "popPriceLists").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(customerOffered);
    EXPECT_EQ(prompt, QStringLiteral("Zapisano ustawienia cennika. Czy zaktualizować ceny produktów na liście zgodnie "
                                     "z wybranymi ustawieniami?"));
    EXPECT_EQ(Relation(), 2u);
    EXPECT_EQ(NetPrice(0), QStringLiteral("0,99"));
    EXPECT_EQ(NetPrice(1), QStringLiteral("39,99")) << "the price list does not name it";
    EXPECT_EQ(invoice.GetRecords()->GetRecord(0)->GetProduct()->Prop<"net_price">().GetValue(), Currency::FromScaled(9900));

    // No keeps the new settings and the prices.
    invoice.GetRecords()->GetRecord(0)->GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(12500));
    grid->UpdateAllItems();
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               auto& dialog = dynamic_cast<Clientdictionaries::TPriceListSelectWnd&>(modal);
                               EXPECT_TRUE(dialog.RBCustomer->isChecked());
                               QTest::mouseClick(dialog.BOK, Qt::LeftButton);
                           },
                           GuiTest::Press(QMessageBox::No)});
    GuiTest::Child<QAction>(*grid, "popPriceLists").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Relation(), 2u);
    EXPECT_EQ(NetPrice(0), QStringLiteral("1,25"));
}

TEST_F(ProductsGridOptionsOverKvserver, ThePriceListsDialogPicksAGeneralPriceListInThePickWindow)
{
    const std::uint32_t priceList = SavePriceList("Hurt");
    ASSERT_GT(priceList, 0u);
    Show();
    bool pickShown = false;
    std::uint32_t chosen = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& dialog = dynamic_cast<Clientdictionaries::TPriceListSelectWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        dialog.RBArbitrary->click();
        auto& pickButton = GuiTest::Child<QToolButton>(*dialog.PriceListSelectFrame, "SBPick");
        pickShown = pickButton.isVisible();
        GuiTest::AnswerModals({[&](QWidget& picker) {
            ASSERT_TRUE(GuiTest::ActivateWindow(picker));
            auto& list = GuiTest::Child<Clientdictionaries::TPriceListsPickWnd>(picker, "PriceListsPickWnd");
            list.Frame().List().setFocus();
            list.Frame().SelectByKey(priceList);
            QTest::keyClick(&list.Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&pickButton, Qt::LeftButton);
        chosen = dialog.GetPriceListId();
        // Answered from inside this answer: the prompt follows the dialog's OK.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
        QTest::mouseClick(dialog.BOK, Qt::LeftButton);
    }});
    GuiTest::Child<QAction>(*grid, "popPriceLists").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(pickShown);
    EXPECT_EQ(chosen, priceList);
    EXPECT_EQ(invoice.GetPriceListProperty()->GetValue(), priceList);
}

TEST_F(ProductsGridOptionsOverKvserver, APriceListThatFailedToLoadIsAskedForAgain)
{
    // The ids grow: the next price list takes the id after this one's.
    const std::uint32_t before = SavePriceList("Stary");
    invoice.GetPriceListRelationProperty()->SetValue(2u);
    invoice.GetRecipient()->Prop<"price_list">().SetValue(before + 1);
    Show();
    // Not there yet: no prompt, no change.
    grid->RecipientChanged();
    EXPECT_EQ(NetPrice(0), QStringLiteral("1,25"));

    ASSERT_EQ(SavePriceList("Hurt"), before + 1);
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    grid->RecipientChanged();
    ASSERT_TRUE(GuiTest::AllModalsAnswered()) << "the price list was loaded this time";
    EXPECT_EQ(NetPrice(0), QStringLiteral("0,99"));
}

TEST_F(ProductsGridOptionsOverKvserver, AProcedureForAllItemsIsStoredWithEveryItem)
{
    invoice.GetRecords()->AddNew()->SetInserted(true);
    auto* third = invoice.GetRecords()->GetRecord(2);
    third->GetProduct()->Prop<"name">().SetValue("Usługa montażu");
    third->GetProduct()->Prop<"unit_type">().SetValue("usł.");
    third->GetQuantityObject()->SetFromText("1", true);
    Show();
    Listcontrols::TSmartListView& list = grid->ListView();
    const int name = grid->Rules().Columns().IndexOf(TGridColumn::Name);
    list.Items().Select(list.Items().GetItems(1), name);
    list.setFocus();
    std::uint32_t chosen = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& window = dynamic_cast<TExtendedItemOptionsWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        window.PageControl->setCurrentWidget(window.TSProcedures);
        window.InvoiceItemProceduresDictionaryFrame->ListView().topLevelItem(2)->setCheckState(0, Qt::Checked);
        chosen = static_cast<std::uint32_t>(window.InvoiceItemProceduresDictionaryFrame->GetValue());
        window.CBProceduresApplyToAll->setChecked(true);
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    // The item options have a key of their own on the name cell: its button opens the dictionary.
    QTest::keyClick(&list, Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY(GuiTest::AllModalsAnswered());
    ASSERT_NE(chosen, 0u);
    ASSERT_TRUE(grid->ValidateItems(true));
    const std::uint32_t id = ConnectionTest::Seed().Save(invoice);

    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 3);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(loaded.GetRecords()->GetRecord(index)->GetItemOptions()->Prop<"procedure">().GetValue(), chosen)
            << index;
}

TEST_F(ProductsGridOptionsOverKvserver, AnExemptionSetsItsRateAndLiftingItRestoresTheRatesItReplaced)
{
    TProduct dictionary;
    dictionary.Prop<"name">().SetValue("Śruba M8");
    dictionary.Prop<"unit_type">().SetValue("szt.");
    dictionary.Prop<"tax_rate">().SetValue(8.0);
    dictionary.Prop<"fiscal">().SetValue(true);
    ConnectionTest::Seed().Save(dictionary, {.dictionaryParam = 1});
    invoice.GetRecords()->GetRecord(0)->GetProduct()->Prop<"fiscal">().SetValue(true);
    Show();
    const auto rate = [this](int row) {
        return invoice.GetRecords()->GetRecord(row)->GetProduct()->Prop<"tax_rate">().GetValue();
    };
    ASSERT_TRUE(invoice.SetExempted());
    ASSERT_TRUE(invoice.HasDocumentVatRate());
    const double exemption = invoice.GetDocumentVatRate();
    grid->TaxOptionsChanged();
    EXPECT_EQ(rate(0), exemption);
    EXPECT_EQ(rate(1), exemption);
    const int rateColumn = grid->Rules().Columns().IndexOf(TGridColumn::Rate);
    EXPECT_EQ(grid->ListView().Items().GetItems(1).GetValues(rateColumn).toString(), QStringLiteral("zw."));
    const TProduct& bearing = *invoice.GetRecords()->GetRecord(1)->GetProduct();
    EXPECT_EQ(bearing.Prop<"net_price">().GetValue(), bearing.Prop<"gross_price">().GetValue())
        << "the prices follow the rate";

    invoice.ClearExempted();
    grid->TaxOptionsChanged();
    EXPECT_EQ(rate(0), 8.0) << "the fiscal product asks the dictionary";
    EXPECT_EQ(rate(1), 23.0) << "the other gets back the rate the exemption replaced";
    EXPECT_EQ(bearing.Prop<"net_price">().GetValue(), Velmocommons::Currency::FromScaled(3999 * 100))
        << "and its price";
}

TEST_F(ProductsGridOptionsOverKvserver, TheRemarksMenuEditsThePrintedRemarksAndTheKsefDescriptions)
{
    Show();
    EXPECT_TRUE(GuiTest::Child<QToolButton>(*grid, "BComment").isVisible());
    EXPECT_EQ(GuiTest::Child<QToolButton>(*grid, "BComment").popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_TRUE(GuiTest::Child<QAction>(*grid, "popKad").isVisible());
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& window = dynamic_cast<TInvoiceRemarksWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        GuiTest::TypeText(&GuiTest::Child<QPlainTextEdit>(*window.DictFrame, "MText"),
                          QStringLiteral("Dostawa w poniedziałek "));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    GuiTest::Child<QAction>(*grid, "popPrintableRemarks").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(invoice.Header<"remarks">().GetValue(), "Dostawa w poniedziałek");

    // Cancel leaves the descriptions as they were.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& window = dynamic_cast<TKsefAdditionalDescriptionsWnd&>(modal);
        QTest::mouseClick(window.KsefAdditionalDescriptionsFrame->BAdd, Qt::LeftButton);
        QTest::mouseClick(window.BCancel, Qt::LeftButton);
    }});
    GuiTest::Child<QAction>(*grid, "popKad").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(invoice.GetKsefAdditionalDescriptions()->GetItemCount(), 0);
}

TEST_F(ProductsGridOptionsOverKvserver, AWarehouseDocumentsRemarksAreItsOwn)
{
    Gxdataspace::TGoodsDispatchedNote note;
    note.Header<"document_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
    note.GetRecords()->AddNew()->SetInserted(true);
    grid->SetObjectList(note.GetRecords());
    grid->RefreshItems();
    host.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(host));
    EXPECT_FALSE(GuiTest::Child<QAction>(*grid, "popKad").isVisible());
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& window = dynamic_cast<TInventoryRemarksWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        const auto button = [&window](const char* name) -> QToolButton& {
            return GuiTest::Child<QToolButton>(*window.DictFrame, name);
        };
        auto& text = GuiTest::Child<QPlainTextEdit>(*window.DictFrame, "MText");
        GuiTest::TypeText(&text, QStringLiteral("Odbiór własny"));
        // No saved warehouse remarks yet: nothing to take or delete.
        EXPECT_FALSE(button("SBRevert").isEnabled());
        EXPECT_FALSE(button("SBAppend").isEnabled());
        EXPECT_FALSE(button("SBDelete").isEnabled());
        EXPECT_TRUE(button("SBSave").isEnabled());
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("InventoryRemarksWnd")));
        QTest::keyClick(&text, Qt::Key_Escape);
    }});
    GuiTest::Child<QAction>(*grid, "popPrintableRemarks").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(note.Header<"remarks">().GetValue(), "") << "Esc takes nothing";
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& window = dynamic_cast<TInventoryRemarksWnd&>(modal);
        GuiTest::TypeText(&GuiTest::Child<QPlainTextEdit>(*window.DictFrame, "MText"),
                          QStringLiteral("Odbiór własny"));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    GuiTest::Child<QAction>(*grid, "popPrintableRemarks").trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(note.Header<"remarks">().GetValue(), "Odbiór własny");
    grid->SetObjectList(nullptr);
}

TEST_F(ProductsGridOptionsOverKvserver, TheZeroRateBoxOfAMarginInvoiceIsStoredAndShowsItsPart)
{
    Gxdataspace::TMarginInvoice margin;
    auto* row = margin.GetRecords()->AddNew();
    row->SetInserted(true);
    grid->SetObjectList(margin.GetRecords());
    grid->RefreshItems();
    host.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(host));
    QCheckBox& zeroRate = GuiTest::Child<QCheckBox>(*grid, "CBFlagZeroRate");
    const QLabel& summary = GuiTest::Child<QLabel>(*grid, "LSummary");
    ASSERT_TRUE(zeroRate.isVisible());
    EXPECT_FALSE(summary.text().contains(QStringLiteral("stawką 0%")));
    zeroRate.setFocus();
    QTest::keyClick(&zeroRate, Qt::Key_Space);
    EXPECT_TRUE(margin.GetMarginInvoiceData()->Prop<"flag_zero_rate">().GetValue());
    EXPECT_TRUE(summary.text().contains(QStringLiteral("w tym ze stawką 0%")))
        << summary.text().toStdString();
    QTest::keyClick(&zeroRate, Qt::Key_Space);
    EXPECT_FALSE(margin.GetMarginInvoiceData()->Prop<"flag_zero_rate">().GetValue());
    // The box stands above the buttons, and Tab goes on from it to the first of them.
    QTest::keyClick(&zeroRate, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &GuiTest::Child<QPushButton>(*grid, "BAddEmpty"));
    grid->SetObjectList(nullptr);
}

} // namespace
