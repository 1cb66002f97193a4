// The payment terms frames offscreen: terms to the controls and back for every mode and timing
// (mobile included), the due-date controls that follow the mode picked with keys, the fixed date
// shown as the first timing entry.
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/documents/frames/PaymentTimingFrame.h"

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;

// Model and language are both set once for the suite, as no test here switches the language.
class PaymentFramesTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        GuiTest::UseClientLanguages(0);
    }
};

// One set of terms with what the frame must show for it: modeText is the entry in the mode box,
// dueDate tells whether the due-date controls are visible.
struct TTermsCase
{
    std::uint32_t mode;
    std::uint32_t timing;
    int counter;
    const char* modeText;
    bool dueDate;
};

// Adds the parameter to the common fixture and needs no members of its own.
class PaymentTermsRoundTrip : public PaymentFramesTest, public testing::WithParamInterface<TTermsCase>
{};

// Takes the terms into the controls, spoils them, and writes the controls back. The values must
// return even where the due-date controls are hidden: mode 12 with timing 1 shows none, yet its
// counter of 30 has to come back.
TEST_P(PaymentTermsRoundTrip, TermsShowAndComeBackUnchanged)
{
    const TTermsCase& c = GetParam();
    Gxdataspace::TPaymentTerms terms;
    terms.Prop<"mode">().SetValue(c.mode);
    terms.Prop<"timing">().SetValue(c.timing);
    terms.Prop<"counter">().SetValue(c.counter);
    terms.Prop<"date">().SetValue(46000);

    TPaymentTermsFrame frame;
    frame.resize(420, frame.sizeHint().height());
    // isVisible() is true only when the parents are shown as well, so the frame must be on screen
    // before the visibility is tested.
    frame.show();
    // A previous document's choice must not leak into these terms.
    frame.SetPaymentMode(3);
    frame.SetTerms(&terms);
    frame.TermsToControls();
    EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentMode").currentText(), QString::fromUtf8(c.modeText));
    EXPECT_EQ(GuiTest::Child<Clientdocuments::TPaymentTimingFrame>(frame, "PaymentTimingFrame").isVisible(), c.dueDate);
    EXPECT_EQ(frame.GetPaymentMode(), c.mode);

    // The values 99, 99 and -5 occur in no case, so the comparisons below pass only if
    // ControlsToTerms really wrote the three fields. The date is not spoiled; for it the test
    // shows only that the trip leaves 46000 in place.
    terms.Prop<"mode">().SetValue(99);
    terms.Prop<"timing">().SetValue(99);
    terms.Prop<"counter">().SetValue(-5);
    frame.ControlsToTerms();
    EXPECT_EQ(terms.Prop<"mode">().GetValue(), c.mode);
    EXPECT_EQ(terms.Prop<"timing">().GetValue(), c.timing);
    EXPECT_EQ(terms.Prop<"counter">().GetValue(), c.counter);
    EXPECT_EQ(terms.Prop<"date">().GetValue(), 46000);
}

// Modes 0 to 12 each occur, and mode 1 three times, with timings 1, 2 and 3. Test names must be
// unique within the suite, so the timing is part of them: Mode1Timing1, Mode1Timing2,
// Mode1Timing3.
INSTANTIATE_TEST_SUITE_P(
    Modes, PaymentTermsRoundTrip,
    testing::Values(TTermsCase{0, 0, 1, "gotówka", true}, TTermsCase{1, 1, 14, "przelew", true},
                    TTermsCase{1, 2, 2, "przelew", true}, TTermsCase{1, 3, 1, "przelew", true},
                    TTermsCase{2, 1, 7, "zapłacono gotówką", false},
                    TTermsCase{3, 0, 1, "zapłacono przelewem", false}, TTermsCase{4, 0, 1, "karta", false},
                    TTermsCase{5, 0, 1, "pobranie", false}, TTermsCase{6, 0, 1, "potrącenie", false},
                    TTermsCase{7, 0, 1, "pomiń", false}, TTermsCase{8, 0, 1, "bon/voucher", false},
                    TTermsCase{9, 0, 1, "czek", false}, TTermsCase{10, 0, 1, "kredyt", false},
                    TTermsCase{11, 0, 1, "online", false}, TTermsCase{12, 1, 30, "mobilna", false}),
    [](const auto& test) { return "Mode" + std::to_string(test.param.mode) + "Timing" + std::to_string(test.param.timing); });

