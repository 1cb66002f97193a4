// The currency frames offscreen over a real kvserver on 127.0.0.1 (the cached currencies): choosing
// the second currency in the pick dialog fills its dictionary rate, a needed rate of 0 is refused
// with a message and nothing is written, a good one reaches the document, both currencies PLN clear
// the recalculation, Tab walks the block in its order, and the mode and visibility frames give their
// codes.
#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/dictionaries/currencies/CurrencyRecalcModeFrame.h"
#include "client/dictionaries/currencies/CurrencyRecalcVisibilityFrame.h"
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/currencies/CurrencySelectionFrame.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/TabWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// Gives each test a selection frame bound to an invoice in PLN, with the euro found in the cached
// currencies. The tests work the frame's child widgets by object name and read the result from the
// invoice's header.
class CurrencyFramesOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function; the wrapper stops
        // this one too.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // Made before the languages were loaded.
        Velmocommons::GTL_UpdateMe(selectWnd);
        frame.OnShellLoaded("CURRENCYSELECTIONFRAME");
        Gxdataspace::ReloadCurrencies();
        // The euro pointer is taken after the reload, since it points into the cache.
        // GetVisibleItem ends the loop with null behind the last item.
        for (int i = 0; const Gxdataspace::TCurrency* currency = Gxdataspace::Currencies().GetVisibleItem(i); ++i) {
            if (currency->Prop<"iso">().GetValue() == "EUR") {
                euro = currency;
            }
        }
        ASSERT_NE(euro, nullptr);
        // Currency 1 is PLN. The invoice gets it before the frame loads, so the frame starts with
        // the home currency and no recalculation.
        invoice.Header<"base_currency">().SetValue(1);
        frame.SetDocument(&invoice);
        frame.resize(520, frame.sizeHint().height());
        frame.show();
        frame.LoadFromDocument();
    }

    // Picks EUR in the dialog that the button opens.
    GuiTest::TModalAction PickEuro()
    {
        // Returns the action without running it; it runs when the dialog opens, so it has to be
        // queued before the button is clicked.
        return [this](QWidget& modal) {
            ASSERT_EQ(&modal, &selectWnd);
            EXPECT_EQ(selectWnd.CBRange->currentIndex(), 1) << "table A without a chosen currency";
            for (int row = 0; row < selectWnd.List->topLevelItemCount(); ++row) {
                // Column 1 of the tree holds the ISO code. The row is looked up by it, so the
                // order of the list doesn't matter.
                QTreeWidgetItem* item = selectWnd.List->topLevelItem(row);
                if (item->text(1) == QStringLiteral("EUR")) {
                    selectWnd.List->setCurrentItem(item);
                }
            }
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("CurrencySelectWnd")));
            QTest::mouseClick(selectWnd.BSelect, Qt::LeftButton);
        };
    }

    template <typename TWidget> TWidget& Part(const char* name)
    {
        return GuiTest::Child<TWidget>(frame, name);
    }
    // The two currency frames contain children of the same names, so the field is looked up inside
    // the named one and not in the whole block.
    QLineEdit& Iso(const char* currencyFrame)
    {
        return GuiTest::Child<QLineEdit>(Part<QWidget>(currencyFrame), "EISO");
    }

    // Declared before the frame, which is constructed with a reference to it.
    TCurrencySelectWnd selectWnd;
    TCurrencySelectionFrame frame{selectWnd};
    Gxdataspace::TRegularInvoice invoice;
    // Points to an item of the shared cache and is not owned here.
    const Gxdataspace::TCurrency* euro = nullptr;
};

