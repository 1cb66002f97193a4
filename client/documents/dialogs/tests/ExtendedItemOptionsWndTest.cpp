// The extended item options window offscreen over real document rows: a VAT item's codes, excise
// and single GTU and procedure choices stored on OK with the apply-to-all call, a VAT RR item
// without GTU or procedures and with attachment 15 cleared, a document keeping its procedures
// for the whole document, and Cancel storing nothing.
#include "client/documents/dialogs/ExtendedItemOptionsWnd.h"
#include "client/documents/itemframes/InvoiceItemProceduresDictionaryFrame.h"

#include "client/dictionaries/products/ProductGroupsDictionaryFrame.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;
using Gxdataspace::TStockManagingRecordBase;

// Selecting everything first makes the typed text replace what the field was loaded with instead
// of being added to it.
void TypeInField(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    GuiTest::TypeText(edit, text);
}

// Ticks a row of a check list by its check box, as a click does.
void Tick(QTreeWidget& list, int row)
{
    list.topLevelItem(row)->setCheckState(0, Qt::Checked);
}

// Holds one window and one list view per test. The rows are created by the tests and passed to
// Open, which puts them behind a list item, because the window reads its row through an item and
// not directly.
class ExtendedItemOptionsWndTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        view.Columns().Add();
    }

    // Opens the window on the row as the grid's name cell does, runs the action on it, and answers
    // whether it closed with OK.
    bool Open(Datacore::TBasicDataObject& row, const std::function<void()>& action)
    {
        // Each call adds another item, so a test that opens the same row twice has two items and
        // the window points at the newer one. The item keeps only the row's address, so the row
        // must stay alive while the window is in use.
        Listcontrols::TSmartListItem& item = view.Items().Add();
        item.Data = &row;
        window.Item = &item;
        // The answer is queued before exec, since exec blocks until the window closes. The action
        // must therefore close the window itself, by OK or Escape.
        GuiTest::AnswerModals({[&](QWidget&) {
            EXPECT_TRUE(GuiTest::ActivateWindow(window));
            action();
        }});
        const bool ok = window.exec() == QDialog::Accepted;
        // Catches an answer that was queued but not used, for example when the window did not open
        // and the action's own checks did not run.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return ok;
    }

    Listcontrols::TSmartListView view;
    TExtendedItemOptionsWnd window;
};