// Starts from mode 2, whose due-date controls are hidden, and goes by keys to mode 1 and then from
// timing 1 to timing 0, checking at each step which controls are visible.
TEST_F(PaymentFramesTest, KeysPickTheModeAndTheDueDateControlsFollow)
{
    Gxdataspace::TPaymentTerms terms;
    terms.Prop<"mode">().SetValue(2);
    terms.Prop<"timing">().SetValue(1);
    terms.Prop<"counter">().SetValue(14);
    TPaymentTermsFrame frame;
    int modeChanges = 0;
    // Writes the terms from inside the callback, as the check of the mode after the key press
    // relies on it. The handler is set before the terms are loaded, so the later count of exactly
    // 1 also proves that TermsToControls does not fire it.
    frame.OnPaymentModeChange = [&](TPaymentTermsFrame& sender) {
        ++modeChanges;
        sender.ControlsToTerms();
    };
    frame.resize(420, frame.sizeHint().height());
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    frame.SetTerms(&terms);
    frame.TermsToControls();
    EXPECT_FALSE(GuiTest::Child<QSpinBox>(frame, "EPaymentTimingCounter").isVisible());
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("PaymentTermsFrame_PaidInCash")));

    GuiTest::Child<QComboBox>(frame, "CBPaymentMode").setFocus();
    // Up selects the entry above, so the mode goes from 2 to 1.
    QTest::keyClick(&GuiTest::Child<QComboBox>(frame, "CBPaymentMode"), Qt::Key_Up);
    EXPECT_EQ(modeChanges, 1);
    EXPECT_EQ(terms.Prop<"mode">().GetValue(), 1u);
    EXPECT_TRUE(GuiTest::Child<QSpinBox>(frame, "EPaymentTimingCounter").isVisible());
    // The 14 was loaded while the counter was hidden and must be there as soon as the new mode
    // reveals it.
    EXPECT_EQ(GuiTest::Child<QSpinBox>(frame, "EPaymentTimingCounter").value(), 14);
    EXPECT_FALSE(GuiTest::Child<QToolButton>(frame, "SBPaymentMaturity").isVisible());
    EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentTiming").currentText(), QStringLiteral("dni"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("PaymentTermsFrame_TransferDays")));

    int timingChanges = 0;
    frame.OnTimingChange = [&](TPaymentTermsFrame&) { ++timingChanges; };
    GuiTest::Child<QComboBox>(frame, "CBPaymentTiming").setFocus();
    // From "dni", timing 1, Up leads to the first entry, timing 0. The counter then gives way to
    // the calendar button.
    QTest::keyClick(&GuiTest::Child<QComboBox>(frame, "CBPaymentTiming"), Qt::Key_Up);
    EXPECT_EQ(timingChanges, 1);
    EXPECT_TRUE(GuiTest::Child<QToolButton>(frame, "SBPaymentMaturity").isVisible());
    EXPECT_FALSE(GuiTest::Child<QSpinBox>(frame, "EPaymentTimingCounter").isVisible());
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("PaymentTermsFrame_TransferDate")));
    // Unlike the mode handler, the timing handler only counts, so the terms must be written here
    // before they are read.
    frame.ControlsToTerms();
    EXPECT_EQ(terms.Prop<"timing">().GetValue(), 0u);
}

// Calls ApplyTexts itself, then checks that the hint went to the tool tip and that no text
// beginning with "@" stands on the button.
TEST_F(PaymentFramesTest, TheCalendarButtonsHintIsItsToolTipNotItsText)
{
    TPaymentTermsFrame frame;
    frame.ApplyTexts();
    const auto& calendar = GuiTest::Child<QToolButton>(frame, "SBPaymentMaturity");
    EXPECT_EQ(calendar.toolTip(), QStringLiteral("Wybierz termin płatności z kalendarza"));
    EXPECT_FALSE(calendar.text().startsWith(QLatin1Char('@'))) << calendar.text().toStdString();
}

// Uses the timing frame alone. Its first entry reads "data" until a date is set, and then shows
// that date.
TEST_F(PaymentFramesTest, AFixedDateStandsInTheFirstTimingEntry)
{
    TPaymentTimingFrame frame;
    EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentTiming").itemText(0), QStringLiteral("data"));
    frame.SetTiming(2);
    // Day 0 means no date: the entry keeps its general word instead of showing a day.
    frame.SetDate(0);
    EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentTiming").itemText(0), QStringLiteral("data"));
    frame.SetDate(45366); // 2024-03-15
    EXPECT_EQ(GuiTest::Child<QComboBox>(frame, "CBPaymentTiming").itemText(0), QStringLiteral("15.03.2024"));
    // Rewriting the first entry must not move the selection, so timing 2 is still chosen.
    EXPECT_EQ(frame.GetTiming(), 2u);
    // Timing 4 is not taken, and the earlier choice of 2 stays.
    frame.SetTiming(4);
    EXPECT_EQ(frame.GetTiming(), 2u);
}

} // namespace
