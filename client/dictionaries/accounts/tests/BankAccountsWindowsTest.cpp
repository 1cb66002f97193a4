// The bank-accounts grid in its window and the saved accounts' pick window, offscreen: rows reach
// the accounts collapsed, an empty or too long number is refused and never cut, an unusual length
// or SWIFT asks, the default flag is editable only for the default seller, Revert puts the list
// back, and saved accounts are copied in as new ones.
#include "client/dictionaries/accounts/BankAccountRules.h"
#include "client/dictionaries/accounts/BankAccountsFrame.h"
#include "client/dictionaries/accounts/BankAccountsPickWnd.h"
#include "client/dictionaries/accounts/BankAccountsWnd.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// Holds the settings with two saved accounts, the pick window over them, the edit window and a
// seller's list with one account. GoogleTest makes a new fixture for each test, so changes do not
// carry over.
class BankAccountsWindowsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    // The windows already exist when this runs, as members are built before SetUp. The templates
    // added here still reach the pick window, because it reads them in Prepare and not in its
    // constructor.
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        for (const char* number : {"PL61 1090 1014 0000 0712 1981 2874", "DE89 3704 0044 0532 0130 00"}) {
            Companysettings::TBankAccountTemplate& template_ = *settings.BankAccountTemplates().AddItem();
            // With their blanks the saved numbers have 34 and 27 characters, within the usual 10
            // to 34, and the SWIFT has 8, so these accounts pass validation without a question.
            template_.Number = number;
            template_.Swift = "WBKPPLPP";
        }
        accounts.AddNew()->Prop<"number">().SetValue("11 1111 1111 1111 1111 1111 1111");
    }

    // The row is looked up at each call, so it is right even after rows were moved or deleted; a
    // kept reference might not be.
    Listcontrols::TSmartListItem& Row(int row) { return window.BankAccountsFrame->ListView().Items().GetItems(row); }
    QPushButton& SavedAccountsButton() { return GuiTest::Child<QPushButton>(*window.BankAccountsFrame, "BDictionary"); }

    // Types the number into the first row and presses OK, answering what comes.
    bool OkWith(const QString& number, std::initializer_list<GuiTest::TModalAction> answers)
    {
        Row(0).SetValues(1, number);
        // The answers must be queued first, since a modal box holds up ValidateAccounts until it
        // is closed. ValidateAccounts is what the OK button calls; calling it directly leaves the
        // window open for the next case.
        GuiTest::AnswerModals(answers);
        const bool accepted = window.ValidateAccounts();
        EXPECT_TRUE(GuiTest::AllModalsAnswered()) << number.toStdString();
        return accepted;
    }

    // The order of these members matters: the pick window keeps a reference to the settings and
    // the edit window gets a pointer to the pick window, so each must be built after the one it
    // uses.
    Companysettings::TMySettings settings;
    TBankAccountsPickWnd saved{settings};
    TBankAccountsWnd window{&saved};
    Gxdataspace::TBankAccountsList accounts;
};

