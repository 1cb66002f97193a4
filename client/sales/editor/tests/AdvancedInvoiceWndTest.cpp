// The advanced options window offscreen over a VAT invoice: options checked by keys follow the
// model (intra-Community reverse charge switches the transaction and clears split payment), OK
// refuses an exemption without its description and writes nothing, Cancel leaves the invoice as it
// was, and OK with the description applies it; the recalculation rows and the second language
// follow their switches; the GTU button opens the groups window; an invoice with a zw row takes
// its exemption's basis without being exempted, and lifting an exemption gives the rows their
// rates back; ticking the exemption over a taxed row asks first, No the default; a correction
// keeps the corrected invoice's currency and rate; drawn at 100 % and 200 %.
// With the exemption ticked by its letter, each shown label's letter reaches its field (the
// exemption's basis among them) and no letter repeats.
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/dictionaries/currencies/CurrencyRecalcModeFrame.h"
#include "client/dictionaries/currencies/CurrencyRecalcVisibilityFrame.h"
#include "client/dictionaries/currencies/CurrencySelectionFrame.h"
#include "client/dictionaries/products/ProductGroupsAndProceduresWnd.h"
#include "client/dictionaries/seller/TerritorialityFrame.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/documents/frames/ExemptionTitleFrame.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/ShownMnemonics.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Clientsales;

// Gives each test a fresh VAT invoice and a window already loaded from it. The window is not shown
// yet, so a test can still change the invoice, provided it calls LoadFromInvoice again.
class AdvancedInvoiceWndTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        invoice.Header<"document_type">().SetValue(1u);
        invoice.Header<"date_of_issue">().SetValue(45356.0);
        // Set so that the tests can see it cleared, by the reverse charge in one and by the
        // exemption in another.
        invoice.InvoiceData<"split_payment">().SetValue(true);
        window.SetInvoice(&invoice);
        window.LoadFromInvoice();
    }
    // Space toggles the focused box as a user would, so the window's own handlers run. It flips
    // the state and does not set it: a second press undoes the first.
    static void Press(QCheckBox* box)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    }

    // Declared before the window and so destroyed after it, since the window is given this
    // invoice's address.
    Gxdataspace::TRegularInvoice invoice;
    TAdvancedInvoiceWnd window;
};

TEST_F(AdvancedInvoiceWndTest, RefusedOkAndCancelWriteNothing)
{
    // Taken before the window is shown and compared as a whole at the end, so a change to any of
    // these options would be noticed.
    const Clientdocuments::TAdvancedOptions before = Clientdocuments::AdvancedOptionsOf(invoice);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    // The reverse charge moves the territoriality to 1, shows the rate box with "np." and clears
    // the split payment that SetUp switched on.
    Press(window.CBTaxatedByCustomer);
    EXPECT_EQ(window.TerritorialityFrame->GetTerritoriality(), 1u);
    EXPECT_TRUE(window.CBEuTransactionRate->isVisible());
    EXPECT_EQ(window.CBEuTransactionRate->currentText(), QStringLiteral("np."));
    EXPECT_FALSE(window.CBSplitPayment->isChecked());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("AdvancedInvoiceWnd")));
    // The exemption takes back what the reverse charge did: territoriality returns to 0, the
    // reverse charge box is cleared and the rate box is hidden. No question comes up, as the
    // invoice has no taxed row. The description is open but still empty, which is what OK refuses
    // below.
    Press(window.CBExempted);
    EXPECT_EQ(window.TerritorialityFrame->GetTerritoriality(), 0u);
    EXPECT_FALSE(window.CBTaxatedByCustomer->isChecked());
    EXPECT_TRUE(window.EExemptionTitleDescription->isEnabled());
    EXPECT_FALSE(window.CBEuTransactionRate->isVisible());
    QString refusal;
    // The answer is queued before the key is sent, because the message box holds the key call
    // until it is closed.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal.toStdString(),
              "Jeśli wybrano zwolnienie z podatku, należy też podać szczegółowy opis podstawy zwolnienia.");
    // Refused: the window stays open, and Esc cancels it.
    EXPECT_TRUE(window.isVisible());
    // The message box had the activation, so the window is made active again before it gets Esc.
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_EQ(Clientdocuments::AdvancedOptionsOf(invoice), before);
}

