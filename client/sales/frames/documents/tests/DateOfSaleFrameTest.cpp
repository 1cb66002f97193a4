// The date of sale frame offscreen, as a table of round trips through a VAT invoice and a
// correction (day, month, period), the month shown by name, a mode chosen from the menu firing
// one change, and the frame disabled as a whole.
#include "client/sales/frames/documents/DateOfSaleFrame.h"

#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

// Dates are day numbers counted from 30 December 1899: 1 March 2024 is 45352, and 16 days later is
// 45368. The two dates lie in different months, so a mix-up of start and end shows in the month as
// well.
constexpr Velmocommons::TDateTime March17 = 45368; // 2024-03-17
constexpr Velmocommons::TDateTime April2 = 45384;  // 2024-04-02

// The two flags are the input written to the invoice; mode, shown and endShown are expected after
// loading, savedPeriodical after saving. The last differs from periodical where both flags are
// set.
struct TSaleCase
{
    const char* name;
    bool continuous;
    bool periodical;
    TDateOfSaleMode mode;
    const char* shown;
    bool endShown;
    bool savedPeriodical;
};

class DateOfSaleRoundTrip : public testing::TestWithParam<TSaleCase>
{
protected:
    // GoogleTest counts the parameterised tests and the TEST_F ones as two suites, so this can run
    // twice in one process. The TEST_F tests may share the fixture as long as they do not call
    // GetParam.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        GuiTest::UseClientLanguages(0);
    }
};

TEST_P(DateOfSaleRoundTrip, AnInvoiceLoadsShowsAndSavesItsDateOfSale)
{
    const TSaleCase& c = GetParam();
    Gxdataspace::TRegularInvoice invoice;
    Gxdataspace::TSaleDocumentData& data = *invoice.GetSaleDocumentData();
    data.Prop<"date_of_sale">().SetValue(March17);
    data.Prop<"date_of_sale_end">().SetValue(April2);
    data.Prop<"continuous_sale">().SetValue(c.continuous);
    data.Prop<"periodical_sale">().SetValue(c.periodical);

    // Declared after the invoice and so destroyed before it; the frame keeps only a plain pointer
    // to the document.
    TDateOfSaleFrame frame;
    int changes = 0;
    frame.OnChange = [&](TDateOfSaleFrame&) { ++changes; };
    frame.resize(360, frame.sizeHint().height());
    // isVisible is false for every child of a hidden window, so the check of EDateEnd needs the
    // frame shown.
    frame.show();
    frame.SetDocument(&invoice);
    frame.LoadFromDocument();
    EXPECT_EQ(frame.Mode(), c.mode);
    EXPECT_EQ(GuiTest::Child<QLineEdit>(frame, "EDate").text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(frame, "EDateEnd").isVisible(), c.endShown);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("DateOfSaleFrame_") + QString::fromLatin1(c.name)));

    // The dates are wiped and the period flag is turned to the opposite of what is expected, so
    // the values checked below can only come from SaveToDocument.
    data.Prop<"date_of_sale">().SetValue(0);
    data.Prop<"date_of_sale_end">().SetValue(0);
    data.Prop<"periodical_sale">().SetValue(!c.savedPeriodical);
    frame.SaveToDocument();
    EXPECT_EQ(data.Prop<"date_of_sale">().GetValue(), March17);
    EXPECT_EQ(data.Prop<"date_of_sale_end">().GetValue(), April2) << "the end date is written in every mode";
    EXPECT_EQ(data.Prop<"continuous_sale">().GetValue(), c.mode == TDateOfSaleMode::Month);
    EXPECT_EQ(data.Prop<"periodical_sale">().GetValue(), c.savedPeriodical);
    // Covers loading and saving together: neither may report a change.
    EXPECT_EQ(changes, 0);
}

// BothFlags settles which flag wins: the sale loads as a month, and saving then clears
// periodical_sale, so true and true come back as true and false. The function at the end names
// each test after its case, which must therefore be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, DateOfSaleRoundTrip,
    testing::Values(TSaleCase{"Day", false, false, TDateOfSaleMode::Day, "17.03.2024", false, false},
                    TSaleCase{"Month", true, false, TDateOfSaleMode::Month, "marzec 2024", false, false},
                    TSaleCase{"Period", false, true, TDateOfSaleMode::Period, "17.03.2024", true, true},
                    TSaleCase{"BothFlags", true, true, TDateOfSaleMode::Month, "marzec 2024", false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DateOfSaleRoundTrip, ACorrectionKeepsTheCorrectedInvoicesDateOfSale)
{
    Gxdataspace::TCrtInvoice correction;
    Gxdataspace::TCrtDocumentData& data = *correction.GetCrtDocumentData();
    data.Prop<"ci_date_of_sale">().SetValue(March17);
    data.Prop<"ci_periodical_sale">().SetValue(true);
    // The correction has its own ci_ fields for the corrected invoice's dates; the frame has to
    // find them by the kind of document it was given.
    data.Prop<"ci_date_of_sale_end">().SetValue(April2);
    TDateOfSaleFrame frame;
    frame.SetDocument(&correction);
    frame.LoadFromDocument();
    EXPECT_EQ(frame.Mode(), TDateOfSaleMode::Period);
    EXPECT_EQ(frame.GetEndDate(), April2);
    // Going from period to month must set one flag and clear the other, so both are checked after
    // saving.
    frame.SetMonthMode();
    frame.SaveToDocument();
    EXPECT_TRUE(data.Prop<"ci_continuous_sale">().GetValue());
    EXPECT_FALSE(data.Prop<"ci_periodical_sale">().GetValue());
}

TEST_F(DateOfSaleRoundTrip, TheMenuFiresOneChangeAndTheSettersNone)
{
    TDateOfSaleFrame frame;
    int changes = 0;
    frame.OnChange = [&](TDateOfSaleFrame&) { ++changes; };
    frame.SetStartDate(March17);
    frame.SetPeriodMode();
    // Ends in day mode, so the choice of the month below is a real change of mode.
    frame.SetDayMode();
    EXPECT_EQ(changes, 0);
    frame.resize(360, frame.sizeHint().height());
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    // The menu pops up; the click returns at once.
    QMenu& menu = GuiTest::Child<QMenu>(frame, "PopupMenu");
    GuiTest::Child<QToolButton>(frame, "SBMenu").click();
    // The popup appears through the event loop; keys sent before it is active could miss the menu.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }));
    // It opens on its first entry; the month is the next.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.Mode(), TDateOfSaleMode::Month);
    EXPECT_TRUE(GuiTest::Child<QAction>(frame, "popMonth").isChecked());
    EXPECT_FALSE(GuiTest::Child<QAction>(frame, "popDay").isChecked());
    EXPECT_EQ(GuiTest::Child<QLabel>(frame, "LDate").text(), QStringLiteral("Data sprzedaży:"));
    // Triggering the action directly takes the same route as a menu choice, without the popup, and
    // brings the count to 2.
    GuiTest::Child<QAction>(frame, "popPeriod").trigger();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(GuiTest::Child<QLabel>(frame, "LDate").text(), QStringLiteral("Początek sprzedaży:"));

    frame.setEnabled(false);
    // Only the frame itself is disabled, and Qt passes this on to its children. The mode is still
    // the period, so the end date's button is in use and belongs to the check.
    for (const char* name : {"EDate", "LDate", "SBMenu", "SBDateEnd"})
        EXPECT_FALSE(GuiTest::Child<QWidget>(frame, name).isEnabled()) << name;
}

} // namespace
