// The third parties of a customer against a real kvserver on 127.0.0.1 (its countries dictionary):
// a party typed into the dialog joins the list with the share as typed, the dialog's checks keep it
// open, a cancelled or failed add leaves neither party nor row, removing marks stored parties
// deleted, and the owner's cancel brings the list back as it was loaded.
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/PartyChoices.h"
#include "client/dictionaries/parties/ThirdPartiesFrame.h"
#include "client/dictionaries/parties/ThirdPartyFrame.h"
#include "client/dictionaries/parties/ThirdPartyOptionsWnd.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/TabWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Clientdictionaries;
using Gxdataspace::TThirdPartiesList;
using Gxdataspace::TThirdParty;

// A row that cannot be filled, as when a text lookup fails.
class TFailingFrame : public TThirdPartiesFrame
{
public:
    using TThirdPartiesFrame::TThirdPartiesFrame;
    // Off at first, so the rows fill normally until a test switches it on.
    bool failing = false;
    void FillItem(QTreeWidgetItem& row) override
    {
        // Throws before the base class writes anything, so the failure comes when the row already
        // exists but is still empty.
        if (failing) {
            throw std::runtime_error("row");
        }
        TThirdPartiesFrame::FillItem(row);
    }
};

// Puts the frame into a plain window over a list that the test owns. Parties can be placed in it
// as stored ones, and the frame's list and buttons are reached by their object names.
class ThirdPartiesFrameOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // An ASSERT failing in the base SetUp returns only from that function; this wrapper stops
        // here too, before a frame is made without its server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // Owned by the window as its child; the pointer is only for access.
        frame = new TFailingFrame(&window);
        (new QVBoxLayout(&window))->addWidget(frame);
        window.resize(520, 240);
        // LoadItems works on this list, so it must be set first.
        frame->FThirdParties = &list;
        frame->LoadItems();
        window.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
    }
    // Adds a party that looks as if it had been loaded: it has an id, its place in the list
    // counted from 1, and is not marked as inserted. Removing it must then mark it deleted instead
    // of dropping it.
    TThirdParty& Stored(const char* name, std::uint32_t role)
    {
        TThirdParty& party = *list.AddNew();
        party.SetId(static_cast<std::uint32_t>(list.GetItemCount()));
        party.SetInserted(false);
        party.Prop<"role">().SetValue(role);
        party.GetParty()->Prop<"name">().SetValue(name);
        return party;
    }
    QTreeWidget& List() const { return GuiTest::Child<QTreeWidget>(*frame, "ListView"); }
    QPushButton& Button(const char* name) const { return GuiTest::Child<QPushButton>(*frame, name); }
    int Rows() const { return List().topLevelItemCount(); }

    // Declared before the window, so it outlives the frame that points to it.
    TThirdPartiesList list;
    QDialog window;
    TFailingFrame* frame = nullptr;
};