TEST_F(AdvancedInvoiceWndTest, TheExemptionAndItsBasisAreReachedByTheirLetters)
{
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    // Builds the key code from the letter: 'e' is four places after 'a' and gives Key_A + 4, which
    // is Key_E. That works for a to z only, hence the check, which would stop a letter such as ł.
    // A failed ASSERT leaves just the lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE
    // to end the test too.
    const auto alt = [this](QChar letter) {
        ASSERT_TRUE(letter >= QLatin1Char('a') && letter <= QLatin1Char('z'));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')),
                        Qt::AltModifier);
    };
    ASSERT_NO_FATAL_FAILURE(alt(GuiTest::MnemonicOf(window.CBExempted->text())));
    // A button's shortcut clicks it with a short animation, so the box is ticked a moment after
    // the key and the test has to wait for it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.CBExempted->isChecked(); })) << "its letter ticks the box";
    ASSERT_TRUE(window.EExemptionTitleDescription->isEnabled());
    // The basis fields are tried after the box is ticked, as a label's letter cannot move the
    // focus to a disabled field.
    ASSERT_NO_FATAL_FAILURE(alt(GuiTest::MnemonicOf(window.LExemptionTitleDescription->text())));
    EXPECT_TRUE(window.EExemptionTitleDescription->hasFocus());
    ASSERT_NO_FATAL_FAILURE(alt(GuiTest::MnemonicOf(window.LExemptionTitle->text())));
    // The frame is made of inner controls and the focus lands on one of them, so the test asks for
    // an ancestor and not for the frame's own focus.
    EXPECT_TRUE(window.ExemptionTitleFrame->isAncestorOf(QApplication::focusWidget()));
    GuiTest::ExpectNoSharedMnemonic(window);
    window.reject();
}

TEST_F(AdvancedInvoiceWndTest, OkWithTheDescriptionAppliesTheExemption)
{
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    Press(window.CBExempted);
    window.ExemptionTitleFrame->SelectValue(1);
    window.EExemptionTitleDescription->setFocus();
    // The blanks at both ends are typed on purpose: the stored description is expected without
    // them.
    GuiTest::TypeText(window.EExemptionTitleDescription, QStringLiteral(" art. 43 ust. 1 pkt 37 "));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(window.isVisible());
    ASSERT_EQ(window.result(), QDialog::Accepted);
    // Accepting the dialog and writing the invoice are two steps; the caller applies the options
    // after an accepted result.
    window.ApplyToInvoice();
    EXPECT_TRUE(invoice.InvoiceData<"exempted">().GetValue());
    EXPECT_FALSE(invoice.InvoiceData<"split_payment">().GetValue());
    EXPECT_EQ(invoice.InvoiceData<"exemption_title">().GetValue(), 1u);
    EXPECT_EQ(invoice.InvoiceData<"exemption_title_description">().GetValue(), "art. 43 ust. 1 pkt 37");
    // The test sets no VAT date; the expected value is the date of issue from SetUp.
    EXPECT_EQ(invoice.InvoiceData<"vat_date">().GetValue(), 45356.0);
}

// The currency block reads the currency dictionary from the server.
class AdvancedInvoiceWndOverKvserver : public AdvancedInvoiceWndTest
{
protected:
    void SetUp() override
    {
        // Checked before the base SetUp, which loads the window. A fatal failure here makes the
        // test framework skip the test body.
        ASSERT_TRUE(server.Ready()) << server.Output();
        AdvancedInvoiceWndTest::SetUp();
    }
    // Made after the base fixture's window and destroyed before it, by the order in which C++
    // builds base and derived members.
    ClientTest::TLoggedInKvServer server;
};