// Follows one invoice through the block: tick the recalculation, pick the euro, have bad rates
// refused, store a good one, read it back, swap the currencies and end with PLN on both sides.
TEST_F(CurrencyFramesOverKvserver, ARateOfZeroIsRefusedAndAGoodOneStored)
{
    EXPECT_EQ(Iso("BaseCurrencyFrame").text(), QStringLiteral("PLN"));
    // With no second currency there is nothing to recalculate, so the rate is hidden and the
    // second currency stays disabled until the box is ticked.
    EXPECT_FALSE(Part<QLineEdit>("EExchangeRate").isVisible());
    EXPECT_FALSE(Part<QWidget>("RecalcCurrencyFrame").isEnabled());
    int changes = 0;
    frame.OnChange = [&](TCurrencySelectionFrame&) { ++changes; };
    // Clicks near the left edge, on the box itself: a check box stretched by its layout doesn't
    // react to a click in the empty space behind its text.
    QTest::mouseClick(&Part<QCheckBox>("CBRecalc"), Qt::LeftButton, {},
                      QPoint(4, Part<QCheckBox>("CBRecalc").height() / 2));
    ASSERT_TRUE(Part<QCheckBox>("CBRecalc").isChecked());
    EXPECT_TRUE(Part<QWidget>("RecalcCurrencyFrame").isEnabled());
    GuiTest::AnswerModals({PickEuro()});
    QTest::mouseClick(&GuiTest::Child<QToolButton>(Part<QWidget>("RecalcCurrencyFrame"), "SBChange"),
                      Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Iso("RecalcCurrencyFrame").text(), QStringLiteral("EUR"));
    EXPECT_TRUE(Part<QLineEdit>("EExchangeRate").isVisible());
    EXPECT_EQ(Part<QLineEdit>("EDenominator").text(),
              QString::number(euro->Prop<"denominator">().GetValue()));
    EXPECT_EQ(Part<QLineEdit>("EExchangeRateTableNo").text(),
              QString::fromStdString(euro->Prop<"current_table_no">().GetValue()));
    // One call for the tick and one for the picked currency. Filling in the rate, denominator and
    // table number adds none.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("CurrencySelectionFrame")));

    QString message;
    Part<QLineEdit>("EExchangeRate").setText(QStringLiteral("0"));
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    EXPECT_FALSE(frame.SaveToDocument());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(message.isEmpty());
    // The box is ticked on screen but the invoice still says no: the rate is checked before
    // anything is written.
    EXPECT_FALSE(invoice.Header<"recalc_between_currencies">().GetValue()) << "nothing written";
    // The rate 4,5 is good by itself, so only the denominator can cause this refusal.
    Part<QLineEdit>("EDenominator").setText(QStringLiteral("0"));
    Part<QLineEdit>("EExchangeRate").setText(QStringLiteral("4,5"));
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Ok)});
    EXPECT_FALSE(frame.SaveToDocument()) << "a denominator of 0";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());

    Part<QLineEdit>("EDenominator").setText(QStringLiteral("1"));
    // Typed with a point and five decimals, stored with four: 4.51239 becomes 4.5124.
    Part<QLineEdit>("EExchangeRate").setText(QStringLiteral("4.51239"));
    ASSERT_TRUE(frame.SaveToDocument());
    EXPECT_TRUE(invoice.Header<"recalc_between_currencies">().GetValue());
    EXPECT_EQ(invoice.Header<"recalc_currency">().GetValue(), euro->GetId());
    EXPECT_DOUBLE_EQ(invoice.Header<"exchange_rate">().GetValue(), 4.5124);
    frame.LoadFromDocument();
    EXPECT_EQ(Part<QLineEdit>("EExchangeRate").text(),
              QStringLiteral("4") + QString::fromStdString(Velmocommons::UserFormatSettings().decimalSeparator) +
                  QStringLiteral("5124"))
        << "no grouping, reads back the same";
    // Saving the text that the frame itself wrote has to give the same number, so that opening and
    // saving a document repeatedly doesn't shift its rate.
    ASSERT_TRUE(frame.SaveToDocument());
    EXPECT_DOUBLE_EQ(invoice.Header<"exchange_rate">().GetValue(), 4.5124);

    // The dictionary button takes the rate again without the table's number.
    QTest::mouseClick(&Part<QToolButton>("SBDictionaryExchangeRate"), Qt::LeftButton);
    EXPECT_TRUE(Part<QLineEdit>("EExchangeRateTableNo").text().isEmpty());

    // Swapped, the rate stays; both PLN, the recalculation goes.
    QTest::mouseClick(&Part<QToolButton>("SBRevertCurrencies"), Qt::LeftButton);
    EXPECT_EQ(Iso("BaseCurrencyFrame").text(), QStringLiteral("EUR"));
    Part<TCurrencyFrame>("RecalcCurrencyFrame").SetCurrencyId(1);
    Part<TCurrencyFrame>("BaseCurrencyFrame").SetCurrencyId(1);
    ASSERT_TRUE(frame.SaveToDocument());
    // With PLN on both sides no rate is needed. Saving succeeds without a message and clears the
    // flag in the invoice as well as the box in the frame.
    EXPECT_FALSE(invoice.Header<"recalc_between_currencies">().GetValue());
    EXPECT_FALSE(Part<QCheckBox>("CBRecalc").isChecked());
}

