// The items grid in a host window against a real kvserver on 127.0.0.1: products picked from the
// dictionary through the pick window, quantities and prices typed key by key, the totals line
// against the data model's totals, and the invoice saved and read back; a sorted invoice keeps
// its row ids; the grid's modes drawn at 100 % and 200 %.
#include "client/commons/factories/InvoiceFactory.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/documents/itemsgrid/rules/GridRowObjects.h"
#include "client/documents/itemsgrid/tests/GridOverKvserverFixture.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderData.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TProduct;
using Gxdataspace::TRegularInvoice;
using Listcontrols::TSmartListView;
using Velmocommons::Currency;

class ProductsGridOverKvserver : public GridTest::GridOverKvserver
{
protected:
    void SetUp() override
    {
        GridOverKvserver::SetUp();
        // A failed ASSERT in the base setup returns from that function alone, so without this
        // check the seeding would go on with no server or grid to rely on.
        if (HasFatalFailure())
            return;
        struct TSeed
        {
            const char* name;
            // Net price in hundredths of a zloty: 125 is 1.25.
            std::int64_t netGrosze;
            double rate;
        } const seeds[] = {{"Śruba M8", 125, 23}, {"Łożysko 6204", 3999, 8}};
        for (const TSeed& seed : seeds) {
            TProduct product;
            product.Prop<"name">().SetValue(seed.name);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(seed.rate);
            product.Prop<"calc_by">().SetValue(1u);
            // FromScaled counts in ten-thousandths, so the grosze are multiplied by 100: 3999
            // becomes 399900, which is 39.99.
            product.Prop<"net_price">().SetValue(Currency::FromScaled(seed.netGrosze * 100));
            // Works out the other price from the rate, the basis and the net price, so it comes
            // after all three are set and before the save.
            product.RecalculateDependentPrice();
            ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
        }
    }
    // Hands the list to the grid, fills the rows and brings the host window to the front. The
    // window has to be active, because the tests type into whichever widget has the focus. The
    // grid works on the caller's list, so edits land directly in the document.
    void Show(Datacore::TBasicObjectList* list)
    {
        grid->SetObjectList(list);
        grid->RefreshItems();
        host.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(host));
    }
    TSmartListView& List() const { return grid->ListView(); }
    // The text as the list shows it, with a decimal comma. The column is looked up in the grid's
    // current column set, so the same call works in different modes.
    QString Cell(int row, TGridColumn column) const
    {
        return List().Items().GetItems(row).GetValues(grid->Rules().Columns().IndexOf(column)).toString();
    }
    // Selects the cell and types text key by key, then Enter.
    void TypeInto(int row, TGridColumn column, const QString& text)
    {
        List().Items().Select(List().Items().GetItems(row), grid->Rules().Columns().IndexOf(column));
        List().setFocus();
        // Without the focus the keys below would go elsewhere and the later checks would fail for
        // a misleading reason.
        ASSERT_TRUE(List().hasFocus());
        // The first character goes to the list and opens the cell's editor; the rest has to go to
        // the editor, which has the focus by then. For 41.255 the list gets 4 and the editor gets
        // 1.255.
        GuiTest::TypeText(&List(), text.left(1));
        ASSERT_TRUE(List().Editing());
        GuiTest::TypeText(QApplication::focusWidget(), text.mid(1));
        // Enter goes to the editor and commits the text, which starts the recalculation of the
        // row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    std::string Amount(Currency amount) const { return AmountText(amount); }
    // As the user sees it: after the scroll area's pending layout (its scroll bars) ran.
    bool Screenshots(const QString& name)
    {
        QCoreApplication::processEvents();
        return GuiTest::SaveScreenshots(host, name);
    }

    // For the tests that build their invoice directly; the factory test works on the object that
    // the factory passes in.
    TRegularInvoice invoice;
};

// The invoice window's stand-in: the factory's new invoice is edited in the host window's grid.
class TGridHostEditor : public Clientcommons::TDocumentEditor
{
public:
    // Called by the factory in place of opening a window. The callback has to be set beforehand,
    // as calling an empty std::function throws. Its result goes back to the factory unchanged.
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode) override
    {
        return edit(object);
    }
    // No type is chosen; the test asks the factory for a plain invoice, not a correction.
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override { return std::nullopt; }

    std::function<bool(Datacore::TBasicDataObject&)> edit;
};