TEST_F(AdvancedInvoiceWndOverKvserver, RecalculationRowsAndTheSecondLanguageFollowTheirSwitches)
{
    // The recalculation needs two different currencies and its switch on; here they are 11 and 1,
    // at a rate of 4.3 to 1.
    invoice.Header<"base_currency">().SetValue(11u);
    invoice.Header<"recalc_currency">().SetValue(1u);
    invoice.Header<"recalc_between_currencies">().SetValue(true);
    invoice.Header<"exchange_rate">().SetValue(4.3);
    invoice.Header<"denominator">().SetValue(1);
    // SetUp loaded the window before these values were set, so the controls have to be filled
    // again.
    window.LoadFromInvoice();
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    EXPECT_TRUE(window.LCurrencyRecalcMode->isVisible());
    EXPECT_TRUE(window.CurrencyRecalcModeFrame->isEnabled());
    EXPECT_TRUE(window.CurrencyRecalcVisibilityFrame->isVisible());
    EXPECT_FALSE(window.DocLanguage2Frame->isEnabled());
    Press(window.CBUseLanguage2);
    EXPECT_TRUE(window.DocLanguage2Frame->isEnabled());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("AdvancedInvoiceWnd_Recalculated")));
    // The box is ticked after loading, so this press clears it; the visibility row goes, and the
    // invoice is later expected to hold false.
    Press(window.CBRenderCurrencyRecalc);
    EXPECT_FALSE(window.CurrencyRecalcVisibilityFrame->isVisible());
    // Found by its object name, as the box belongs to the currency frame and not to the window's
    // own form. Switched off it hides the mode row, and the next press switches it on again, which
    // is why the invoice still recalculates after OK.
    Press(&GuiTest::Child<QCheckBox>(*window.CurrencySelectionFrame, "CBRecalc"));
    EXPECT_FALSE(window.LCurrencyRecalcMode->isVisible());
    Press(&GuiTest::Child<QCheckBox>(*window.CurrencySelectionFrame, "CBRecalc"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(window.result(), QDialog::Accepted);
    window.ApplyToInvoice();
    EXPECT_TRUE(invoice.Header<"use_language_2">().GetValue());
    EXPECT_FALSE(invoice.Header<"render_currency_recalc">().GetValue());
    EXPECT_TRUE(invoice.Header<"recalc_between_currencies">().GetValue());
    EXPECT_EQ(invoice.Header<"base_currency">().GetValue(), 11u);
}

TEST_F(AdvancedInvoiceWndOverKvserver, OkRefusesARateThatIsNoNumberAndLeavesItSelected)
{
    invoice.Header<"base_currency">().SetValue(11u);
    invoice.Header<"recalc_currency">().SetValue(1u);
    invoice.Header<"recalc_between_currencies">().SetValue(true);
    invoice.Header<"exchange_rate">().SetValue(4.3);
    invoice.Header<"denominator">().SetValue(1);
    window.LoadFromInvoice();
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    auto& rate = GuiTest::Child<QLineEdit>(*window.CurrencySelectionFrame, "EExchangeRate");
    rate.setFocus();
    // Without the selection the letters would be added to the loaded rate and not replace it.
    rate.selectAll();
    QTest::keyClicks(&rate, QStringLiteral("abc"));
    QString refusal;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
    // A line edit passes Return on to its dialog, so the key presses OK from within the field.
    QTest::keyClick(&rate, Qt::Key_Return);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal.toStdString(), "Kurs wymiany musi być liczbą większą od zera, a jego mianownik liczbą "
                                     "całkowitą nie mniejszą niż 1.");
    EXPECT_TRUE(window.isVisible()) << "refused";
    // After the refusal the focus is back in the field with the wrong text selected, so the next
    // typing replaces it.
    EXPECT_EQ(window.focusWidget(), &rate);
    EXPECT_EQ(rate.selectedText(), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(invoice.Header<"exchange_rate">().GetValue(), 4.3);
    window.reject();
}

TEST_F(AdvancedInvoiceWndTest, TheGtuButtonOpensTheGroupsWindowOverTheInvoice)
{
    invoice.InvoiceData<"product_groups">().SetValue(0b0101u);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    ASSERT_TRUE(window.BProductGroupsAndProcedures->isEnabled());
    bool groupsWindow = false;
    // Queued before the click, which returns only once the groups window is closed. The handler
    // notes whether the modal is the groups window and leaves it by Esc, so the mask 0b0101 has to
    // come back unchanged.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        groupsWindow = dynamic_cast<Clientdictionaries::TProductGroupsAndProceduresWnd*>(&modal) != nullptr;
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("AdvancedInvoiceWnd_Gtu")));
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    QTest::mouseClick(window.BProductGroupsAndProcedures, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(groupsWindow);
    EXPECT_EQ(invoice.InvoiceData<"product_groups">().GetValue(), 0b0101u);
    window.reject();
}

