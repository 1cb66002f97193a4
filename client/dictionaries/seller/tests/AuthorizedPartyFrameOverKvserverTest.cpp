// The authorised party frame offscreen over a real kvserver on 127.0.0.1 (the party countries): a list
// without a party loads switched off and disabled, switching it on adds an empty party that OK
// refuses for its role, the questions can be answered No (the frame asks to be shown and stays) or
// Yes, and Cancel puts the list back.
#include "client/dictionaries/seller/AuthorizedPartyFrame.h"
#include "client/dictionaries/seller/AuthorizedPartyRoleFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// Holds the frame, the list it edits and a counter of its requests to be shown, which lets a test
// see that a failed check called the host.
class AuthorizedPartyFrameOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // Stops here if the base set-up failed, so the frame is not loaded without its server.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        frame.OnShellLoaded();
        frame.OnShowRequest = [this](TAuthorizedPartyFrame&) { ++showRequests; };
        frame.resize(520, frame.sizeHint().height());
        frame.show();
    }

    template <typename TChild> TChild& Part(const char* name) const
    {
        return GuiTest::Child<TChild>(frame, name);
    }

    TAuthorizedPartyFrame frame;
    Gxdataspace::TAuthorizedPartiesList parties;
    int showRequests = 0;
};

TEST_F(AuthorizedPartyFrameOverKvserver, SwitchedOnAPartyMustHaveARoleAndAName)
{
    // The list is not empty but holds just a deleted party, which loading must treat as no party
    // at all.
    Gxdataspace::TAuthorizedParty& gone = *parties.AddNew();
    gone.SetDeleted(true);
    frame.FAuthorizedParties = &parties;
    frame.LoadItems();
    EXPECT_FALSE(Part<QCheckBox>("CBUse").isChecked());
    EXPECT_FALSE(Part<QLineEdit>("EName").isEnabled());
    EXPECT_TRUE(frame.ValidateInput()) << "off passes";

    QCheckBox& use = Part<QCheckBox>("CBUse");
    // Clicks near the left edge, where the indicator is drawn, since the middle of a checkbox
    // wider than its text need not react.
    QTest::mouseClick(&use, Qt::LeftButton, {}, QPoint(4, use.height() / 2));
    ASSERT_TRUE(Part<QCheckBox>("CBUse").isChecked());
    EXPECT_TRUE(Part<QLineEdit>("EName").isEnabled());
    EXPECT_EQ(parties.CountNotDeleted(), 1) << "an empty party added";
    QString message;
    // The answer is queued before the call because the message box blocks inside ValidateInput;
    // message is filled while that call runs.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    EXPECT_FALSE(frame.ValidateInput());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Należy wybrać rolę podmiotu upoważnionego."));
    EXPECT_EQ(showRequests, 1);

    Part<TAuthorizedPartyRoleFrame>("RoleFrame").SelectValue(2);
    Part<QLineEdit>("EName").setFocus();
    // Typed with a blank at both ends, so the name read back after ApplyChanges also proves the
    // trimming.
    GuiTest::TypeText(&Part<QLineEdit>("EName"), QStringLiteral(" Komornik Sądowy Łódź "));
    Part<QLineEdit>("ENIP").setText(QStringLiteral("1234567890"));
    Part<QPlainTextEdit>("MAddress").setPlainText(QStringLiteral("ul. Piotrkowska 1"));
    // The NIP's weighted sum is 6+10+21+8+15+24+35+48+63 = 230, which leaves 10 modulo 11, and no
    // check digit can match that. One queued answer is enough, as No ends the check before the
    // country question.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::No)});
    EXPECT_FALSE(frame.ValidateInput()) << "No to the NIP question";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The second Yes answers for the address, which was filled in without choosing a country.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Yes)});
    EXPECT_TRUE(frame.ValidateInput()) << "Yes to the NIP and to the country";
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("AuthorizedPartyFrame")));

    frame.ApplyChanges();
    const Gxdataspace::TAuthorizedParty& party = *parties.GetVisibleItem(0);
    EXPECT_EQ(party.Prop<"role">().GetValue(), 2U);
    EXPECT_EQ(party.GetParty()->Prop<"name">().GetValue(), "Komornik Sądowy Łódź");
    EXPECT_EQ(party.GetParty()->Prop<"address">().GetValue(), "ul. Piotrkowska 1");

    frame.LoadItems();
    EXPECT_EQ(Part<TAuthorizedPartyRoleFrame>("RoleFrame").GetSelectedValue(), 2);
    Part<QLineEdit>("EName").setText(QStringLiteral("Inny"));
    // The new name is written into the list before Cancel, so CancelChanges has to restore the
    // list itself and not just the controls. The state it returns to is that of the second
    // LoadItems.
    frame.ApplyChanges();
    frame.CancelChanges();
    EXPECT_EQ(parties.GetVisibleItem(0)->GetParty()->Prop<"name">().GetValue(), "Komornik Sądowy Łódź")
        << "Cancel puts back the list of the last load";
}

} // namespace