TEST_F(ProductsGridOverKvserver, PickedProductsAreTypedIntoSavedAndReadBack)
{
    // Filled inside the editor callback and compared after the invoice is read back. They hold
    // copies, so they don't depend on the edited invoice still existing.
    std::vector<std::pair<std::string, Currency>> typedRows;
    Currency typedNetTotal;
    TGridHostEditor window;
    // This does not run here but inside NewInvoice further down. It captures by reference, so
    // everything it uses has to outlive that call.
    window.edit = [&](Datacore::TBasicDataObject& object) {
        // The cast to a reference throws if the factory passes another kind of document, which
        // ends the test at once.
        auto& regular = dynamic_cast<TRegularInvoice&>(object);
        regular.InvoiceData<"calculation_mode">().SetValue(1u);
        regular.Header<"serial_no">().SetValue("FV 1/03/2024");
        Show(regular.GetRecords());
        // A new invoice starts with one untouched row, which the picked products are to replace.
        EXPECT_EQ(grid->GetItemCount(), 1);
        // The answer is queued before the click, because the click does not return until the modal
        // pick window has closed.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // Exactly the two seeded products, so selecting all of them below picks a known set.
            ASSERT_EQ(pick->Frame().GetRecordCount(), 2);
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(&GuiTest::Child<QPushButton>(*grid, "BAddFromList"), Qt::LeftButton);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // The pick window took the activation, and the typing below needs the host window active
        // again.
        EXPECT_TRUE(GuiTest::ActivateWindow(host));
        // The untouched row of the new regular gave way to the two picked products.
        EXPECT_EQ(grid->GetItemCount(), 2);
        EXPECT_EQ(regular.GetRecords()->GetItemCount(), 2);
        // The order in which the picked products arrive is not assumed: the screw is in row 0 or
        // 1, and 1 - screw is then the bearing's row.
        const int screw = Cell(0, TGridColumn::Name) == QStringLiteral("Śruba M8") ? 0 : 1;
        TypeInto(screw, TGridColumn::Quantity, QStringLiteral("4"));
        TypeInto(1 - screw, TGridColumn::NetPrice, QStringLiteral("41.255"));
        // 4 x 1.25 = 5.00.
        EXPECT_EQ(Cell(screw, TGridColumn::NetValue), QStringLiteral("5,00"));
        // The price keeps its extra digits and is shown with four decimals, while the value in the
        // next check is rounded to the grosz: 41.255 becomes 41.26.
        EXPECT_EQ(Cell(1 - screw, TGridColumn::NetPrice), QStringLiteral("41,2550"));
        EXPECT_EQ(Cell(1 - screw, TGridColumn::NetValue), QStringLiteral("41,26"));

        const Gxdataspace::TRegularInvoiceRecordsList& rows = *regular.GetRecords();
        std::vector<const Gxdataspace::TCurrency*> currencies;
        for (int index = 0; index < Gxdataspace::Currencies().GetItemCount(); ++index)
            currencies.push_back(Gxdataspace::Currencies().GetItem(index));
        const std::string suffix = CurrencySuffix(regular.Header<"base_currency">().GetValue(), currencies);
        // Built from the data model's own totals, so the label is checked against the rows and not
        // against numbers repeated here.
        const std::string expected = "Razem netto: " + Amount(rows.GetNetTotal()) + suffix +
                                     "     Razem brutto: " + Amount(rows.GetGrossTotal()) + suffix +
                                     "     Razem VAT: " + Amount(rows.GetVatTotal()) + suffix;
        EXPECT_EQ(GuiTest::Child<QLabel>(*grid, "LSummary").text().toStdString(), expected);
        // 5.00 + 41.26 = 46.26, in ten-thousandths 462600. This ties the totals used above to a
        // known amount.
        EXPECT_EQ(rows.GetNetTotal(), Currency::FromScaled(462600));
        EXPECT_TRUE(Screenshots(QStringLiteral("ProductsGrid_mode0")));
        EXPECT_TRUE(grid->ValidateItems(true));
        // Taken before the save, in list order, as names with rounded net values.
        for (int index = 0; index < rows.GetItemCount(); ++index)
            typedRows.emplace_back(rows.GetRecord(index)->GetProduct()->Prop<"name">().GetValue(),
                                   rows.GetRecord(index)->GetNetValue());
        typedNetTotal = rows.GetNetTotal();
        ConnectionTest::Seed().Save(regular);
        // The grid belongs to the fixture and stays alive after this call, so it lets go of the
        // invoice's rows before the editor returns.
        grid->SetObjectList(nullptr);
        // Tells the factory that the edit was accepted.
        return true;
    };
    Gxdataspace::TDocumentType kind = 1;
    const Clientcommons::TFactoryContext context{settings,
                                                 window,
                                                 ConnectionTest::Seed().Store(),
                                                 [](Gxdataspace::TCustomer*) {},
                                                 &Gxdataspace::Currencies(),
                                                 0};
    // Creates the invoice and passes it to window.EditModal, so the whole editing session above
    // happens within this line.
    const std::uint32_t id = Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);
    // Loading below goes by this id, so there is no point in going on without one.
    ASSERT_GT(id, 0u);
    TRegularInvoice loaded;
    loaded.SetId(id);
    ConnectionTest::Seed().Load(loaded);
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 2);
    std::vector<std::pair<std::string, Currency>> readRows;
    for (int index = 0; index < 2; ++index)
        readRows.emplace_back(loaded.GetRecords()->GetRecord(index)->GetProduct()->Prop<"name">().GetValue(),
                              loaded.GetRecords()->GetRecord(index)->GetNetValue());
    // Compares names and values in list order, so a swapped pair of rows fails as well as a wrong
    // amount.
    EXPECT_EQ(readRows, typedRows);
    EXPECT_EQ(loaded.GetRecords()->GetNetTotal(), typedNetTotal);
}

