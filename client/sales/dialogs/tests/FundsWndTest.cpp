// The promotion fund dialog offscreen with keys: a fund picked brings its method and rate (milk per
// unit 0,001, oil plants 0,2 %, the others 0,1 %), a percentage that is no number keeps the dialog
// open naming the field, 0,15 % is stored as 0.0015; unticked, every other control is disabled and
// OK stores the fund and method unchanged; Cancel stores nothing.
#include "client/sales/dialogs/FundsWnd.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceData.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KsefModals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

// Each test gets a new window and invoice, since the fixture is constructed per test; the data
// model is registered before the first of them.
class FundsWndTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        GuiTest::UseClientLanguages(0);
    }
    void SetUp() override
    {
        // Starts from an unticked deduction with fund 2, the net value method (2) and 0.1 %, held
        // as the fraction 0.001.
        auto& data = *invoice.GetRRInvoiceData();
        data.Prop<"compensate_fund">().SetValue(false);
        data.Prop<"fund">().SetValue(2u);
        data.Prop<"fund_compensation_method">().SetValue(2u);
        data.Prop<"fund_net_percent">().SetValue(0.001);
    }
    template <typename T> static T& Part(QWidget& window, const char* name) { return GuiTest::Child<T>(window, name); }
    // Picks by keys, because the dialog reacts to activated, which setCurrentIndex does not emit.
    // End comes before Home so that the first entry is newly activated even if it was already
    // current. Each Down activates the entry it passes, so item 3 goes through 0, 1 and 2 and
    // their defaults first.
    static void PickFund(QWidget& window, int item)
    {
        auto& funds = Part<QComboBox>(window, "FundFrame");
        funds.setFocus();
        QTest::keyClick(&funds, Qt::Key_End);
        QTest::keyClick(&funds, Qt::Key_Home);
        for (int step = 0; step < item; ++step)
            QTest::keyClick(&funds, Qt::Key_Down);
    }

    TFundsWnd window;
    Gxdataspace::TRRInvoice invoice;
};

TEST_F(FundsWndTest, APickedFundBringsItsMethodAndRateAndTheTypedPercentIsStoredAsAFraction)
{
    struct TPick
    {
        int item;
        const char* radio;
        const char* edit;
        QString shown;
    };
    // The last pick decides what is stored: item 3 leaves fund 3 with the net value method.
    const TPick picks[] = {
        {0, "RBMeasUnit", "EPerUnitRate", QStringLiteral("0,001")},
        {9, "RBNetValue", "ENetPercent", QStringLiteral("0,2")},
        {3, "RBNetValue", "ENetPercent", QStringLiteral("0,1")},
    };
    std::string refusal;
    // Answers the error box that opens inside the first answer too.
    KsefWindowsTest::TKsefModals modals;
    // The answers are used in the order in which the windows open: first the fund dialog, then the
    // error box raised while the first answer is still running.
    modals.Answer({
        [&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(Part<QLineEdit>(modal, "ENetPercent").text(), QStringLiteral("0,1"));
            auto& compensate = Part<QCheckBox>(modal, "CBCompensate");
            EXPECT_FALSE(Part<QComboBox>(modal, "FundFrame").isEnabled());
            QTest::keyClick(&compensate, Qt::Key_Space);
            EXPECT_TRUE(Part<QComboBox>(modal, "FundFrame").isEnabled());
            for (const TPick& pick : picks) {
                PickFund(modal, pick.item);
                EXPECT_TRUE(Part<QRadioButton>(modal, pick.radio).isChecked()) << pick.item;
                EXPECT_EQ(Part<QLineEdit>(modal, pick.edit).text(), pick.shown) << pick.item;
            }
            // Every pick passes item 0, which sets the per unit rate; the net value funds after it
            // write only to the percentage, so 0,001 must still be there.
            EXPECT_EQ(Part<QLineEdit>(modal, "EPerUnitRate").text(), QStringLiteral("0,001")) << "kept";
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("FundsWnd")));
            auto& percent = Part<QLineEdit>(modal, "ENetPercent");
            percent.setFocus();
            percent.selectAll();
            GuiTest::TypeText(&percent, QStringLiteral("abc"));
            // Return leads to accept, which refuses "abc". The error box is answered within this
            // key click, so the checks below see the dialog after the refusal.
            QTest::keyClick(&percent, Qt::Key_Return);
            EXPECT_TRUE(modal.isVisible());
            EXPECT_EQ(modal.focusWidget(), &percent);
            // Nothing is selected here on purpose of the test: accept left the refused text
            // selected, so the typing replaces it. Without that selection the new digits would be
            // added to "abc" and refused again.
            GuiTest::TypeText(&percent, QStringLiteral("0,15"));
            QTest::keyClick(&percent, Qt::Key_Return);
        },
        KsefWindowsTest::Key(QMessageBox::Ok, &refusal),
    });
    EXPECT_TRUE(window.Edit(nullptr, invoice));
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
    const auto& data = *invoice.GetRRInvoiceData();
    EXPECT_TRUE(data.Prop<"compensate_fund">().GetValue());
    EXPECT_EQ(data.Prop<"fund">().GetValue(), 3u);
    EXPECT_EQ(data.Prop<"fund_compensation_method">().GetValue(), 2u);
    // The typed 0,15 is a percentage, and the invoice takes it divided by 100.
    EXPECT_DOUBLE_EQ(data.Prop<"fund_net_percent">().GetValue(), 0.0015);
    EXPECT_EQ(refusal, "Procent potrącenia od wartości netto musi być liczbą nieujemną.");
}

TEST_F(FundsWndTest, UntickedEveryOtherControlIsDisabledAndCancelStoresNothing)
{
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        for (const char* name : {"FundFrame", "LMethod", "RBNetValue", "ENetPercent", "LNetPercent", "RBMeasUnit",
                                 "EPerUnitRate", "LPerUnitRate", "CBApproximate"})
            EXPECT_FALSE(Part<QWidget>(modal, name).isEnabled()) << name;
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("FundsWnd_unticked")));
        // OK with nothing touched writes the values back from the disabled controls, so the fund
        // has to survive the way from number to list position and back.
        QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
    }});
    EXPECT_TRUE(window.Edit(nullptr, invoice));
    const auto& data = *invoice.GetRRInvoiceData();
    EXPECT_FALSE(data.Prop<"compensate_fund">().GetValue());
    EXPECT_EQ(data.Prop<"fund">().GetValue(), 2u);
    EXPECT_EQ(data.Prop<"fund_compensation_method">().GetValue(), 2u);

    // The same window is opened again for the same invoice, now with the box ticked and another
    // fund picked before Escape. data refers to the invoice's own data, so the checks after Edit
    // would see any value that had been stored.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        QTest::keyClick(&Part<QCheckBox>(modal, "CBCompensate"), Qt::Key_Space);
        PickFund(modal, 0);
        QTest::keyClick(modal.focusWidget(), Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Edit(nullptr, invoice));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(data.Prop<"compensate_fund">().GetValue());
    EXPECT_EQ(data.Prop<"fund">().GetValue(), 2u);
}

} // namespace
