// The currency frames offscreen over a real kvserver on 127.0.0.1 (the cached currencies): choosing
// the second currency in the pick dialog fills its dictionary rate, a needed rate of 0 is refused
// with a message and nothing is written, a good one reaches the document, both currencies PLN clear
// the recalculation, and the mode and visibility frames give their codes.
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

class CurrencyFramesOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // Made before the languages were loaded.
        Velmocommons::GTL_UpdateMe(selectWnd);
        frame.OnShellLoaded("CURRENCYSELECTIONFRAME");
        Gxdataspace::ReloadCurrencies();
        for (int i = 0; const Gxdataspace::TCurrency* currency = Gxdataspace::Currencies().GetVisibleItem(i); ++i) {
            if (currency->Prop<"iso">().GetValue() == "EUR") {
                euro = currency;
            }
        }
        ASSERT_NE(euro, nullptr);
        invoice.Header<"base_currency">().SetValue(1);
        frame.FDocument = &invoice;
        frame.resize(520, frame.sizeHint().height());
        frame.show();
        frame.LoadFromDocument();
    }

    // Picks EUR in the dialog that the button opens.
    GuiTest::TModalAction PickEuro()
    {
        return [this](QWidget& modal) {
            ASSERT_EQ(&modal, &selectWnd);
            EXPECT_EQ(selectWnd.CBRange->currentIndex(), 1) << "table A without a chosen currency";
            for (int row = 0; row < selectWnd.List->topLevelItemCount(); ++row) {
                QTreeWidgetItem* item = selectWnd.List->topLevelItem(row);
                if (item->text(1) == QStringLiteral("EUR")) {
                    selectWnd.List->setCurrentItem(item);
                }
            }
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("CurrencySelectWnd")));
            QTest::mouseClick(selectWnd.BSelect, Qt::LeftButton);
        };
    }

    TCurrencySelectWnd selectWnd;
    TCurrencySelectionFrame frame{selectWnd};
    Gxdataspace::TRegularInvoice invoice;
    const Gxdataspace::TCurrency* euro = nullptr;
};

