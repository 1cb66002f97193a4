// The seller frame and its two choice frames offscreen, the party countries from a real kvserver on
// 127.0.0.1: what is typed reaches the issuer record and the default seller trimmed, the countries
// and the taxpayer status by code, the account summaries, the host's closures behind their switches,
// and the territoriality frame's codes and change event.
#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/seller/SellerFrame.h"
#include "client/dictionaries/seller/TaxpayerStatusFrame.h"
#include "client/dictionaries/seller/TerritorialityFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// This id makes the whole round trip in the first test: it is set on the issuer, read from the
// country frame's selection and read again from the record after the write.
constexpr std::int32_t Poland = 161;

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class SellerFramesOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
};

// Finds a child by type and object name and returns a reference into the frame, so the result must
// not outlive the frame.
template <typename TChild> TChild& Part(const TSellerFrame& frame, const char* name)
{
    return GuiTest::Child<TChild>(frame, name);
}

// A button of the accounts' summary (the country frames have buttons of the same names).
QToolButton& AccountsButton(const TSellerFrame& frame, const char* name)
{
    return GuiTest::Child<QToolButton>(Part<TBankAccountSelectFrame>(frame, "BankAccountSelectFrame"), name);
}

// Makes two round trips through one frame: customer in, user edits, customer out, then settings
// in, one edit, settings out. The second load has to replace everything shown by the first, so the
// order of the halves is part of the check.
TEST_F(SellerFramesOverKvserver, TypedDataReachTheIssuerAndTheDefaultSeller)
{
    Gxdataspace::TCustomer issuer;
    issuer.Prop<"name">().SetValue("Stara nazwa");
    issuer.Prop<"country">().SetValue(Poland);
    // Status 3 is neither the first choice nor the value written back later, so both the load (3)
    // and the write (0) show up as real changes.
    issuer.Prop<"taxpayer_status">().SetValue(3);
    // Nothing below edits this value in the frame. It must come out of ControlsToCustomer
    // unchanged, which shows that writing back does not wipe data the user left alone.
    issuer.Prop<"pesel">().SetValue("44051401458");
    // Two accounts are needed for the summary to end in "(...)" after the first number.
    for (const char* number : {"PL61 1090 1014 0000 0712 1981 2874", "DE89 3704 0044 0532 0130 00"}) {
        issuer.GetBankAccounts()->AddNew()->Prop<"number">().SetValue(number);
    }

    TSellerFrame frame;
    frame.resize(620, frame.sizeHint().height());
    frame.show();
    // Focus is checked further down, and a widget has focus only in an active window, so the test
    // stops here if activation fails.
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    frame.CustomerToControls(issuer);
    EXPECT_EQ(Part<QLineEdit>(frame, "EName").text(), QStringLiteral("Stara nazwa"));
    EXPECT_EQ(Part<TCountryFrame>(frame, "Country1Frame").GetSelectedId(),
              static_cast<std::uint32_t>(Poland));
    EXPECT_EQ(Part<TTaxpayerStatusFrame>(frame, "TaxpayerStatusFrame").GetSelectedValue(), 3);
    EXPECT_EQ(Part<QLineEdit>(frame, "ENumber").text(),
              QStringLiteral("PL61 1090 1014 0000 0712 1981 2874 (...)"));
    EXPECT_FALSE(Part<QPushButton>(frame, "BActualIssuers").isVisible()) << "no host closure, no button";

    // Selecting the old name first makes the typed text replace it instead of being inserted into
    // it.
    Part<QLineEdit>(frame, "EName").selectAll();
    // The spaces at both ends must be gone in the record, while the inner space, the Polish
    // letters and the quotation marks must survive the conversion to UTF-8.
    GuiTest::TypeText(&Part<QLineEdit>(frame, "EName"), QStringLiteral("  Spółdzielnia „Żuraw” "));
    Part<QPlainTextEdit>(frame, "MAddress").setFocus();
    GuiTest::TypeText(&Part<QPlainTextEdit>(frame, "MAddress"), QStringLiteral("ul. Źródlana 3"));
    // A QPlainTextEdit by default inserts a tab character on this key. Here the focus must move on
    // to the country box, and the address compared below must contain no tab.
    QTest::keyClick(&Part<QPlainTextEdit>(frame, "MAddress"), Qt::Key_Tab);
    EXPECT_TRUE(Part<TCountryFrame>(frame, "Country1Frame").CBDictionary().hasFocus())
        << "Tab leaves the memo";
    GuiTest::TypeText(&Part<QLineEdit>(frame, "ENIP"), QStringLiteral(" 7270021895 "));
    // Zero is a valid choice and has to overwrite the stored 3; a write that treated 0 as "nothing
    // selected" and skipped it would leave 3 in the record.
    Part<TTaxpayerStatusFrame>(frame, "TaxpayerStatusFrame").SelectValue(0);
    // The record that was loaded is also the one written, so the fields not edited above can be
    // compared with their first values.
    frame.ControlsToCustomer(issuer);
    EXPECT_EQ(issuer.Prop<"name">().GetValue(), "Spółdzielnia „Żuraw”");
    EXPECT_EQ(issuer.Prop<"address">().GetValue(), "ul. Źródlana 3");
    EXPECT_EQ(issuer.Prop<"nip">().GetValue(), "7270021895");
    EXPECT_EQ(issuer.Prop<"country">().GetValue(), static_cast<std::uint32_t>(Poland));
    EXPECT_EQ(issuer.Prop<"taxpayer_status">().GetValue(), 0U);
    EXPECT_EQ(issuer.Prop<"pesel">().GetValue(), "44051401458");
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("SellerFrame")));

    Companysettings::TMySettings settings;
    settings.SellerName = "Domyślny sprzedawca";
    settings.SellerTaxPayerStatus = 4;
    for (const char* number : {"11 1111 1111 1111 1111 1111 1111", "22 2222 2222 2222 2222 2222 2222"}) {
        // The count is read before AddItem: it is 0 in the first pass and 1 in the second, so only
        // the second account becomes the default.
        const bool second = settings.BankAccountTemplates().GetItemCount() == 1;
        Companysettings::TBankAccountTemplate* account = settings.BankAccountTemplates().AddItem();
        account->Number = number;
        account->Default = second;
    }
    frame.SettingsToControls(settings);
    EXPECT_EQ(Part<QLineEdit>(frame, "EName").text(), QStringLiteral("Domyślny sprzedawca"));
    EXPECT_EQ(Part<TTaxpayerStatusFrame>(frame, "TaxpayerStatusFrame").GetSelectedValue(), 4);
    // The default account leads the summary, not the first in the list: number 22 is shown
    // although 11 was added before it.
    EXPECT_EQ(Part<QLineEdit>(frame, "ENumber").text(),
              QStringLiteral("22 2222 2222 2222 2222 2222 2222 (...)"));
    Part<QLineEdit>(frame, "EWebsite").setText(QStringLiteral(" www.przyklad.pl "));
    frame.ControlsToSettings(settings);
    EXPECT_EQ(settings.SellerWebsite, "www.przyklad.pl");
    // The name was only loaded, never edited, after SettingsToControls, so it must return to the
    // settings as it was.
    EXPECT_EQ(settings.SellerName, "Domyślny sprzedawca");
}