// The steps build on each other: refused numbers leave the list as it was, accepted ones change
// it, and the final Revert has to undo them all at once.
TEST_F(BankAccountsWindowsTest, NumbersAreCheckedWholeBeforeTheyAreStored)
{
    window.FAccounts = &accounts;
    window.Prepare();
    window.show();
    ASSERT_EQ(window.BankAccountsFrame->GetItemCount(), 1);
    EXPECT_TRUE(SavedAccountsButton().isVisible());
    EXPECT_FALSE(window.BankAccountsFrame->ListView().Columns().GetColumns(4).Editable) << "a seller's default";
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("BankAccountsWnd")));

    QString message;
    // Three blanks collapse to nothing, so the number is refused as empty with a message that
    // offers no choice.
    EXPECT_FALSE(OkWith(QStringLiteral("   "), {GuiTest::PressAndKeep(QMessageBox::Ok, message)}));
    EXPECT_EQ(message, QStringLiteral("Numer rachunku nie może być pusty."));
    // 300 characters exceed the 255 that fit, so this too is a refusal and not a question.
    const QString tooLong(300, QLatin1Char('7'));
    EXPECT_FALSE(OkWith(tooLong, {GuiTest::Press(QMessageBox::Ok)}));
    EXPECT_EQ(accounts.GetItem(0)->Prop<"number">().GetValue(), "11 1111 1111 1111 1111 1111 1111")
        << "a refused number is not cut into another one";
    struct TCase
    {
        int length;
        bool asks;
    };
    // 9 and 35 lie just outside the usual length and 10 and 34 just inside, so only the outer two
    // may ask.
    for (const TCase& c : {TCase{9, true}, TCase{10, false}, TCase{34, false}, TCase{35, true}}) {
        const QString number(c.length, QLatin1Char('1'));
        if (c.asks) {
            // The same number is tried twice: No keeps the row refused and Yes lets it through,
            // after which it must be stored unchanged.
            EXPECT_FALSE(OkWith(number, {GuiTest::Press(QMessageBox::No)})) << c.length;
            EXPECT_TRUE(OkWith(number, {GuiTest::Press(QMessageBox::Yes)})) << c.length;
        } else {
            EXPECT_TRUE(OkWith(number, {})) << c.length;
        }
        EXPECT_EQ(accounts.GetItem(0)->Prop<"number">().GetValue(), number.toStdString());
    }
    // Seven characters are no valid SWIFT, so the next OK asks although the number itself is fine.
    // Eleven characters then pass without a question.
    Row(0).SetValues(2, QStringLiteral("DEUTDEF"));
    EXPECT_FALSE(OkWith(QStringLiteral("PL61  1090\t1014 0000 0712 1981 2874"), {GuiTest::Press(QMessageBox::No)}));
    Row(0).SetValues(2, QStringLiteral("DEUTDEFF500"));
    EXPECT_TRUE(OkWith(QStringLiteral("PL61  1090\t1014 0000 0712 1981 2874"), {}));
    // The double blank and the tab typed above have each become a single blank.
    EXPECT_EQ(accounts.GetItem(0)->Prop<"number">().GetValue(), "PL61 1090 1014 0000 0712 1981 2874");

    // Revert goes back to the list as Prepare found it, past every number accepted since then.
    window.Revert();
    EXPECT_EQ(accounts.GetItem(0)->Prop<"number">().GetValue(), "11 1111 1111 1111 1111 1111 1111");
}

TEST_F(BankAccountsWindowsTest, SavedAccountsAreCopiedInAsNewOnes)
{
    window.FAccounts = &accounts;
    window.Prepare();
    window.show();
    // The click below opens the pick window modally and returns only after it closes, so all
    // checks on the open window have to run inside this answer.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, &saved);
        EXPECT_FALSE(saved.BPick->isEnabled()) << "nothing checked";
        EXPECT_FALSE(saved.BankAccountsFrame->BAdd->isVisible());
        for (const char* name : {"BDictionary", "BUp", "BDown", "BDelete"}) {
            EXPECT_FALSE(GuiTest::Child<QPushButton>(*saved.BankAccountsFrame, name).isVisible()) << name;
        }
        EXPECT_FALSE(saved.BankAccountsFrame->ListView().Columns().GetColumns(1).Editable);
        ASSERT_EQ(saved.BankAccountsFrame->GetItemCount(), 2);
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("BankAccountsPickWnd")));
        for (int row = 0; row < 2; ++row) {
            saved.BankAccountsFrame->ListView().Items().GetItems(row).SetValues(0, true);
        }
        // The checks were set by code, so the button is brought up to date explicitly instead of
        // counting on a callback from the grid.
        saved.UpdatePickButton();
        ASSERT_TRUE(saved.BPick->isEnabled());
        saved.BPick->click();
    }});
    SavedAccountsButton().click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The seller's own account and two copies make 3. The copies come after it in the order of the
    // templates, so index 2 holds the second saved number.
    ASSERT_EQ(accounts.CountNotDeleted(), 3);
    EXPECT_EQ(accounts.GetVisibleItem(2)->Prop<"number">().GetValue(), "DE89 3704 0044 0532 0130 00");
    EXPECT_TRUE(accounts.GetVisibleItem(2)->IsInserted());
    EXPECT_EQ(settings.BankAccountTemplates().GetItemCount(), 2) << "the settings stay";
}

