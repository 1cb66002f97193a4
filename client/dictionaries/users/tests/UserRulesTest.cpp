// The user window's decisions without Qt: the order of the save checks, what the user type forces,
// the bits of the check boxes, what reaches the user object and which columns an update sends.
#include "client/dictionaries/users/UserRules.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/system/SystemUser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientdictionaries;

// An input that passes every check, from which a case spoils just what it is about. An existing
// user has no password typed, a new one has the same password twice.
TUserInput Valid(bool existing)
{
    TUserInput input;
    input.existing = existing;
    input.login = "jkowalski";
    input.name = "Jan Kowalski";
    input.signature = "JK";
    input.privileges = StandardPrivileges;
    input.departments = 2;
    if (!existing) {
        input.password1 = input.password2 = "tajne123";
    }
    return input;
}

// One row of the table: change spoils a valid input, and error is the expected finding, nullopt
// when the input may be saved. The lambdas capture nothing, which is what lets them convert to the
// plain function pointer.
struct TCheckCase
{
    const char* what;
    void (*change)(TUserInput&);
    bool existing;
    std::optional<TUserError> error;
};

// Cases that break two rules at once are the ones that prove the order, since only the first
// failed check is reported.
TEST(UserRulesTest, SaveChecksRunInTheWindowsOrder)
{
    const TCheckCase cases[] = {
        {"valid new", [](TUserInput&) {}, false, std::nullopt},
        {"valid existing without password", [](TUserInput&) {}, true, std::nullopt},
        {"one password only", [](TUserInput& i) { i.password1 = "tajne123"; }, true, TUserError::PasswordsDiffer},
        {"blanks around both are equal",
         [](TUserInput& i) {
             // Both trim to the same eight characters, so the comparison must see the trimmed
             // texts.
             i.password1 = " tajne123 ";
             i.password2 = "tajne123  ";
         },
         true, std::nullopt},
        {"differing passwords before an empty login",
         [](TUserInput& i) {
             // The second password is still the valid one, so the passwords differ and the login
             // is blank; the passwords are reported.
             i.password1 = "a";
             i.login = " ";
         },
         false, TUserError::PasswordsDiffer},
        {"blank login", [](TUserInput& i) { i.login = "  "; }, false, TUserError::EmptyLogin},
        {"blank name before blank signature",
         [](TUserInput& i) {
             i.name = "";
             i.signature = "";
         },
         false, TUserError::EmptyName},
        {"blank signature", [](TUserInput& i) { i.signature = "\t"; }, false, TUserError::EmptySignature},
        {"standard without sections", [](TUserInput& i) { i.departments = 0; }, true, TUserError::NoPrivilegesSet},
        {"administrator without sections",
         [](TUserInput& i) {
             // The same empty sections that stop a standard user in the case above are accepted
             // here, because the check looks at the user type.
             i.departments = 0;
             i.privileges = AdministratorPrivileges;
         },
         true, std::nullopt},
        {"new without password after the other checks",
         [](TUserInput& i) { i.password1 = i.password2 = " "; }, false, TUserError::EmptyPassword},
        {"sections before password",
         [](TUserInput& i) {
             // Neither a section nor a password is given; the sections are reported although their
             // page comes second.
             i.password1 = i.password2 = "";
             i.departments = 0;
         },
         false, TUserError::NoPrivilegesSet},
    };
    for (const TCheckCase& c : cases) {
        // A fresh input for each case keeps one case's changes out of the next.
        TUserInput input = Valid(c.existing);
        c.change(input);
        EXPECT_EQ(CheckUserInput(input), c.error) << c.what;
    }
    EXPECT_EQ(PageOf(TUserError::NoPrivilegesSet), 1);
    EXPECT_EQ(PageOf(TUserError::EmptyPassword), 0);
    EXPECT_STREQ(MessageKeyOf(TUserError::EmptySignature), "ErrorEmptySignature");
}