// Goes through an add with one refused OK, then opens the same party again to prove that the share
// survives the way from text to fraction and back.
TEST_F(ThirdPartiesFrameOverKvserver, ATypedPartyJoinsTheListAfterTheChecksPass)
{
    QString message;
    // Runs while the click on BAdd below is still waiting for the dialog to close. The cast to a
    // reference throws if any other window comes up.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& dialog = dynamic_cast<TThirdPartyOptionsWnd&>(modal);
        ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
        TThirdPartyFrame& editor = *dialog.ThirdPartyFrame;
        EXPECT_EQ(GuiTest::Child<TThirdPartyRoleFrame>(editor, "RoleFrame").GetSelectedValue(), 0)
            << "no role at first";
        EXPECT_TRUE(GuiTest::Child<QCheckBox>(editor, "CBUse").isChecked());
        EXPECT_FALSE(GuiTest::Child<QCheckBox>(editor, "CBPrint").isChecked());
        EXPECT_FALSE(GuiTest::Child<QLineEdit>(editor, "EShare").isEnabled());
        EXPECT_EQ(GuiTest::Child<TCountryFrame>(editor, "Country1Frame").GetSelectedId(), 161u)
            << "the company's default country";
        // The missing role's box comes and goes inside this click, so it is answered from here.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        // Role and name are both missing, but the role is checked first and its error stops the
        // checks, so a single answer is enough.
        dialog.BOK->click();
        EXPECT_TRUE(dialog.isVisible());
        QComboBox& roles = GuiTest::Child<TThirdPartyRoleFrame>(editor, "RoleFrame").CBDictionary();
        roles.setFocus();
        // From no choice (index -1) four steps down end at index 3, whose value is 4, the role
        // that has a share.
        for (int step = 0; step < 4; ++step) {
            QTest::keyClick(&roles, Qt::Key_Down);
        }
        EXPECT_EQ(GuiTest::Child<TThirdPartyRoleFrame>(editor, "RoleFrame").GetSelectedValue(), 4);
        EXPECT_TRUE(GuiTest::Child<QLineEdit>(editor, "EShare").isEnabled())
            << "the additional purchaser has a share";
        // Selected so that typing replaces the text already there instead of adding to it.
        GuiTest::Child<QLineEdit>(editor, "EShare").selectAll();
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EShare"), QStringLiteral("12,5"));
        GuiTest::Child<QLineEdit>(editor, "EName").setFocus();
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Spółdzielnia Łąka"));
        GuiTest::Child<QLineEdit>(editor, "ENIP").setFocus();
        // Kind 1 is checked on OK, so this number has to be valid; otherwise a prompt would open
        // that has no answer queued.
        GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "ENIP"), QStringLiteral("526-000-12-46"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("ThirdPartyOptionsWnd")));
        dialog.BOK->click();
    }});
    // Returns only after the dialog has closed, so the answers are queued above and the results
    // can be read right below.
    Button("BAdd").click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Należy wybrać rolę podmiotu."));
    ASSERT_EQ(list.GetItemCount(), 1);
    ASSERT_EQ(Rows(), 1);
    const TThirdParty& added = *list.GetItem(0);
    // Not stored yet, in contrast to the parties made by Stored.
    EXPECT_TRUE(added.IsInserted());
    EXPECT_EQ(added.Prop<"role">().GetValue(), 4u);
    // "12,5" is read as 12.5 percent and kept as the fraction 0.125.
    EXPECT_DOUBLE_EQ(added.Prop<"share">().GetValue(), 0.125);
    EXPECT_EQ(added.GetParty()->Prop<"name">().GetValue(), "Spółdzielnia Łąka");
    EXPECT_EQ(added.GetParty()->Prop<"nip_type">().GetValue(), 1u);
    EXPECT_EQ(List().topLevelItem(0)->text(1), QStringLiteral("dodatkowy nabywca"));
    EXPECT_TRUE(List().topLevelItem(0)->isSelected());
    // Column 2 is the one headed "Użyj". Its state is read as accessible text, and it is yes
    // because CBUse was checked from the start.
    EXPECT_EQ(List().topLevelItem(0)->data(2, Qt::AccessibleTextRole).toString(),
              QStringLiteral("TAK"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ThirdPartiesFrame")));

    // Opened again, the share shows as written and OK stores it unchanged.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        auto& dialog = dynamic_cast<TThirdPartyOptionsWnd&>(modal);
        // 0.125 is written as a percentage with six decimals and the comma of the user's settings.
        EXPECT_EQ(GuiTest::Child<QLineEdit>(*dialog.ThirdPartyFrame, "EShare").text(),
                  QStringLiteral("12,500000"));
        dialog.BOK->click();
    }});
    // Needs no new selection, as the added row was left selected.
    frame->EditSelected();
    EXPECT_DOUBLE_EQ(list.GetItem(0)->Prop<"share">().GetValue(), 0.125);
}