// Checks the layout first and then the work of the buttons. One check mark set on the second row
// serves all three clicks, so the mark has to travel with its account.
TEST_F(BankAccountsWindowsTest, TheButtonsBesideAddMoveAndDeleteTheCheckedRows)
{
    accounts.AddNew()->Prop<"number">().SetValue("22 2222 2222 2222 2222 2222 2222");
    window.FAccounts = &accounts;
    window.Prepare();
    window.show();
    TBankAccountsFrame& frame = *window.BankAccountsFrame;
    const auto button = [&](const char* name) -> QPushButton& { return GuiTest::Child<QPushButton>(frame, name); };
    // This edge moves along: each button must begin to the right of the one before, starting from
    // Add.
    int left = frame.BAdd->geometry().right();
    for (const char* name : {"BDictionary", "BUp", "BDown", "BDelete"}) {
        // geometry() is relative to a widget's direct parent, so the positions are mapped to the
        // frame to be comparable.
        const QRect place(button(name).mapTo(&frame, QPoint(0, 0)), button(name).size());
        EXPECT_GT(place.left(), left) << name << " stands after Add and the one before it";
        EXPECT_EQ(place.center().y(), frame.BAdd->geometry().center().y()) << name;
        left = place.right();
    }
    ASSERT_EQ(frame.GetItemCount(), 2);
    Row(1).SetValues(0, true);
    // The second account goes from row 1 to row 0, then BDown brings it back, and BDelete removes
    // it, still checked, leaving the first.
    button("BUp").click();
    EXPECT_EQ(Row(0).GetValues(1).toString(), QStringLiteral("22 2222 2222 2222 2222 2222 2222"));
    button("BDown").click();
    EXPECT_EQ(Row(1).GetValues(1).toString(), QStringLiteral("22 2222 2222 2222 2222 2222 2222"));
    button("BDelete").click();
    ASSERT_EQ(frame.GetItemCount(), 1);
    EXPECT_EQ(Row(0).GetValues(1).toString(), QStringLiteral("11 1111 1111 1111 1111 1111 1111"));
}

// Follows the settings' accounts all the way round: templates to an account list, an edit of the
// default flag, then back to new templates.
TEST_F(BankAccountsWindowsTest, TheDefaultSellerMayChooseItsDefaultAccount)
{
    Gxdataspace::TBankAccountsList defaults;
    FillBankAccounts(settings.BankAccountTemplates(), defaults);
    window.FAccounts = &defaults;
    window.FDefaultSellerMode = true;
    window.Prepare();
    EXPECT_TRUE(window.BankAccountsFrame->ListView().Columns().GetColumns(4).Editable);
    // The window is not shown in this test, so isVisible would be false for any button;
    // isVisibleTo tells whether it would appear with the window.
    EXPECT_FALSE(SavedAccountsButton().isVisibleTo(&window));
    Row(1).SetValues(4, true);
    ASSERT_TRUE(window.ValidateAccounts());
    Companysettings::TBankAccountTemplates templates;
    FillBankAccountTemplates(defaults, templates);
    ASSERT_EQ(templates.GetItemCount(), 2);
    EXPECT_TRUE(templates.GetItems(1)->Default);
    // The flagged second account is the one shown, not the first, and the mark stands for the
    // other.
    EXPECT_EQ(BankAccountsSummary(templates), "DE89 3704 0044 0532 0130 00 (...)");
}

} // namespace