// Starts from an invoice that already has a rate, 4.5 for one euro, so that loading it shows the
// whole block.
TEST_F(CurrencyFramesOverKvserver, TabWalksTheBlockInOrderAndABadRateIsRefusedAtTheRate)
{
    invoice.Header<"recalc_between_currencies">().SetValue(true);
    invoice.Header<"recalc_currency">().SetValue(euro->GetId());
    invoice.Header<"exchange_rate">().SetValue(4.5);
    invoice.Header<"denominator">().SetValue(1);
    frame.LoadFromDocument();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    QWidget& baseButton = GuiTest::Child<QToolButton>(Part<QWidget>("BaseCurrencyFrame"), "SBChange");
    std::vector<QWidget*> expected;
    // Written in the order in which Tab has to visit them. A new control that takes the focus has
    // to be added here at its place.
    for (QWidget* stop : std::initializer_list<QWidget*>{
             &baseButton, &Part<QCheckBox>("CBRecalc"),
             &GuiTest::Child<QToolButton>(Part<QWidget>("RecalcCurrencyFrame"), "SBChange"),
             &Part<QToolButton>("SBRevertCurrencies"), &Part<QLineEdit>("EExchangeRate"),
             &Part<QLineEdit>("EDenominator"), &Part<QToolButton>("SBDictionaryExchangeRate"),
             &Part<QToolButton>("SBSearchExchangeRate"), &Part<QLineEdit>("EExchangeRateTableNo"),
             &Part<QToolButton>("SBClearExchangeRatesTableNo")}) {
        // Tab passes over hidden and disabled widgets, so they are left out of the expected order
        // too.
        if (stop->isVisible() && stop->isEnabled()) {
            expected.push_back(stop);
        }
    }
    // At least eight of the ten candidates have to remain. Otherwise a hidden rate row would drop
    // out of both lists and the comparison would still succeed.
    ASSERT_GE(expected.size(), 8U) << "the rate's row is shown";
    const GuiTest::TTabRound round = GuiTest::PressTabRound(baseButton);
    // Compared as paths, so a failure names the widgets instead of printing addresses.
    EXPECT_EQ(GuiTest::WidgetPaths(round.Visited), GuiTest::WidgetPaths(expected));

    QLineEdit& rate = Part<QLineEdit>("EExchangeRate");
    // No modal is queued here: a good rate is confirmed without a message.
    EXPECT_TRUE(frame.ConfirmTypedRate());
    rate.setText(QStringLiteral("abc"));
    // The focus is moved away first, so that the check below proves that the refusal brings it
    // back to the rate.
    baseButton.setFocus();
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    EXPECT_FALSE(frame.ConfirmTypedRate());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(frame.focusWidget(), &rate);
    EXPECT_EQ(rate.selectedText(), QStringLiteral("abc")) << "the next key replaces the bad rate";
    EXPECT_DOUBLE_EQ(invoice.Header<"exchange_rate">().GetValue(), 4.5) << "nothing written";
}

// Tests a single currency frame by itself, without a document.
TEST_F(CurrencyFramesOverKvserver, TheCurrencyFrameTakesOnlyKnownIds)
{
    TCurrencyFrame single{selectWnd};
    auto& iso = GuiTest::Child<QLineEdit>(single, "EISO");
    auto& change = GuiTest::Child<QToolButton>(single, "SBChange");
    EXPECT_EQ(single.focusProxy(), &change) << "the code is shown, not typed";
    EXPECT_EQ(iso.focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(&single.Field(), &iso);
    // No currency and an id that the dictionary lacks end the same way: id 0 and an empty code,
    // with no message.
    for (const std::uint32_t id : {0U, 100000U}) {
        single.SetCurrencyId(id);
        EXPECT_EQ(single.CurrencyId(), 0U);
        EXPECT_TRUE(iso.text().isEmpty());
        EXPECT_TRUE(single.IsoCode().isEmpty());
    }
    single.SetCurrencyId(euro->GetId());
    EXPECT_EQ(iso.text(), QStringLiteral("EUR"));
    EXPECT_EQ(single.IsoCode(), QStringLiteral("EUR"));
    // Disabling the frame as a whole has to reach its button, which could otherwise still open the
    // dialog.
    single.setEnabled(false);
    EXPECT_FALSE(change.isEnabled());
    // Cancel in the dialog changes nothing.
    single.setEnabled(true);
    int changes = 0;
    // Set after the calls to SetCurrencyId, so it counts only what the dialog causes.
    single.OnChange = [&](TCurrencyFrame&) { ++changes; };
    GuiTest::AnswerModals({[&](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }});
    change.click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(single.CurrencyId(), euro->GetId());
}

TEST_F(CurrencyFramesOverKvserver, TheModeAndVisibilityFramesGiveTheirCodes)
{
    TCurrencyRecalcModeFrame mode;
    // The box has no entry for 7, and GetMode then gives 2. The other codes come back as they were
    // set.
    for (const std::uint32_t code : {2U, 7U, 3U, 1U}) {
        mode.SetMode(code);
        EXPECT_EQ(mode.GetMode(), code == 7 ? 2U : code) << code;
    }
    // Index -1 means that nothing is selected in the combo box, and the code for that is 0.
    mode.CBCurrencyRecalcMode->setCurrentIndex(-1);
    EXPECT_EQ(mode.GetMode(), 0U);
    mode.SetMode(3);
    mode.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(mode, QStringLiteral("CurrencyRecalcModeFrame")));
    TCurrencyRecalcVisibilityFrame visibility;
    // Selected by its code; the text check ties code 2 to the entry that the user sees.
    visibility.SelectValue(2);
    EXPECT_EQ(visibility.GetSelectedValue(), 2);
    EXPECT_EQ(visibility.CBDictionary().currentText(), QStringLiteral("tylko przeliczone"));
    visibility.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(visibility, QStringLiteral("CurrencyRecalcVisibilityFrame")));
}

} // namespace
