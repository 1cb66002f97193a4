// The "GTU and procedures" window and its two check lists: every code's bit round trips through its
// list and bits without a row are dropped; the window shows the document's sets, edits only those the
// document keeps as its own, and Cancel leaves the document untouched.
#include "client/dictionaries/products/ProceduresDictionaryFrame.h"
#include "client/dictionaries/products/ProductGroupsAndProceduresWnd.h"
#include "client/dictionaries/products/ProductGroupsDictionaryFrame.h"
#include "client/dictionaries/rules/TaxMarkingsRules.h"
#include "shared/datamodel/helpers/TaxBitSets.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// Takes row n of the list to be codes[n], so the frame must keep the table's order. bitWithoutRow
// has to be a bit that no code uses: were it one of them, the combined value would equal all and
// the last check would pass without a bit being dropped.
template <typename TFrame> void ExpectRoundTrips(std::span<const TTaxCode> codes, std::uint32_t bitWithoutRow,
                                                 std::string (*codeText)(std::uint32_t))
{
    TFrame frame;
    std::uint32_t all = 0;
    for (int row = 0; row < static_cast<int>(codes.size()); ++row) {
        const TTaxCode& code = codes[static_cast<std::size_t>(row)];
        SCOPED_TRACE(codeText(code.bit));
        EXPECT_FALSE(codeText(code.bit).empty());
        EXPECT_EQ(frame.ListView().topLevelItem(row)->text(0).toStdString(), codeText(code.bit));
        // The frame is reused for all codes, so a count of 1 also proves that SetValue unticks the
        // row of the code before.
        frame.SetValue(code.bit);
        EXPECT_EQ(frame.GetValue(), code.bit);
        EXPECT_EQ(frame.GetCheckedCount(), 1);
        all |= code.bit;
    }
    frame.SetValue(all | bitWithoutRow);
    EXPECT_EQ(frame.GetValue(), all) << "a bit without a row is dropped";
    EXPECT_EQ(frame.GetCheckedCount(), static_cast<int>(codes.size()));
}

TEST(TaxCodeLists, EveryCodeRoundTripsThroughItsList)
{
    GuiTest::UseClientLanguages(0);
    // Fixed sizes guard the loops: an empty or shortened table would otherwise pass with fewer
    // codes tried.
    ASSERT_EQ(GtuGroups().size(), 13U);
    ASSERT_EQ(Procedures().size(), 15U);
    ExpectRoundTrips<TProductGroupsDictionaryFrame>(GtuGroups(), 0x100, &Gxdataspace::ProductGroupsToText);
    ExpectRoundTrips<TProceduresDictionaryFrame>(Procedures(), 0x200, &Gxdataspace::ProceduresToText);
}

// The invoice is declared before the window, so it is destroyed after it and the pointer given to
// SetInvoice stays valid for the window's whole life.
class ProductGroupsAndProceduresWndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        auto& data = *invoice.GetBasicInvoiceData();
        // Two bits in each set: 0x1001 is 0x1000 + 0x1 and 0x2001 is 0x2000 + 0x1. The print flag
        // of the product groups is left unset, so the tests can tell it from that of the
        // procedures.
        data.Prop<"product_groups">().SetValue(0x1001);
        data.Prop<"procedures">().SetValue(0x2001);
        data.Prop<"render_procedures">().SetValue(true);
    }
    void Open()
    {
        // The document goes in before ObjectToControls, which fills the controls from it. A second
        // Open therefore throws away what was ticked before.
        window.SetInvoice(&invoice);
        window.ObjectToControls();
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
    }
    // Ticks the list's row with the bit, as the user does.
    static void Toggle(Velmocommons::TStaticCheckboxDictionaryFrame& frame, std::span<const TTaxCode> codes,
                       std::uint32_t bit)
    {
        for (int row = 0; row < static_cast<int>(codes.size()); ++row) {
            // A bit without a row ticks nothing and reports nothing; the check of the resulting
            // set is what would show it.
            if (codes[static_cast<std::size_t>(row)].bit == bit) {
                QTreeWidgetItem* item = frame.ListView().topLevelItem(row);
                item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
        }
    }

    Gxdataspace::TRegularInvoice invoice;
    TProductGroupsAndProceduresWnd window;
};