TEST_F(ProductsGridOverKvserver, AnEditedRowStaysAndARefusedProductLeavesNoRow)
{
    invoice.InvoiceData<"calculation_mode">().SetValue(1u);
    auto* typed = invoice.GetRecords()->AddNew();
    typed->SetInserted(true);
    // The name and the quantity make this a row in use, unlike the blank row of a new invoice, so
    // the picked products must not replace it.
    typed->GetProduct()->Prop<"name">().SetValue("Usługa");
    typed->GetQuantityObject()->SetFromText("1", true);
    Show(invoice.GetRecords());
    // Asked for each picked product, with a row that already carries the product's data. Clearing
    // allow refuses it, and the row must then not remain in the list.
    grid->OnCanAddPicked = [](Velmocommons::TObjectsFrame&, Datacore::TBasicDataObject& item, bool& allow) {
        const auto& row = dynamic_cast<const Gxdataspace::TRegInvoiceRecordBase&>(item);
        allow = row.GetProduct()->Prop<"name">().GetValue() != "Śruba M8";
    };
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        pick->Frame().List().selectAll();
        QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
    }});
    QTest::mouseClick(&GuiTest::Child<QPushButton>(*grid, "BAddFromList"), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // One typed row plus the one accepted product; a leftover of the refused screw would make it
    // three.
    ASSERT_EQ(invoice.GetRecords()->GetItemCount(), 2);
    EXPECT_EQ(invoice.GetRecords()->GetRecord(0)->GetProduct()->Prop<"name">().GetValue(), "Usługa");
    EXPECT_EQ(invoice.GetRecords()->GetRecord(1)->GetProduct()->Prop<"name">().GetValue(), "Łożysko 6204");
    EXPECT_EQ(grid->GetItemCount(), 2);
}

