// The advanced options window offscreen over a VAT invoice: options checked by keys follow the
// model (intra-Community reverse charge switches the transaction and clears split payment), OK
// refuses an exemption without its description and writes nothing, Cancel leaves the invoice as it
// was, and OK with the description applies it; drawn at 100 % and 200 %.
#include "client/dictionaries/seller/TerritorialityFrame.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/sales/frames/ExemptionTitleFrame.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

class AdvancedInvoiceWndTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"date_of_issue">().SetValue(45356.0);
        invoice.InvoiceData<"split_payment">().SetValue(true);
        window.SetInvoice(&invoice);
        window.LoadFromInvoice();
    }
    static void Press(QCheckBox* box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }

    Gxdataspace::TRegularInvoice invoice;
    TAdvancedInvoiceWnd window;
};

TEST_F(AdvancedInvoiceWndTest, RefusedOkAndCancelWriteNothing)
{
    const TAdvancedOptions before = AdvancedOptionsOf(invoice);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    Press(window.CBTaxatedByCustomer);
    EXPECT_EQ(window.TerritorialityFrame->GetTerritoriality(), 1u);
    EXPECT_TRUE(window.CBEuTransactionRate->isVisible());
    EXPECT_EQ(window.CBEuTransactionRate->currentText(), QStringLiteral("np."));
    EXPECT_FALSE(window.CBSplitPayment->isChecked());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("AdvancedInvoiceWnd")));
    Press(window.CBExempted);
    EXPECT_EQ(window.TerritorialityFrame->GetTerritoriality(), 0u);
    EXPECT_FALSE(window.CBTaxatedByCustomer->isChecked());
    EXPECT_TRUE(window.EExemptionTitleDescription->isEnabled());
    EXPECT_FALSE(window.CBEuTransactionRate->isVisible());
    QString refusal;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal.toStdString(),
              "Jeśli wybrano zwolnienie z podatku, należy też podać szczegółowy opis podstawy zwolnienia.");
    // Refused: the window stays open, and Esc cancels it.
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(AdvancedOptionsOf(invoice), before);
}

TEST_F(AdvancedInvoiceWndTest, OkWithTheDescriptionAppliesTheExemption)
{
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    Press(window.CBExempted);
    window.ExemptionTitleFrame->SelectValue(1);
    window.EExemptionTitleDescription->setFocus();
    GuiTest::TypeText(window.EExemptionTitleDescription, QStringLiteral(" art. 43 ust. 1 pkt 37 "));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(window.isVisible());
    ASSERT_EQ(window.result(), QDialog::Accepted);
    window.ApplyToInvoice();
    EXPECT_TRUE(invoice.InvoiceData<"exempted">().GetValue());
    EXPECT_FALSE(invoice.InvoiceData<"split_payment">().GetValue());
    EXPECT_EQ(invoice.InvoiceData<"exemption_title">().GetValue(), 1u);
    EXPECT_EQ(invoice.InvoiceData<"exemption_title_description">().GetValue(), "art. 43 ust. 1 pkt 37");
    EXPECT_EQ(invoice.InvoiceData<"vat_date">().GetValue(), 45356.0);
}

} // namespace
