// The discount dialog offscreen, as a table of round trips: a document's type and discounts into
// the dialog under the allowed flags, a choice clicked and a percentage typed, then OK or Cancel
// and what the document holds afterwards. The settings combo maps its entries to types.
#include "client/documents/dialogs/DiscountWnd.h"
#include "client/sales/frames/DiscountTypeFrame.h"
#include "client/documents/options/DiscountRules.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

// One round trip: the state to start from, what is done in the dialog, and what the document must
// hold afterwards. Each case starts with a document discount of 0.125 and a customer discount of
// 0.05, so these numbers in the stored fields mean "unchanged".
struct TDiscountCase
{
    const char* name;
    std::uint32_t type;
    // A set of bits that can be combined, such as 4 | 8 for the cases in which the customer's
    // discount is not offered.
    std::uint8_t allowed;
    // The radio clicked, null for none; the text typed into the edit it enables.
    const char* radio;
    const char* typed;
    bool ok;
    std::uint32_t storedType;
    double storedDiscount;
    double storedCustomerDiscount;
};

class DiscountWndTest : public testing::TestWithParam<TDiscountCase>
{
protected:
    static void SetUpTestSuite()
    {
        // The model is registered once, before the first invoice of the suite is made.
        Gxdataspace::RegisterDataModel();
        GuiTest::UseClientLanguages(0);
    }
};

TEST_P(DiscountWndTest, TheChoiceReachesTheDocumentOnlyOnOk)
{
    const TDiscountCase& c = GetParam();
    // Being static, the window carries its state from one case into the next, so each case has to
    // set modes and document and load again before it runs the dialog.
    static Clientdocuments::TDiscountWnd window; // made once and kept, as the program does
    Gxdataspace::TRegularInvoice invoice;
    invoice.GetDiscountTypeProperty()->SetValue(c.type);
    invoice.GetDiscountProperty()->SetValue(0.125);
    invoice.GetRecipient()->Prop<"discount">().SetValue(0.05);

    window.SetAllowedModes(c.allowed);
    window.SetDocument(&invoice);
    window.LoadFromDocument();
    bool customerDisabled = false;
    QString shownCustomer;
    // The answer is queued before exec, because exec blocks until the dialog closes. An ASSERT in
    // here leaves only the lambda, not the test.
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        customerDisabled = !window.RBCustomer->isEnabled();
        shownCustomer = window.ECustomer->text();
        if (c.radio != nullptr) {
            auto* radio = window.findChild<QRadioButton*>(QLatin1String(c.radio));
            radio->setFocus();
            QTest::keyClick(radio, Qt::Key_Space);
        }
        if (c.typed != nullptr) {
            // The edit is found by what the clicked radio enabled: the customer's edit if it is
            // enabled, otherwise the one for the products' total.
            QLineEdit* edit = window.ECustomer->isEnabled() ? window.ECustomer : window.EProductsTotal;
            edit->setFocus();
            edit->selectAll();
            GuiTest::TypeText(edit, QString::fromUtf8(c.typed));
        }
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("DiscountWnd_") + QString::fromLatin1(c.name)));
        QTest::keyClick(window.focusWidget(), c.ok ? Qt::Key_Return : Qt::Key_Escape);
    }});
    const bool accepted = window.exec() == QDialog::Accepted;
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(accepted, c.ok);
    // The dialog does not write to the document by itself; the caller stores after OK, and this
    // step stands in for that caller.
    if (accepted)
        window.StoreToDocument();
    if ((c.allowed & Clientdocuments::DiscountAllowsCustomer) == 0) {
        EXPECT_TRUE(customerDisabled);
        // The recipient has 0.05, yet the edit has to show 0 when the customer's discount is not
        // allowed.
        EXPECT_EQ(shownCustomer, QStringLiteral("0"));
    }
    EXPECT_EQ(invoice.GetDiscountTypeProperty()->GetValue(), c.storedType);
    EXPECT_DOUBLE_EQ(invoice.GetDiscountProperty()->GetValue(), c.storedDiscount);
    EXPECT_DOUBLE_EQ(invoice.GetRecipient()->Prop<"discount">().GetValue(), c.storedCustomerDiscount);
}