TEST_F(ProductsGridOverKvserver, ASortedInvoiceKeepsItsRowIds)
{
    invoice.InvoiceData<"calculation_mode">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV 2/03/2024");
    // Two equal names (x1, x2), and y sorting before them.
    for (const char* name : {"b", "b", "a"}) {
        auto* row = invoice.GetRecords()->AddNew();
        row->SetInserted(true);
        row->GetProduct()->Prop<"name">().SetValue(name);
        row->GetProduct()->Prop<"unit_type">().SetValue("szt.");
        // The count includes the row just added, so the quantities are 1, 2 and 3. They tell the
        // two rows named b apart once the sort has moved their values.
        row->GetQuantityObject()->SetFromText(std::to_string(invoice.GetRecords()->GetItemCount()), true);
    }
    ConnectionTest::Seed().Save(invoice);
    std::vector<std::uint32_t> ids;
    // The ids by place, taken after the save and before the sort; the final check looks for the
    // same ids at the same places.
    for (int index = 0; index < 3; ++index)
        ids.push_back(invoice.GetRecords()->GetItem(index)->GetId());
    // The sort runs on a second copy read from the store, so its rows come with ids that the store
    // has given them.
    TRegularInvoice stored;
    stored.SetId(invoice.GetId());
    ConnectionTest::Seed().Load(stored);
    Show(stored.GetRecords());
    // The grid asks before it sorts, and the answer is queued first because that question blocks
    // SortRows.
    GuiTest::AnswerModals({[](QWidget& modal) { GuiTest::Press(QMessageBox::Yes)(modal); }});
    grid->SortRows();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Cell(0, TGridColumn::Name), QStringLiteral("a"));
    // Written back as an update of the stored invoice, so that the read below shows which values
    // the existing row ids now carry.
    ConnectionTest::Seed().Update(stored);

    TRegularInvoice loaded;
    loaded.SetId(invoice.GetId());
    ConnectionTest::Seed().Load(loaded);
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 3);
    std::vector<std::pair<std::uint32_t, std::string>> read;
    for (int index = 0; index < 3; ++index) {
        const auto* row = loaded.GetRecords()->GetRecord(index);
        // Joins the name and the quantity into one text, such as b 2, so that a single comparison
        // covers both.
        read.emplace_back(row->GetId(), row->GetProduct()->Prop<"name">().GetValue() + " " +
                                            row->GetQuantityObject()->FormatQuantityPropertyText());
    }
    // Orders the pairs by id, which keeps the check independent of the order in which the rows are
    // read. The expected list relies on the ids rising with the places at the first save.
    std::sort(read.begin(), read.end());
    // The same rows, now holding y (quantity 3), x2 and x1.
    EXPECT_EQ(read, (std::vector<std::pair<std::uint32_t, std::string>>{
                        {ids[0], "a 3"}, {ids[1], "b 2"}, {ids[2], "b 1"}}));
}

TEST_F(ProductsGridOverKvserver, ACorrectionAndAnOrderAreDrawn)
{
    Gxdataspace::TCrtInvoice correction;
    correction.InvoiceData<"calculation_mode">().SetValue(3u);
    for (const char* name : {"Śruba M8", "Łożysko 6204"}) {
        Gxdataspace::TCrtInvoiceRecord& item = *correction.GetRecords()->AddNew();
        item.Prop<"name">().SetValue(name);
        // Both sides get the same rate, unit and quantity and differ in price alone.
        for (Gxdataspace::TCrtSubrecord* side : {item.GetBefore(), item.GetAfter()}) {
            side->GetProduct()->Prop<"unit_type">().SetValue("szt.");
            side->GetProduct()->Prop<"tax_rate">().SetValue(23.0);
            side->GetProduct()->Prop<"calc_by">().SetValue(1u);
            // The before side costs 10.00 and the after side 8.00, so the correction lowers the
            // price.
            side->GetProduct()->Prop<"net_price">().SetValue(
                Currency::FromScaled(side == item.GetBefore() ? 100000 : 80000));
            side->GetProduct()->RecalculateDependentPrice();
            side->GetQuantityObject()->SetFromText("2", true);
            // Comes last, since the side's values are computed from the prices and the quantity
            // set above.
            side->Recalculate();
        }
    }
    Show(correction.GetRecords());
    // Each of the two items takes two rows, one before and one after the correction. That is why
    // row 1 below is the after side of the first item.
    EXPECT_EQ(grid->GetItemCount(), 4);
    EXPECT_EQ(Cell(1, TGridColumn::CrtStage), QStringLiteral("po"));
    // A cell of the last after row is selected so that the screenshot also shows the selection.
    List().Items().Select(List().Items().GetItems(3), grid->Rules().Columns().IndexOf(TGridColumn::NetPrice));
    EXPECT_TRUE(Screenshots(QStringLiteral("ProductsGrid_mode2")));

    Gxdataspace::TOrder order;
    order.Header<"document_type">().SetValue(23u);
    order.GetOrderData()->Prop<"calculation_mode">().SetValue(3u);
    order.GetOrderData()->Prop<"discount_type">().SetValue(3u);
    for (const char* name : {"Śruba M8", "Wkręt 4x40 żółty"}) {
        auto* item = order.GetItems()->AddNew();
        // The order's items are reached through the base type they share with invoice rows; the
        // null check stops the test if an item is of another kind.
        auto* row = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase*>(item);
        ASSERT_NE(row, nullptr);
        row->GetProduct()->Prop<"name">().SetValue(name);
        row->GetProduct()->Prop<"unit_type">().SetValue("kg");
        row->GetProduct()->Prop<"tax_rate">().SetValue(8.0);
        row->GetProduct()->Prop<"calc_by">().SetValue(2u);
        // 12.345 gross, with a third decimal, so the drawing includes a price that is not a whole
        // number of grosze. Here the net price is the one derived.
        row->GetProduct()->Prop<"gross_price">().SetValue(Currency::FromScaled(123450));
        row->GetProduct()->RecalculateDependentPrice();
        row->GetQuantityObject()->SetFromText("1.5", true);
    }
    // An order window is wider: its grid has eleven columns.
    host.resize(1100, 320);
    Show(order.GetItems());
    EXPECT_EQ(grid->Rules().Mode(), TProductsGridMode::Order);
    EXPECT_FALSE(GuiTest::Child<QToolButton>(*grid, "BDispatchAndReturn").isVisible())
        << "no owner handles a dispatch";
    // With a handler in place the button has a purpose. The list is shown again afterwards, so
    // that the grid sets up its buttons with the handler known.
    grid->OnDispatchOrReturn = [](Clientdocuments::TProductsGridFrame&, int) {};
    Show(order.GetItems());
    EXPECT_TRUE(GuiTest::Child<QToolButton>(*grid, "BDispatchAndReturn").isVisible());
    EXPECT_TRUE(Screenshots(QStringLiteral("ProductsGrid_mode5")));
    // The order is a local object and the grid outlives it, so the list is taken away before the
    // test ends.
    grid->SetObjectList(nullptr);
}