// A zw row beside a taxed one: the basis fields are open with the exemption box clear, and OK
// stores the basis alone. Then the exemption ticked makes the taxed row zw, and unticked gives it
// its 23 % back.
TEST_F(AdvancedInvoiceWndTest, AZwRowTakesItsBasisAndLiftingAnExemptionRestoresTheRates)
{
    invoice.InvoiceData<"split_payment">().SetValue(false);
    invoice.InvoiceData<"calculation_mode">().SetValue(1u);
    // A rate of -1 is how a zw row is stored, so row 0 is taxed at 23 % and row 1 is zw from the
    // start.
    for (const double rate : {23.0, -1.0}) {
        Gxdataspace::TProduct& product = *invoice.GetRecords()->AddNew()->GetProduct();
        product.Prop<"tax_rate">().SetValue(rate);
        product.Prop<"calc_by">().SetValue(1u);
        product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(100));
        product.RecalculateDependentPrice();
    }
    // Reads the rate from the invoice anew at each call, so it shows what the latest
    // ApplyToInvoice left there.
    const auto rate = [this](int row) {
        return invoice.GetRecords()->GetRecord(row)->GetProduct()->Prop<"tax_rate">().GetValue();
    };
    // One complete session: load, show, do the work, accept with Return, apply. The same window
    // serves all three passes, so each has to load the invoice again to start from what the last
    // one stored.
    const auto run = [this](const std::function<void()>& work) {
        window.LoadFromInvoice();
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        work();
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
        ASSERT_EQ(window.result(), QDialog::Accepted);
        window.ApplyToInvoice();
    };
    run([this] {
        EXPECT_FALSE(window.CBExempted->isChecked());
        EXPECT_TRUE(window.ExemptionTitleFrame->isEnabled());
        ASSERT_TRUE(window.EExemptionTitleDescription->isEnabled());
        window.EExemptionTitleDescription->setFocus();
        GuiTest::TypeText(window.EExemptionTitleDescription, QStringLiteral("art. 43 ust. 1 pkt 29"));
    });
    EXPECT_FALSE(invoice.InvoiceData<"exempted">().GetValue());
    EXPECT_EQ(invoice.InvoiceData<"exemption_title_description">().GetValue(), "art. 43 ust. 1 pkt 29");
    EXPECT_EQ(rate(0), 23.0);

    run([this] {
        // Row 0 is still taxed, so ticking the box raises the question and its answer must be
        // waiting beforehand.
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
        Press(window.CBExempted);
        EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "the taxed row is asked about";
    });
    EXPECT_EQ(rate(0), -1.0);
    // Clearing the box asks nothing, so no answer is queued for this pass.
    run([this] { Press(window.CBExempted); });
    EXPECT_FALSE(invoice.InvoiceData<"exempted">().GetValue());
    // The two rows get different rates back, 23 and -1, so lifting the exemption cannot simply
    // give all rows one rate. The old rate also had to survive the OK of the second pass and the
    // reload that opened the third.
    EXPECT_EQ(rate(0), 23.0);
    EXPECT_EQ(rate(1), -1.0);
    EXPECT_EQ(invoice.InvoiceData<"calculation_mode">().GetValue(), 1u);
}

// Ticking the exemption over a taxed row asks first, No the default: Enter leaves the box clear
// and OK the row at 23 %; Yes ticks it and OK makes the row zw.
TEST_F(AdvancedInvoiceWndTest, TickingTheExemptionAsksFirstAndEnterKeepsTheRates)
{
    invoice.InvoiceData<"split_payment">().SetValue(false);
    Gxdataspace::TProduct& product = *invoice.GetRecords()->AddNew()->GetProduct();
    product.Prop<"tax_rate">().SetValue(23.0);
    product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(100));
    product.RecalculateDependentPrice();
    window.LoadFromInvoice();
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));

    QString question;
    // Return is sent without choosing a button, so the box's default decides. The cast to a
    // reference throws if the modal is anything but a message box.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        question = dynamic_cast<QMessageBox&>(modal).text();
        QTest::keyClick(&modal, Qt::Key_Return);
    }});
    Press(window.CBExempted);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(question, QStringLiteral("Zwolnienie z podatku zmieni stawkę VAT każdej pozycji dokumentu na „zw”, "
                                       "bez zmiany kwot brutto. Czy zwolnić cały dokument z podatku?"));
    EXPECT_FALSE(window.CBExempted->isChecked()) << "No is the default";
    EXPECT_FALSE(window.EExemptionTitleDescription->isEnabled()) << "nothing exempted, no basis asked";

    // The refused tick left the box clear, so the same key asks again; this time the answer is
    // Yes.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    Press(window.CBExempted);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(window.CBExempted->isChecked());
    // The basis is filled in because OK refuses an exemption without a description, as an earlier
    // test shows.
    window.ExemptionTitleFrame->SelectValue(1);
    window.EExemptionTitleDescription->setFocus();
    GuiTest::TypeText(window.EExemptionTitleDescription, QStringLiteral("art. 43 ust. 1 pkt 37"));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(window.result(), QDialog::Accepted);
    window.ApplyToInvoice();
    EXPECT_TRUE(invoice.InvoiceData<"exempted">().GetValue());
    EXPECT_EQ(invoice.GetRecords()->GetRecord(0)->GetProduct()->Prop<"tax_rate">().GetValue(), -1.0);
}

TEST_F(AdvancedInvoiceWndTest, ACorrectionKeepsTheCorrectedInvoicesCurrencyAndRate)
{
    Gxdataspace::TCrtInvoice correction;
    correction.Header<"document_type">().SetValue(5u);
    correction.Corrected<"ci_type">().SetValue(1u);
    // The correction gets a window of its own, as the fixture's window stays tied to the plain
    // invoice. Neither is shown: the enabled state can be read from a hidden window.
    TAdvancedInvoiceWnd correctionWindow;
    correctionWindow.SetInvoice(&correction);
    correctionWindow.LoadFromInvoice();
    EXPECT_FALSE(correctionWindow.CurrencySelectionFrame->isEnabled());
    // The counterpart: over the plain invoice the same frame is enabled, so it is the correction
    // that locks it and not the way the window is loaded.
    window.LoadFromInvoice();
    EXPECT_TRUE(window.CurrencySelectionFrame->isEnabled());
}

} // namespace