// CustomerTyped turns "7" into 0.07 on the customer and leaves the document's 0.125 alone.
// AllItemsTyped goes from type 3 to 2 and expects "-7" to be stored as 0.07, without the sign.
// EachItemKeepsTheDiscount changes only the type, to 3. CancelLeavesAll types 30 and still expects
// type 2 and both starting discounts.
INSTANTIATE_TEST_SUITE_P(
    RoundTrips, DiscountWndTest,
    testing::Values(
        TDiscountCase{"CustomerTyped", 0, 2 | 4 | 8, "RBCustomer", "7", true, 1, 0.125, 0.07},
        TDiscountCase{"AllItemsNegative", 1, 2 | 4 | 8, "RBProducts", nullptr, true, 0, 0.125, 0.05},
        TDiscountCase{"AllItemsTyped", 3, 4 | 8, "RBProductsTotal", "-7", true, 2, 0.07, 0.05},
        TDiscountCase{"EachItemKeepsTheDiscount", 2, 2 | 4 | 8, "RBIndividualProducts", nullptr, true, 3, 0.125, 0.05},
        TDiscountCase{"NoCustomerAllowed", 1, 4 | 8, "RBNoDiscounts", nullptr, true, 0, 0.125, 0.05},
        TDiscountCase{"CancelLeavesAll", 2, 2 | 4 | 8, "RBCustomer", "30", false, 2, 0.125, 0.05}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DiscountWnd, LoadShowsTheDocumentsPercentages)
{
    Gxdataspace::RegisterDataModel();
    GuiTest::UseClientLanguages(0);
    Clientdocuments::TDiscountWnd window;
    Gxdataspace::TRegularInvoice invoice;
    invoice.GetDiscountTypeProperty()->SetValue(2);
    invoice.GetDiscountProperty()->SetValue(0.125);
    window.SetAllowedModes(2 | 4 | 8);
    window.SetDocument(&invoice);
    window.LoadFromDocument();
    EXPECT_TRUE(window.RBProducts->isChecked());
    // Two radios are checked at once, so this one belongs to a different group from RBProducts.
    EXPECT_TRUE(window.RBProductsTotal->isChecked());
    EXPECT_EQ(window.EProductsTotal->text(), QString::fromStdString(Velmocommons::PercentToText(0.125, false)));
    EXPECT_TRUE(window.EProductsTotal->isEnabled());
    EXPECT_FALSE(window.ECustomer->isEnabled());
    // Type 9 matches no choice. The window still shows type 2 from the first load, so the second
    // load has to clear that choice and not merely skip setting one.
    invoice.GetDiscountTypeProperty()->SetValue(9);
    window.LoadFromDocument();
    for (const QRadioButton* radio : {window.RBCustomer, window.RBProducts, window.RBNoDiscounts})
        EXPECT_FALSE(radio->isChecked()) << radio->objectName().toStdString();
}

TEST(DiscountTypeFrame, EntriesMapToTypesAndUnknownTypesKeepTheChoice)
{
    GuiTest::UseClientLanguages(0);
    TDiscountTypeFrame frame;
    ASSERT_EQ(frame.CBDiscountType->count(), 4);
    EXPECT_EQ(frame.GetDiscountType(), 0u);
    struct TCase
    {
        std::uint32_t set;
        int entry;
        std::uint32_t read;
    };
    // The entries stand in the order of types 1, 3, 2, 0. The order of the cases matters for the
    // last one: the unknown type 5 keeps the entry chosen just before, which is entry 3, and so
    // reads as 0.
    for (const TCase& c : {TCase{1, 0, 1}, TCase{3, 1, 3}, TCase{2, 2, 2}, TCase{0, 3, 0}, TCase{5, 3, 0}}) {
        frame.SetDiscountType(c.set);
        EXPECT_EQ(frame.CBDiscountType->currentIndex(), c.entry) << c.set;
        EXPECT_EQ(frame.GetDiscountType(), c.read) << c.set;
    }
    EXPECT_EQ(frame.CBDiscountType->itemText(1), QStringLiteral("dla produktów"));
    frame.SetDiscountType(3);
    frame.resize(220, frame.sizeHint().height());
    frame.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("DiscountTypeFrame")));
}

} // namespace