TEST_F(CurrencyFramesOverKvserver, ARateOfZeroIsRefusedAndAGoodOneStored)
{
    EXPECT_EQ(frame.BaseCurrencyFrame->EISO->text(), QStringLiteral("PLN"));
    EXPECT_FALSE(frame.EExchangeRate->isVisible());
    EXPECT_FALSE(frame.RecalcCurrencyFrame->isEnabled());
    int changes = 0;
    frame.OnChange = [&](TCurrencySelectionFrame&) { ++changes; };
    QTest::mouseClick(frame.CBRecalc, Qt::LeftButton, {}, QPoint(4, frame.CBRecalc->height() / 2));
    ASSERT_TRUE(frame.CBRecalc->isChecked());
    EXPECT_TRUE(frame.RecalcCurrencyFrame->isEnabled());
    GuiTest::AnswerModals({PickEuro()});
    QTest::mouseClick(frame.RecalcCurrencyFrame->SBChange, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(frame.RecalcCurrencyFrame->EISO->text(), QStringLiteral("EUR"));
    EXPECT_TRUE(frame.EExchangeRate->isVisible());
    EXPECT_EQ(frame.EDenominator->text(), QString::number(euro->Prop<"denominator">().GetValue()));
    EXPECT_EQ(frame.EExchangeRateTableNo->text(),
              QString::fromStdString(euro->Prop<"current_table_no">().GetValue()));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("CurrencySelectionFrame")));

    QString message;
    frame.EExchangeRate->setText(QStringLiteral("0"));
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    EXPECT_FALSE(frame.SaveToDocument());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(invoice.Header<"recalc_between_currencies">().GetValue()) << "nothing written";
    frame.EDenominator->setText(QStringLiteral("0"));
    frame.EExchangeRate->setText(QStringLiteral("4,5"));
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Ok)});
    EXPECT_FALSE(frame.SaveToDocument()) << "a denominator of 0";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());

    frame.EDenominator->setText(QStringLiteral("1"));
    frame.EExchangeRate->setText(QStringLiteral("4.51239"));
    ASSERT_TRUE(frame.SaveToDocument());
    EXPECT_TRUE(invoice.Header<"recalc_between_currencies">().GetValue());
    EXPECT_EQ(invoice.Header<"recalc_currency">().GetValue(), euro->GetId());
    EXPECT_DOUBLE_EQ(invoice.Header<"exchange_rate">().GetValue(), 4.5124);
    frame.LoadFromDocument();
    EXPECT_EQ(frame.EExchangeRate->text(),
              QStringLiteral("4") + QString::fromStdString(Velmocommons::UserFormatSettings().decimalSeparator) +
                  QStringLiteral("5124"))
        << "no grouping, reads back the same";
    ASSERT_TRUE(frame.SaveToDocument());
    EXPECT_DOUBLE_EQ(invoice.Header<"exchange_rate">().GetValue(), 4.5124);

    // The dictionary button takes the rate again without the table's number.
    QTest::mouseClick(frame.SBDictionaryExchangeRate, Qt::LeftButton);
    EXPECT_TRUE(frame.EExchangeRateTableNo->text().isEmpty());

    // Swapped, the rate stays; both PLN, the recalculation goes.
    QTest::mouseClick(frame.SBRevertCurrencies, Qt::LeftButton);
    EXPECT_EQ(frame.BaseCurrencyFrame->EISO->text(), QStringLiteral("EUR"));
    frame.RecalcCurrencyFrame->SetCurrencyId(1);
    frame.BaseCurrencyFrame->SetCurrencyId(1);
    ASSERT_TRUE(frame.SaveToDocument());
    EXPECT_FALSE(invoice.Header<"recalc_between_currencies">().GetValue());
    EXPECT_FALSE(frame.CBRecalc->isChecked());
}

TEST_F(CurrencyFramesOverKvserver, TheCurrencyFrameTakesOnlyKnownIds)
{
    TCurrencyFrame single{selectWnd};
    for (const std::uint32_t id : {0U, 100000U}) {
        single.SetCurrencyId(id);
        EXPECT_EQ(single.CurrencyId(), 0U);
        EXPECT_TRUE(single.EISO->text().isEmpty());
    }
    single.SetCurrencyId(euro->GetId());
    EXPECT_EQ(single.EISO->text(), QStringLiteral("EUR"));
    single.setEnabled(false);
    EXPECT_FALSE(single.SBChange->isEnabled());
    // Cancel in the dialog changes nothing.
    single.setEnabled(true);
    int changes = 0;
    single.OnChange = [&](TCurrencyFrame&) { ++changes; };
    GuiTest::AnswerModals({[&](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }});
    single.SBChange->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(single.CurrencyId(), euro->GetId());
}

TEST_F(CurrencyFramesOverKvserver, TheModeAndVisibilityFramesGiveTheirCodes)
{
    TCurrencyRecalcModeFrame mode;
    for (const std::uint32_t code : {2U, 7U, 3U, 1U}) {
        mode.SetMode(code);
        EXPECT_EQ(mode.GetMode(), code == 7 ? 2U : code) << code;
    }
    mode.CBCurrencyRecalcMode->setCurrentIndex(-1);
    EXPECT_EQ(mode.GetMode(), 0U);
    mode.SetMode(3);
    mode.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(mode, QStringLiteral("CurrencyRecalcModeFrame")));
    TCurrencyRecalcVisibilityFrame visibility;
    visibility.SelectValue(2);
    EXPECT_EQ(visibility.GetSelectedValue(), 2);
    EXPECT_EQ(visibility.CBDictionary().currentText(), QStringLiteral("tylko przeliczone"));
    visibility.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(visibility, QStringLiteral("CurrencyRecalcVisibilityFrame")));
}

} // namespace