// The same end state is expected from two ways out, a cancel and an exception while the row is
// being filled; one stored party is there to show that the rest is untouched.
TEST_F(ThirdPartiesFrameOverKvserver, ACancelledOrFailedAddLeavesNeitherPartyNorRow)
{
    Stored("Faktor SA", 1);
    frame->LoadItems();
    ASSERT_EQ(Rows(), 1);
    GuiTest::AnswerModals(
        {[](QWidget& modal) { dynamic_cast<TThirdPartyOptionsWnd&>(modal).BCancel->click(); }});
    Button("BAdd").click();
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(Rows(), 1);

    frame->failing = true;
    GuiTest::AnswerModals({[](QWidget& modal) {
        auto& dialog = dynamic_cast<TThirdPartyOptionsWnd&>(modal);
        // Role 6 needs neither description nor share, so a name is all that is missing for OK to
        // pass.
        GuiTest::Child<TThirdPartyRoleFrame>(*dialog.ThirdPartyFrame, "RoleFrame").SelectValue(6);
        GuiTest::Child<QLineEdit>(*dialog.ThirdPartyFrame, "EName").setText(QStringLiteral("Płatnik"));
        dialog.BOK->click();
    }});
    // Called directly rather than by a button click, since an exception must not travel through
    // Qt's signal delivery.
    EXPECT_THROW(frame->AddClicked(), std::runtime_error);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(list.GetItemCount(), 1) << "the new party is freed";
    ASSERT_EQ(Rows(), 1) << "and its row with it";
    // Switched off before the refill, so that the remaining row gets its normal texts again.
    frame->failing = false;
    frame->FillItems();
    EXPECT_EQ(List().topLevelItem(0)->text(0), QStringLiteral("Faktor SA"));
}

// Covers removal from the selection to the undo. The rows vanish at once while the parties stay in
// the list, which is what lets CancelChanges restore them.
TEST_F(ThirdPartiesFrameOverKvserver, RemovedPartiesGoAndTheOwnersCancelBringsThemBack)
{
    TThirdParty& stored = Stored("Faktor SA", 1);
    Stored("Odbiorca", 2);
    // Loaded again after both parties are in, because this is the state that the cancel goes back
    // to.
    frame->LoadItems();
    ASSERT_EQ(Rows(), 2);
    EXPECT_FALSE(Button("BEdit").isEnabled());
    // Editing needs exactly one selected row, removing also works with several: the second
    // selection disables BEdit but not BRemove.
    List().topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(Button("BEdit").isEnabled());
    List().topLevelItem(1)->setSelected(true);
    EXPECT_FALSE(Button("BEdit").isEnabled()) << "two rows selected";
    EXPECT_TRUE(Button("BRemove").isEnabled());
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    Button("BRemove").click();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(list.GetItemCount(), 2) << "stored parties stay, marked deleted";
    EXPECT_TRUE(stored.IsDeleted());
    // A refill must pass over the parties marked deleted, though the list still holds two.
    frame->FillItems();
    EXPECT_EQ(Rows(), 0);

    frame->CancelChanges();
    frame->FillItems();
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(List().topLevelItem(1)->text(0), QStringLiteral("Odbiorca"));
    // Read from the list again instead of through the earlier reference, so the check does not
    // depend on the object being the same one after the cancel.
    EXPECT_FALSE(list.GetItem(0)->IsDeleted());
}

TEST_F(ThirdPartiesFrameOverKvserver, ItShowsItsOwnTextsAndTabGoesFromTheListOverTheButtons)
{
    Stored("Faktor SA", 1);
    frame->LoadItems();
    // With one row selected BEdit and BRemove are enabled; Tab skips disabled widgets, so they
    // would otherwise be missing from the round.
    List().topLevelItem(0)->setSelected(true);
    const QStringList headers = {QStringLiteral("Nazwa"), QStringLiteral("Rola"), QStringLiteral("Użyj"),
                                 QStringLiteral("Drukuj")};
    for (int column = 0; column < headers.size(); ++column) {
        EXPECT_EQ(List().headerItem()->text(column), headers[column]) << column;
    }
    EXPECT_EQ(GuiTest::WithoutMnemonic(Button("BAdd").text()), QStringLiteral("Dodaj..."));
    // The round starts at the list and must come back to it, which shows that the focus is not
    // caught on the way.
    const GuiTest::TTabRound round = GuiTest::PressTabRound(List());
    const std::vector<QWidget*> expected = {&List(), &Button("BAdd"), &Button("BEdit"), &Button("BRemove")};
    EXPECT_EQ(round.Visited, expected);
    EXPECT_EQ(round.ReturnedTo, &List());
}

} // namespace