// Each menu button is a split button: it is as wide as the same button without a menu plus its
// arrow, so the caption stays clear of the arrow, and
// a click on the caption pops the menu too.
TEST_F(ProductsGridOverKvserver, MenuButtonsKeepTheirCaptionsClearOfTheArrowAndPopTheirMenus)
{
    host.show();
    for (const char* name : {"BGDN", "BGRN", "BDispatchAndReturn", "BDiscounts"}) {
        QToolButton* button = &GuiTest::Child<QToolButton>(*grid, name);
        SCOPED_TRACE(button->objectName().toStdString());
        // The width of the arrow is asked of the style in use, so the check holds on platforms
        // that draw it wider or narrower.
        const int arrow = button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
        EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
        // The yardstick: a button with the same text and no menu. Its size hint plus the arrow is
        // the least width at which the caption stays free.
        QToolButton plain(&host);
        plain.setText(button->text());
        EXPECT_GE(button->sizeHint().width(), plain.sizeHint().width() + arrow)
            << "a caption " << button->fontMetrics().horizontalAdvance(button->text()) << " px wide";
        // A button can be hidden or disabled at this point, as BDispatchAndReturn is without a
        // handler. It is forced on so that the click can reach it.
        button->setVisible(true);
        button->setEnabled(true);
        // Lets the layout run first, because the click position is computed from the button's
        // actual size.
        QCoreApplication::processEvents();
        // Popped up: the click returns at once, with the menu open.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 4, button->height() / 2));
        // Waits for this button's own menu, so a popup left by another one would not count.
        EXPECT_TRUE(
            QTest::qWaitFor([button] { return QApplication::activePopupWidget() == button->menu(); }));
        // An open popup takes the mouse input, so it is closed before the next button has its
        // turn.
        if (QWidget* popped = QApplication::activePopupWidget())
            popped->close();
    }
}