// Having a closure and having its switch on are separate conditions: the first test shows the
// button hidden without a closure, and this one sets all four closures and varies only the
// switches.
TEST_F(SellerFramesOverKvserver, HostClosuresFireOnlyWhileTheirSwitchIsOn)
{
    TSellerFrame frame;
    int details = 0;
    int customFields = 0;
    int edits = 0;
    int clears = 0;
    frame.OnDetails = [&](TSellerFrame&) { ++details; };
    frame.OnCustomFields = [&](TSellerFrame&) { ++customFields; };
    frame.OnBankAccountsEdit = [&](TSellerFrame&) { ++edits; };
    frame.OnBankAccountsClear = [&](TSellerFrame&) { ++clears; };
    frame.show();
    struct TCase
    {
        bool details;
        bool customFields;
    };
    // Each switch is on in exactly one case. The running counts after the three passes are details
    // 0, 1, 1 and customFields 0, 0, 1, so a closure fired by the wrong button or while disabled
    // would change a total.
    for (const TCase& c : {TCase{false, false}, TCase{true, false}, TCase{false, true}}) {
        frame.SetButtonSwitches(c.details, c.customFields);
        EXPECT_EQ(Part<QPushButton>(frame, "BActualIssuers").isEnabled(), c.details);
        EXPECT_EQ(Part<QPushButton>(frame, "BCustomFields").isEnabled(), c.customFields);
        // Both buttons are clicked in every case, because click() on a disabled button does
        // nothing and the totals below rely on that.
        Part<QPushButton>(frame, "BActualIssuers").click();
        Part<QPushButton>(frame, "BCustomFields").click();
    }
    EXPECT_EQ(details, 1) << "only the case with its switch on";
    EXPECT_EQ(customFields, 1);
    // A switch turned off takes the button with it.
    frame.SetButtonSwitches(false, false);
    EXPECT_FALSE(Part<QPushButton>(frame, "BCustomFields").isEnabled());
    // This sends mouse events instead of calling click(), so the disabled state is also tried the
    // way a user would meet it; the count stays at 1.
    QTest::mouseClick(&Part<QPushButton>(frame, "BCustomFields"), Qt::LeftButton);
    EXPECT_EQ(customFields, 1);
    // Both switches are still off here, yet the two account buttons must fire, since they do not
    // depend on SetButtonSwitches.
    QTest::mouseClick(&AccountsButton(frame, "SBEdit"), Qt::LeftButton);
    QTest::mouseClick(&AccountsButton(frame, "SBDelete"), Qt::LeftButton);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(clears, 1);
}