// The invoice has neither legacy flag set, so both lists show its sets but are disabled, while the
// print flags can still be changed.
TEST_F(ProductGroupsAndProceduresWndTest, AnInvoiceWithoutOwnSetsChangesOnlyThePrintFlags)
{
    Open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("GTU i procedury"));
    EXPECT_EQ(window.PageControl->currentWidget(), window.TSProductGroups);
    EXPECT_EQ(window.ProductGroupsDictionaryFrame->GetValue(), 0x1001U);
    EXPECT_FALSE(window.ProductGroupsDictionaryFrame->isEnabled());
    EXPECT_FALSE(window.ProceduresDictionaryFrame->isEnabled());
    EXPECT_TRUE(window.CBRenderProcedures->isChecked());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ProductGroupsAndProceduresWnd")));

    window.CBRenderProductGroups->setFocus();
    // Space flips the flag from false to true; the sets must come back as they were loaded.
    QTest::keyClick(window.CBRenderProductGroups, Qt::Key_Space);
    window.BOK->click();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    window.ControlsToObject();
    EXPECT_EQ(MarkingsOf(invoice), (TTaxMarkings{0x1001, true, 0x2001, true}));
}

TEST_F(ProductGroupsAndProceduresWndTest, OwnSetsAreEditedAndCancelKeepsTheDocument)
{
    auto& data = *invoice.GetBasicInvoiceData();
    // These two flags make the sets the invoice's own, which enables the lists.
    data.Prop<"legacy_product_groups">().SetValue(true);
    data.Prop<"legacy_procedures">().SetValue(true);
    Open();
    EXPECT_TRUE(window.ProductGroupsDictionaryFrame->isEnabled());
    // Toggling 0x1000 and 0x1 takes 0x1001 to 0 on screen only; after Escape the invoice must
    // still hold 0x1001.
    Toggle(*window.ProductGroupsDictionaryFrame, GtuGroups(), 0x1000);
    Toggle(*window.ProductGroupsDictionaryFrame, GtuGroups(), 0x1);
    window.PageControl->setCurrentWidget(window.TSProcedures);
    Toggle(*window.ProceduresDictionaryFrame, Procedures(), 0x4000);
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ProductGroupsAndProceduresWndProcedures")));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(MarkingsOf(invoice), (TTaxMarkings{0x1001, false, 0x2001, true})) << "Cancel writes nothing";

    Open();
    // The same toggles again give 0 only because Open reloaded 0x1001; on the ticks left from the
    // cancelled round they would give 0x1001 back. For the procedures 0x2001 + 0x4000 makes
    // 0x6001.
    Toggle(*window.ProductGroupsDictionaryFrame, GtuGroups(), 0x1000);
    Toggle(*window.ProductGroupsDictionaryFrame, GtuGroups(), 0x1);
    Toggle(*window.ProceduresDictionaryFrame, Procedures(), 0x4000);
    window.BOK->click();
    window.ControlsToObject();
    EXPECT_EQ(MarkingsOf(invoice), (TTaxMarkings{0, false, 0x6001, true})) << "no GTU row left: 0";
}

// A null invoice set after an order must not displace the order: the list still shows its 0x4.
TEST_F(ProductGroupsAndProceduresWndTest, ANullDocumentLeavesTheEditedOne)
{
    Gxdataspace::TOrder order;
    order.GetOrderData()->Prop<"product_groups">().SetValue(0x4);
    window.SetOrder(&order);
    window.SetInvoice(nullptr);
    window.ObjectToControls();
    EXPECT_EQ(window.ProductGroupsDictionaryFrame->GetValue(), 0x4U);
    EXPECT_FALSE(window.ProductGroupsDictionaryFrame->isEnabled());
    // The list is disabled for the user, yet a value set by code is written: ControlsToObject
    // takes what an order's list shows, enabled or not, so 0x4 becomes 0x8.
    window.ProductGroupsDictionaryFrame->SetValue(0x8);
    window.ControlsToObject();
    EXPECT_EQ(order.GetOrderData()->Prop<"product_groups">().GetValue(), 0x8U) << "an order takes every set shown";
}

} // namespace