TEST_F(ExtendedItemOptionsWndTest, AVatItemStoresItsCodesExciseGroupAndProcedure)
{
    Gxdataspace::TRegularInvoice invoice;
    // With this flag set, the accompanying document box is expected to be enabled. The last test
    // leaves the flag alone and expects the box disabled.
    invoice.GetBasicInvoiceData()->Prop<"isg">().SetValue(true);
    auto& row = dynamic_cast<TStockManagingRecordBase&>(*invoice.GetRecords()->AddNew());
    row.GetProduct()->Prop<"name">().SetValue("Skuter elektryczny");
    row.GetProduct()->Prop<"ean">().SetValue("5900000000001");
    int applied = 0;
    // The callback captures a local counter by reference, so it is valid only until the end of
    // this test.
    window.OnApplyToAll = [&](TExtendedItemOptionsWnd&) { ++applied; };
    const bool ok = Open(row, [&] {
        EXPECT_EQ(window.EName->text(), QStringLiteral("Skuter elektryczny"));
        EXPECT_EQ(window.EEan->text(), QStringLiteral("5900000000001"));
        EXPECT_TRUE(window.PageControl->isTabVisible(window.PageControl->indexOf(window.TSProcedures)));
        EXPECT_TRUE(window.CBNmtAccompanyingDocument->isEnabled());
        EXPECT_FALSE(window.SBTranslatedValues->isEnabled());
        // The surrounding spaces are there to be trimmed: only the 13 digits may reach the
        // product.
        TypeInField(window.EEan, QStringLiteral("  5901234123457 "));
        TypeInField(window.EPkwiu, QStringLiteral("30.92.10.0"));
        // Typed with a decimal comma and a single decimal. Amounts are scaled by 10000, so 12.5 is
        // compared below as 125000.
        TypeInField(window.EDeclaredExciseAmount, QStringLiteral("12,5"));
        window.CBNmtAccompanyingDocument->setChecked(true);
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ExtendedItemOptionsWnd")));
        window.PageControl->setCurrentWidget(window.TSProductGroups);
        QTreeWidget& groups = window.ProductGroupsDictionaryFrame->ListView();
        // Two rows are ticked one after the other to show that the list allows a single choice:
        // row 0 must lose its tick when row 6 gets one.
        Tick(groups, 0);
        Tick(groups, 6);
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ExtendedItemOptionsWnd_Groups")));
        window.PageControl->setCurrentWidget(window.TSProcedures);
        QTreeWidget& procedures = window.InvoiceItemProceduresDictionaryFrame->ListView();
        // The same single choice applies to procedures: after rows 0 and 2 only one bit, 0x10, is
        // expected in the stored value.
        Tick(procedures, 0);
        Tick(procedures, 2);
        // This box makes OK call OnApplyToAll, which the counter below expects exactly once.
        window.CBProceduresApplyToAll->setChecked(true);
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ExtendedItemOptionsWnd_Procedures")));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    const Gxdataspace::TProduct& product = *row.GetProduct();
    EXPECT_EQ(product.Prop<"ean">().GetValue(), "5901234123457");
    EXPECT_EQ(product.Prop<"pkwiu">().GetValue(), "30.92.10.0");
    // The expected bit is taken from the table that defines the groups, so the check ties row 6 of
    // the list to entry 6 of the table.
    EXPECT_EQ(product.Prop<"groups">().GetValue(), Clientdictionaries::GtuGroups()[6].bit) << "the second tick clears the first";
    const Gxdataspace::TInvoiceItemOptions& options = *row.GetItemOptions();
    EXPECT_EQ(options.Prop<"procedure">().GetValue(), 0x10u);
    EXPECT_EQ(options.Prop<"declared_excise_amount">().GetValue(), Velmocommons::Currency::FromScaled(125000));
    EXPECT_TRUE(options.Prop<"nmt_accompanying_document">().GetValue());
    EXPECT_EQ(applied, 1);

    // Shown again with two decimals.
    Open(row, [&] {
        // The field is filled from the stored amount, not from the text typed before, so one typed
        // decimal comes back as two.
        EXPECT_EQ(window.EDeclaredExciseAmount->text(),
                  QString::fromStdString(Velmocommons::CurrencyToText(Velmocommons::Currency::FromScaled(125000), 2)));
        // Escape closes the second showing. Its result is ignored because only the displayed text
        // matters here.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
}

TEST_F(ExtendedItemOptionsWndTest, AVatRrItemHasNoGroupsNorProceduresAndNoAttachment)
{
    Gxdataspace::TRRInvoice invoice;
    auto& row = dynamic_cast<TStockManagingRecordBase&>(*invoice.GetRecords()->AddNew());
    // Preset to true so that the false read after OK proves the window cleared it, and is not just
    // the default.
    row.GetProduct()->Prop<"attachment_15">().SetValue(true);
    // A group is preset although its tab will be hidden. OK must leave the 4 as it is and not
    // overwrite it with the empty choice of a list the user could not see.
    row.GetProduct()->Prop<"groups">().SetValue(4);
    const bool ok = Open(row, [&] {
        EXPECT_FALSE(window.PageControl->isTabVisible(window.PageControl->indexOf(window.TSProductGroups)));
        EXPECT_FALSE(window.PageControl->isTabVisible(window.PageControl->indexOf(window.TSProcedures)));
        EXPECT_FALSE(window.CBAttachment15->isChecked());
        EXPECT_FALSE(window.CBAttachment15->isEnabled());
        EXPECT_FALSE(window.EDeclaredExciseAmount->isVisible()) << "no item options";
        EXPECT_FALSE(window.BNmt->isVisible());
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ExtendedItemOptionsWnd_RR")));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(row.GetProduct()->Prop<"attachment_15">().GetValue());
    EXPECT_EQ(row.GetProduct()->Prop<"groups">().GetValue(), 4u);
}

TEST_F(ExtendedItemOptionsWndTest, DocumentWideProceduresStayAndCancelStoresNothing)
{
    Gxdataspace::TRegularInvoice invoice;
    // This flag makes the procedures belong to the whole document, so the window hides their tab
    // for the single item.
    invoice.GetBasicInvoiceData()->Prop<"legacy_procedures">().SetValue(true);
    auto& row = dynamic_cast<TStockManagingRecordBase&>(*invoice.GetRecords()->AddNew());
    row.GetItemOptions()->Prop<"procedure">().SetValue(0x100);
    int applied = 0;
    window.OnApplyToAll = [&](TExtendedItemOptionsWnd&) { ++applied; };
    ASSERT_TRUE(Open(row, [&] {
        EXPECT_FALSE(window.PageControl->isTabVisible(window.PageControl->indexOf(window.TSProcedures)));
        EXPECT_FALSE(window.CBNmtAccompanyingDocument->isEnabled()) << "no intra-Community supply";
        // Set from code while the procedures tab is hidden. A ticked box must have no effect then:
        // the item keeps 0x100 and the callback count stays 0.
        window.CBProceduresApplyToAll->setChecked(true);
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }));
    EXPECT_EQ(row.GetItemOptions()->Prop<"procedure">().GetValue(), 0x100u);
    EXPECT_EQ(applied, 0);

    // Opens the same row again and leaves with Escape after typing a code. The empty code in the
    // product shows that fields are stored on OK and not while typing.
    EXPECT_FALSE(Open(row, [&] {
        TypeInField(window.ECn, QStringLiteral("8711"));
        QTest::keyClick(&window, Qt::Key_Escape);
    }));
    EXPECT_EQ(row.GetProduct()->Prop<"cn">().GetValue(), "");
}

} // namespace