// The captions and the menus' commands are those of the interface language, not the form's own.
TEST_F(ProductsGridOverKvserver, ItsCaptionsAndCommandsSpeakTheInterfaceLanguage)
{
    // The language outlasts the test, so the destructor sets it back to 0. This happens even when
    // a failed ASSERT or an exception leaves the test early.
    struct TPolishAgain
    {
        ~TPolishAgain() { GuiTest::UseClientLanguages(0); }
    } polishAgain;
    struct TCase
    {
        int language;
        const char* add;
        const char* gdn;
        const char* remarks;
        const char* drawGdn;
        const char* ksefDescriptions;
        const char* zeroRate;
    };
    for (const TCase& c :
         {TCase{1, "Add", "GDN", "Remarks", "Issue GDN...", "Additional KSeF descriptions...",
                "Summarize total amount taxated at the rate of 0%"},
          TCase{0, "Dodaj", "WZ", "Uwagi", "Wystaw WZ...", "Dodatkowe opisy KSeF...",
                "Wyodrębnij należności opodatkowane stawką 0%"}}) {
        SCOPED_TRACE(c.language);
        GuiTest::UseClientLanguages(c.language);
        // A new frame for each language, because the fixture's grid was built during setup, before
        // the switch. The captions are read from a frame created under the language being checked.
        const TProductsGridFrame shown(server.recorder, *pick, settings);
        const auto caption = [&](const char* name) {
            // The mnemonic marker is removed, so the expected texts are plain and a changed
            // shortcut letter does not fail the test.
            return GuiTest::WithoutMnemonic(GuiTest::Child<QAbstractButton>(shown, name).text());
        };
        EXPECT_EQ(caption("BAddEmpty"), QString::fromUtf8(c.add));
        EXPECT_EQ(caption("BGDN"), QString::fromUtf8(c.gdn));
        EXPECT_EQ(caption("BComment"), QString::fromUtf8(c.remarks));
        EXPECT_EQ(caption("CBFlagZeroRate"), QString::fromUtf8(c.zeroRate));
        EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QAction>(shown, "popDrawGDN").text()),
                  QString::fromUtf8(c.drawGdn));
        EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QAction>(shown, "popKad").text()),
                  QString::fromUtf8(c.ksefDescriptions));
    }
}

} // namespace

