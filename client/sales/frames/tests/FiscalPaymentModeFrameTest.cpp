// The fiscal payment mode combo offscreen: the seven Polish and English entries, a stored mode the
// list lacks showing "pomiń", and a change reported only when the user picks with the keyboard.
#include "client/sales/frames/FiscalPaymentModeFrame.h"

#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Clientsales::TFiscalPaymentModeFrame;

TEST(FiscalPaymentModeFrame, OffersTheSevenModesAndShowsSkipForAnUnknownOne)
{
    GuiTest::UseClientLanguages(0);
    TFiscalPaymentModeFrame frame;
    // The order matters, since an entry's index is also its mode: "czek" stands at index 4 and is
    // mode 4.
    const QStringList polish{QStringLiteral("pomiń"),  QStringLiteral("gotówka"), QStringLiteral("karta"),
                             QStringLiteral("bon / voucher"), QStringLiteral("czek"), QStringLiteral("kredyt"),
                             QStringLiteral("inna forma")};
    ASSERT_EQ(frame.CBFiscalPaymentMode->count(), polish.size());
    for (int item = 0; item < polish.size(); ++item)
        EXPECT_EQ(frame.CBFiscalPaymentMode->itemText(item), polish[item]) << item;
    EXPECT_EQ(frame.GetPaymentMode(), 0u) << "skip when made";
    frame.SetPaymentMode(4);
    EXPECT_EQ(frame.CBFiscalPaymentMode->currentText(), QStringLiteral("czek"));
    EXPECT_EQ(frame.GetPaymentMode(), 4u);
    // The last mode is 6. For 7 the frame does not keep "czek" but falls back to the first entry,
    // so the getter gives 0 and not the value that was set.
    frame.SetPaymentMode(7);
    EXPECT_EQ(frame.CBFiscalPaymentMode->currentText(), QStringLiteral("pomiń"));
    EXPECT_EQ(frame.GetPaymentMode(), 0u);
    frame.CBFiscalPaymentMode->setCurrentIndex(-1);
    EXPECT_EQ(frame.GetPaymentMode(), 0u) << "no selection";

    GuiTest::UseClientLanguages(1);
    // The mode is set while the combo still has its Polish texts. ApplyTexts must then turn
    // "karta" into "card" without moving the choice off index 2.
    frame.SetPaymentMode(2);
    frame.ApplyTexts();
    EXPECT_EQ(frame.CBFiscalPaymentMode->itemText(0), QStringLiteral("skip"));
    EXPECT_EQ(frame.CBFiscalPaymentMode->currentText(), QStringLiteral("card")) << "the choice kept";
    // The language is set outside the frame and would outlast this test, so it is put back for the
    // tests that follow.
    GuiTest::UseClientLanguages(0);
}

TEST(FiscalPaymentModeFrame, OnlyTheUsersChoiceIsReported)
{
    GuiTest::UseClientLanguages(0);
    TFiscalPaymentModeFrame frame;
    int selections = 0;
    frame.OnPaymentModeSelect = [&](TFiscalPaymentModeFrame&) { ++selections; };
    // The handler is already in place, so a report caused by this call would be counted.
    frame.SetPaymentMode(1);
    EXPECT_EQ(selections, 0);
    frame.resize(220, frame.sizeHint().height());
    frame.show();
    // A widget gets the keyboard focus only in an active window, so the focus check below would
    // mean nothing without this.
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    frame.setFocus();
    EXPECT_TRUE(frame.CBFiscalPaymentMode->hasFocus()) << "entering the frame focuses its combo";
    // One step down from mode 1 gives mode 2 and exactly one report.
    QTest::keyClick(frame.CBFiscalPaymentMode, Qt::Key_Down);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(frame.GetPaymentMode(), 2u);
}

} // namespace
