// The accounts summary frame offscreen: the number it shows for a seller's list, and which of its
// buttons reach the owner.
#include "client/dictionaries/accounts/BankAccountSelectFrame.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Clientdictionaries::TBankAccountSelectFrame;

// The data model is registered once, before the first test creates an account list.
class BankAccountSelectFrameTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
};

// The second of three accounts is the default, so the flag passed to ShowAccounts decides the
// text: false gives the first number, true the second, both with the mark for further accounts.
TEST_F(BankAccountSelectFrameTest, ShowsTheSummaryAndFiresDeleteOnlyWhenEnabled)
{
    Gxdataspace::TBankAccountsList accounts;
    for (const char* number : {"PL61 1090 1014 0000 0712 1981 2874", "DE89 3704 0044 0532 0130 00", "333"}) {
        accounts.AddNew()->Prop<"number">().SetValue(number);
    }
    accounts.GetItem(1)->Prop<"default">().SetValue(true);
    TBankAccountSelectFrame frame;
    frame.resize(360, frame.sizeHint().height());
    // The children are looked up by object name, so renaming one in the form breaks these tests.
    frame.show();
    auto& number = GuiTest::Child<QLineEdit>(frame, "ENumber");
    auto& edit = GuiTest::Child<QToolButton>(frame, "SBEdit");
    auto& remove = GuiTest::Child<QToolButton>(frame, "SBDelete");
    frame.ShowAccounts(accounts, false);
    EXPECT_EQ(number.text(), QStringLiteral("PL61 1090 1014 0000 0712 1981 2874 (...)"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("BankAccountSelectFrame")));
    frame.ShowAccounts(accounts, true);
    EXPECT_EQ(number.text(), QStringLiteral("DE89 3704 0044 0532 0130 00 (...)"));

    int edits = 0;
    int deletes = 0;
    // A wrong sender adds 100 instead of 1, so the single check for 1 at the end proves both the
    // number of calls and the sender.
    frame.OnEdit = [&](TBankAccountSelectFrame& sender) { edits += &sender == &frame ? 1 : 100; };
    frame.OnDelete = [&](TBankAccountSelectFrame&) { ++deletes; };
    struct TCase
    {
        bool deleteEnabled;
        int deletes;
    };
    // The expected deletes are running totals: the first click makes 1, the click on the disabled
    // button leaves 1, and the click after enabling again makes 2.
    for (const TCase& c : {TCase{true, 1}, TCase{false, 1}, TCase{true, 2}}) {
        frame.SetDeleteEnabled(c.deleteEnabled);
        EXPECT_EQ(remove.isEnabled(), c.deleteEnabled);
        QTest::mouseClick(&remove, Qt::LeftButton);
        EXPECT_EQ(deletes, c.deletes) << c.deleteEnabled;
    }
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(number.isReadOnly());
}

// The field must work alone: the frame passes its focus on to it, and hiding the buttons must not
// hide it.
TEST_F(BankAccountSelectFrameTest, WithoutItsButtonsItIsTheSummaryFieldAlone)
{
    TBankAccountSelectFrame frame;
    // Qt's isVisible is true only when the parents are shown too, so the frame has to be shown
    // before the checks.
    frame.show();
    auto& number = GuiTest::Child<QLineEdit>(frame, "ENumber");
    EXPECT_EQ(&frame.Field(), &number);
    EXPECT_EQ(frame.focusProxy(), &number);
    // Hiding comes first and showing second, so the last round also proves that the buttons can
    // come back.
    for (const bool visible : {false, true}) {
        frame.SetButtonsVisible(visible);
        EXPECT_EQ(GuiTest::Child<QToolButton>(frame, "SBEdit").isVisible(), visible);
        EXPECT_EQ(GuiTest::Child<QToolButton>(frame, "SBDelete").isVisible(), visible);
        EXPECT_TRUE(number.isVisible());
    }
}

} // namespace