namespace {

// How the user asks the product cell for the dictionary.
struct TDictionaryKeys
{
    // Also becomes the end of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Sends the keys or the click. It gets the list with the product cell selected and focused.
    std::function<void(Listcontrols::TSmartListView& list)> press;
};

class ProductCellOverKvserver : public ProductsGridOverKvserver,
                                public testing::WithParamInterface<TDictionaryKeys>
{
};

// The pick window's row of the product of that name, picked with Enter.
void PickNamed(Clientdictionaries::TProductsPickWnd& pick, QWidget& modal, const QString& name)
{
    // A failure leaves only this helper; the calling test carries on and fails at its own checks.
    ASSERT_TRUE(GuiTest::ActivateWindow(modal));
    QTableView& list = pick.Frame().List();
    // One cell takes one product, so the window must not allow several here, whereas the button
    // that adds products lets the user select all.
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    QModelIndex cell;
    // Searches column by column, since the position of the name column is not assumed, and stops
    // at the first exact hit.
    for (int column = 0; column < list.model()->columnCount() && !cell.isValid(); ++column) {
        const QModelIndexList hits =
            list.model()->match(list.model()->index(0, column), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        if (!hits.isEmpty())
            cell = hits.front();
    }
    // Without this check an unknown name would go on with an invalid index, and Enter would pick
    // nothing or another row.
    ASSERT_TRUE(cell.isValid()) << name.toStdString();
    list.setFocus();
    list.setCurrentIndex(cell);
    // Makes the row both current and selected, so Enter picks exactly this product.
    list.selectRow(cell.row());
    QTest::keyClick(&list, Qt::Key_Return);
}

TEST_P(ProductCellOverKvserver, TheDictionaryFillsTheRowOfTheProductCell)
{
    invoice.InvoiceData<"calculation_mode">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV 7/03/2024");
    // Two rows in use, with the second to be filled: a product put into the wrong row or into a
    // new one then shows.
    for (const char* name : {"Usługa", "Do wyboru"}) {
        auto* typed = invoice.GetRecords()->AddNew();
        typed->SetInserted(true);
        typed->GetProduct()->Prop<"name">().SetValue(name);
        typed->GetQuantityObject()->SetFromText("1", true);
    }
    Show(invoice.GetRecords());
    const int nameColumn = grid->Rules().Columns().IndexOf(TGridColumn::Name);
    List().Items().Select(List().Items().GetItems(1), nameColumn);
    List().setFocus();
    // Queued before the keys are sent, as the pick window may open and block within the press
    // itself.
    GuiTest::AnswerModals({[&](QWidget& modal) { PickNamed(*pick, modal, QStringLiteral("Łożysko 6204")); }});
    GetParam().press(List());
    // Keeps checking for a while, because the window may also open after the key press has
    // returned.
    QTRY_VERIFY(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(GuiTest::ActivateWindow(host));
    // The picked product took the row; no row was added and the other row kept its product.
    ASSERT_EQ(grid->GetItemCount(), 2);
    EXPECT_EQ(Cell(0, TGridColumn::Name), QStringLiteral("Usługa"));
    EXPECT_EQ(Cell(1, TGridColumn::Name), QStringLiteral("Łożysko 6204"));
    EXPECT_EQ(Cell(1, TGridColumn::NetPrice), QStringLiteral("39,99"));
    // Typing into the filled row shows that it calculates with the picked product's price: 3 x
    // 39.99 = 119.97.
    TypeInto(1, TGridColumn::Quantity, QStringLiteral("3"));
    EXPECT_EQ(Cell(1, TGridColumn::NetValue), QStringLiteral("119,97"));
    ASSERT_TRUE(grid->ValidateItems(true));
    ConnectionTest::Seed().Save(invoice);

    TRegularInvoice loaded;
    loaded.SetId(invoice.GetId());
    ConnectionTest::Seed().Load(loaded);
    ASSERT_EQ(loaded.GetRecords()->GetItemCount(), 2);
    EXPECT_EQ(loaded.GetRecords()->GetRecord(0)->GetProduct()->Prop<"name">().GetValue(), "Usługa");
    EXPECT_EQ(loaded.GetRecords()->GetRecord(1)->GetProduct()->Prop<"name">().GetValue(), "Łożysko 6204");
    // The same 119.97 in ten-thousandths, now from the stored row.
    EXPECT_EQ(loaded.GetRecords()->GetRecord(1)->GetNetValue(), Currency::FromScaled(1199700));
    // The grid belongs to the base fixture, whose members are destroyed after this class's
    // invoice, so it lets go of the rows first.
    grid->SetObjectList(nullptr);
}

// The same test for each way of reaching the dictionary, so all of them have to end with the same
// row filled. The lambda at the end names each case after its keys.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProductCellOverKvserver,
    testing::Values(
        TDictionaryKeys{"F2", [](Listcontrols::TSmartListView& list) { QTest::keyClick(&list, Qt::Key_F2); }},
        TDictionaryKeys{"CtrlEnter",
                        [](Listcontrols::TSmartListView& list) {
                            // With Ctrl held, Enter opens the dictionary instead of acting on the
                            // cell's text.
                            QTest::keyClick(&list, Qt::Key_Return, Qt::ControlModifier);
                        }},
        TDictionaryKeys{"F2WhileTyping",
                        [](Listcontrols::TSmartListView& list) {
                            // One letter opens the cell's editor, so F2 then goes to the editor
                            // and not to the list. The half-typed text must not survive the pick.
                            GuiTest::TypeText(&list, QStringLiteral("Ł"));
                            ASSERT_TRUE(list.Editing());
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
                        }},
        TDictionaryKeys{"CellButton",
                        [](Listcontrols::TSmartListView& list) {
                            // The small button inside the selected cell, found by its object name;
                            // it has to exist and be visible before it can be clicked.
                            auto* button = list.findChild<QToolButton*>(QStringLiteral("EditButton"));
                            ASSERT_NE(button, nullptr);
                            ASSERT_TRUE(button->isVisible());
                            QTest::mouseClick(button, Qt::LeftButton);
                        }}),
    [](const testing::TestParamInfo<TDictionaryKeys>& test) { return std::string(test.param.name); });

TEST_F(ProductsGridOverKvserver, AltEnterOnTheProductCellOpensTheItemOptions)
{
    auto* typed = invoice.GetRecords()->AddNew();
    typed->SetInserted(true);
    typed->GetProduct()->Prop<"name">().SetValue("Usługa");
    Show(invoice.GetRecords());
    List().Items().Select(List().Items().GetItems(0), grid->Rules().Columns().IndexOf(TGridColumn::Name));
    List().setFocus();
    QString opened;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The class name is noted while the window is still open, and Escape then closes it
        // without accepting anything.
        opened = QString::fromLatin1(modal.metaObject()->className());
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    QTest::keyClick(&List(), Qt::Key_Return, Qt::AltModifier);
    QTRY_VERIFY(GuiTest::AllModalsAnswered());
    // The meta-object's name includes the namespace. It tells the options window from the pick
    // window, which other keys open from the same cell.
    EXPECT_EQ(opened, QStringLiteral("Clientdocuments::TExtendedItemOptionsWnd"));
    // The cancelled window leaves the row as it was: none added and the name unchanged.
    EXPECT_EQ(grid->GetItemCount(), 1);
    EXPECT_EQ(Cell(0, TGridColumn::Name), QStringLiteral("Usługa"));
    grid->SetObjectList(nullptr);
}

} // namespace