TEST(UserRulesTest, TheUserTypeDecidesThePrivilegeControls)
{
    const TPrivilegeControls administrator = PrivilegeControlsFor(AdministratorPrivileges);
    EXPECT_FALSE(administrator.choicesEnabled);
    EXPECT_TRUE(administrator.forceAll);
    // Only the exact value 1 makes an administrator. 7 contains that bit and still counts as a
    // standard user, so the rule compares and does not mask.
    for (const std::uint32_t privileges : {StandardPrivileges, 0U, 7U}) {
        const TPrivilegeControls other = PrivilegeControlsFor(privileges);
        EXPECT_TRUE(other.choicesEnabled) << privileges;
        EXPECT_FALSE(other.forceAll) << privileges;
    }
}

TEST(UserRulesTest, CheckBoxesGiveTheirBits)
{
    // The five section bits together give 62 = 2 + 4 + 8 + 16 + 32.
    EXPECT_EQ(BitsOf(DepartmentBits(), {"CBOrders", "CBSales", "CBAccountance", "CBInventory", "CBVindication"}),
              62U);
    // A name from the other table is passed over without an error and adds no bit.
    EXPECT_EQ(BitsOf(DepartmentBits(), {"CBSales", "CBSettingsSeller"}), 2U) << "only the table's own boxes";
    // 0x81 is 128 + 1, one bit for each of the two boxes.
    EXPECT_EQ(BitsOf(SettingsScopeBits(), {"CBSettingsSeller", "CBSettingsSales"}), 0x81U);
    std::vector<std::string> all;
    for (const TUserBit& entry : SettingsScopeBits()) {
        all.emplace_back(entry.checkBox);
    }
    // The thirteen entries fill the thirteen lowest bits without a gap: 2^13 - 1 = 8191.
    EXPECT_EQ(BitsOf(SettingsScopeBits(), all), 8191U);
    EXPECT_EQ(SettingsScopeBits().size(), 13U);
}

TEST(UserRulesTest, InputReachesTheUserTrimmedAndThePasswordOnlyWhenTyped)
{
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TSystemUser user;
    // The password and the user's own settings are filled in beforehand to show that applying an
    // input without a password leaves both as they were.
    user.password.SetValue("stored");
    user.Prop<"custom_settings">().SetValue("[DEFAULT_SELLER]\nName=Moja firma\n");
    TUserInput input = Valid(true);
    input.login = " jkowalski ";
    input.modification = false;
    input.viewOnly = true;
    input.settingsScope = 0x81;
    input.customerAssistant = 4;
    ApplyUserInput(input, user);
    EXPECT_EQ(user.login.GetValue(), "jkowalski");
    EXPECT_EQ(user.password.GetValue(), "stored");
    EXPECT_EQ(user.Prop<"actions">().GetValue(), ViewOnlyActions);
    EXPECT_EQ(user.Prop<"departments">().GetValue(), 2U);
    EXPECT_EQ(user.Prop<"custom_settings_scope">().GetValue(), 0x81U);
    EXPECT_EQ(user.Prop<"customer_assistant">().GetValue(), 4U);
    EXPECT_EQ(user.Prop<"custom_settings">().GetValue(), "[DEFAULT_SELLER]\nName=Moja firma\n");

    // Modification was already cleared above, so now neither button is checked and the view-only
    // value of the first call has to remain.
    input.viewOnly = false;
    input.password1 = input.password2 = " nowe1234 ";
    ApplyUserInput(input, user);
    EXPECT_EQ(user.password.GetValue(), "nowe1234");
    EXPECT_EQ(user.Prop<"actions">().GetValue(), ViewOnlyActions) << "neither button keeps the actions";
}

TEST(UserRulesTest, AnUpdateNeverSendsTheUsersOwnSettings)
{
    for (const bool withPassword : {false, true}) {
        const std::vector<unsigned> columns = UpdateColumns(withPassword);
        const auto has = [&](unsigned column) {
            return std::find(columns.begin(), columns.end(), column) != columns.end();
        };
        EXPECT_FALSE(has(1964)) << withPassword;
        EXPECT_FALSE(has(8)) << "the password's expiry";
        // The one column that depends on the argument: present with a password, absent without.
        EXPECT_EQ(has(3), withPassword);
        // These ten are required in both rounds, so leaving out the password must not drop
        // anything else the window edits.
        for (const unsigned edited : {2U, 4U, 5U, 6U, 7U, 1961U, 1962U, 1963U, 1965U, 1966U}) {
            EXPECT_TRUE(has(edited)) << edited;
        }
    }
}

} // namespace