TEST_F(SellerFramesOverKvserver, TaxpayerStatusKeepsItsCodeAcrossALanguageSwitch)
{
    TTaxpayerStatusFrame frame;
    EXPECT_EQ(frame.CBDictionary().count(), 5);
    EXPECT_EQ(frame.CBDictionary().itemText(0), QStringLiteral("nie dotyczy"));
    // The box has five entries, codes 0 to 4. The two ends come back as they are, while 9 matches
    // no entry and reads as 0.
    for (const std::int32_t code : {0, 4, 9}) {
        frame.SelectValue(code);
        EXPECT_EQ(frame.GetSelectedValue(), code == 9 ? 0 : code) << code;
    }
    // A code from the middle is chosen, so a selection lost while the texts are replaced could not
    // pass for the right one by falling back to the first entry.
    frame.SelectValue(2);
    GuiTest::UseClientLanguages(1);
    frame.Retranslate();
    EXPECT_EQ(frame.GetSelectedValue(), 2);
    EXPECT_EQ(frame.CBDictionary().currentText(), QStringLiteral("restructurization"));
    EXPECT_EQ(frame.CBDictionary().itemText(0), QStringLiteral("n/a"));
    frame.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("TaxpayerStatusFrame")));
    // The language is set for the client as a whole, not for this frame, so it is put back for the
    // tests that follow. The checks above are EXPECTs, which do not return early, so a failed one
    // cannot skip this line.
    GuiTest::UseClientLanguages(0);
}

TEST_F(SellerFramesOverKvserver, TerritorialityGivesItsCodesAndReportsOnlyTheUsersPick)
{
    TTerritorialityFrame frame;
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    int changes = 0;
    // The closure checks the sender as well as the count: a call for this frame adds 1 and a call
    // for any other adds 100, so a total of 1 means one event with the right sender.
    frame.OnChange = [&](TTerritorialityFrame& sender) { changes += &sender == &frame ? 1 : 100; };
    EXPECT_EQ(frame.GetTerritoriality(), 0U);
    frame.CBTerritoriality->setCurrentIndex(-1);
    EXPECT_EQ(frame.GetTerritoriality(), 0U) << "nothing chosen is local";
    struct TCase
    {
        std::uint32_t set;
        std::uint32_t read;
    };
    // Code 3 is not accepted as such: set right after 2, it reads back as 2. The last case leaves
    // the box at 0, which the key press below starts from.
    for (const TCase& c : {TCase{2, 2}, TCase{3, 2}, TCase{1, 1}, TCase{0, 0}}) {
        frame.SetTerritoriality(c.set);
        EXPECT_EQ(frame.GetTerritoriality(), c.read) << c.set;
    }
    // Neither clearing the index nor the four SetTerritoriality calls may report a change; the
    // event is kept for the user's own choice.
    EXPECT_EQ(changes, 0);
    frame.CBTerritoriality->setFocus();
    // Moves the selection from 0 to 1 as a user would, and this must raise the event exactly once.
    QTest::keyClick(frame.CBTerritoriality, Qt::Key_Down);
    EXPECT_EQ(frame.GetTerritoriality(), 1U);
    EXPECT_EQ(changes, 1);
    // Loading the texts again must leave entry 1 in its place, since the code is tied to the
    // position in the list.
    frame.OnShellLoaded("TERRITORIALITYFRAME");
    EXPECT_EQ(frame.CBTerritoriality->itemText(1), QStringLiteral("wewnątrzwspólnotowa"));
    frame.setEnabled(false);
    EXPECT_FALSE(frame.CBTerritoriality->isEnabled());
    frame.setEnabled(true);
    EXPECT_TRUE(frame.CBTerritoriality->isEnabled());
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("TerritorialityFrame")));
}

} // namespace
