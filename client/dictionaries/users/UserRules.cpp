/*
 * Holds the decisions behind the user window as plain functions that need no widgets. Check box
 * names become bit masks through two tables, CheckUserInput reports the first mistake, and PageOf
 * and MessageKeyOf say where and with which text to show it. Input that passed goes through
 * ApplyUserInput into the user object, and UpdateColumns names the columns to write. Checking and
 * applying trim texts in the same way, so what was checked is what gets stored.
 */
#include "client/dictionaries/users/UserRules.h"

#include "shared/datamodel/system/SystemUser.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/schema/CoreSchemaTables.h"

#include <algorithm>

namespace Clientdictionaries {

namespace {

// Each bit is stated outright because the order of the entries does not follow the bit values;
// here 32 comes first. Reordering is harmless, but changing a bit changes the meaning of masks
// already stored.
constexpr TUserBit Departments[] = {
    {32, "CBOrders"}, {2, "CBSales"}, {4, "CBAccountance"}, {8, "CBInventory"}, {16, "CBVindication"},
};

constexpr TUserBit SettingsScope[] = {
    {128, "CBSettingsSeller"},     {1, "CBSettingsSales"},          {2, "CBSettingsPayments"},
    {4, "CBSettingsPaymentReceipts"}, {8, "CBSettingsRemittances"}, {16, "CBSettingsLocalization"},
    {32, "CBSettingsInvoices"},    {64, "CBSettingsDocuments"},     {256, "CBSettingsInventory"},
    {512, "CBSettingsPDF"},        {1024, "CBSettingsEmail"},       {2048, "CBSettingsVindication"},
    {4096, "CBSettingsOrders"},
};

// login, name, privileges, signature, active, actions, departments, settings scope, objects
// history, customer assistant.
constexpr unsigned EditedColumns[] = {
    Kvschema::ColumnId(Kvschema::Core::Users, "login"),
    Kvschema::ColumnId(Kvschema::Core::Users, "name"),
    Kvschema::ColumnId(Kvschema::Core::Users, "privileges"),
    Kvschema::ColumnId(Kvschema::Core::Users, "signature"),
    Kvschema::ColumnId(Kvschema::Core::Users, "active"),
    Fieldnames::ColumnId<Gxdataspace::TSystemUser, "actions">(),
    Fieldnames::ColumnId<Gxdataspace::TSystemUser, "departments">(),
    Fieldnames::ColumnId<Gxdataspace::TSystemUser, "custom_settings_scope">(),
    Fieldnames::ColumnId<Gxdataspace::TSystemUser, "provide_objects_history">(),
    Fieldnames::ColumnId<Gxdataspace::TSystemUser, "customer_assistant">(),
};
// Kept apart from the other columns so that an update without a new password does not write this
// one.
constexpr unsigned PasswordColumn = Kvschema::ColumnId(Kvschema::Core::Users, "password");

std::string TrimmedInput(const std::string& text)
{
    return Velmocommons::AnsiTrimText(text);
}

} // namespace

std::span<const TUserBit> DepartmentBits()
{
    return Departments;
}

std::span<const TUserBit> SettingsScopeBits()
{
    return SettingsScope;
}

// Combines the bits of the checked boxes: "CBSales" and "CBInventory" in the departments table
// give 2 | 8 = 10. Names the table doesn't know are ignored, a name listed twice changes nothing,
// and no checked boxes give 0.
std::uint32_t BitsOf(std::span<const TUserBit> table, const std::vector<std::string>& checked)
{
    std::uint32_t bits = 0;
    for (const TUserBit& entry : table) {
        if (std::find(checked.begin(), checked.end(), entry.checkBox) != checked.end()) {
            bits |= entry.bit;
        }
    }
    return bits;
}

TPrivilegeControls PrivilegeControlsFor(std::uint32_t privileges)
{
    // The two flags are always opposites: an administrator gets false and true, any other value
    // true and false.
    const bool administrator = privileges == AdministratorPrivileges;
    return {!administrator, administrator};
}

int PageOf(TUserError error)
{
    return error == TUserError::NoPrivilegesSet ? 1 : 0;
}

const char* MessageKeyOf(TUserError error)
{
    switch (error) {
    case TUserError::PasswordsDiffer:
        return "ErrorPasswordsDiffer";
    case TUserError::EmptyLogin:
        return "ErrorEmptyLogin";
    case TUserError::EmptyName:
        return "ErrorEmptyName";
    case TUserError::EmptySignature:
        return "ErrorEmptySignature";
    case TUserError::NoPrivilegesSet:
        return "ErrorNoPrivilegesSet";
    case TUserError::EmptyPassword:
        return "ErrorEmptyPassword";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new error lacks its key.
    return "";
}

// The order of the checks decides which mistake is reported when there are several: with differing
// passwords and an empty login, the passwords come first. Texts made only of trimmed characters
// count as empty.
std::optional<TUserError> CheckUserInput(const TUserInput& input)
{
    if (TrimmedInput(input.password1) != TrimmedInput(input.password2)) {
        return TUserError::PasswordsDiffer;
    }
    if (TrimmedInput(input.login).empty()) {
        return TUserError::EmptyLogin;
    }
    if (TrimmedInput(input.name).empty()) {
        return TUserError::EmptyName;
    }
    if (TrimmedInput(input.signature).empty()) {
        return TUserError::EmptySignature;
    }
    // Departments matter only to users who are not administrators; an administrator passes with
    // none chosen.
    if (input.departments == 0 && input.privileges != AdministratorPrivileges) {
        return TUserError::NoPrivilegesSet;
    }
    // An existing user may leave both passwords blank, which means the password stays as it is; a
    // new user needs one.
    if (!input.existing && (TrimmedInput(input.password1).empty() || TrimmedInput(input.password2).empty())) {
        return TUserError::EmptyPassword;
    }
    return std::nullopt;
}

std::string PasswordToSend(const TUserInput& input)
{
    // The first field is enough, because CheckUserInput has already found both equal after
    // trimming.
    return TrimmedInput(input.password1);
}

// Makes no checks of its own, so it expects input that CheckUserInput has accepted.
void ApplyUserInput(const TUserInput& input, Gxdataspace::TSystemUser& user)
{
    user.login.SetValue(TrimmedInput(input.login));
    user.name.SetValue(TrimmedInput(input.name));
    user.signature.SetValue(TrimmedInput(input.signature));
    user.active.SetValue(input.active);
    user.Prop<"customer_assistant">().SetValue(input.customerAssistant);
    user.privileges.SetValue(input.privileges);
    // Modification wins when both flags are set. With neither set, the user's actions keep their
    // earlier value.
    if (input.modification) {
        user.Prop<"actions">().SetValue(ModificationActions);
    } else if (input.viewOnly) {
        user.Prop<"actions">().SetValue(ViewOnlyActions);
    }
    user.Prop<"provide_objects_history">().SetValue(input.provideObjectsHistory);
    user.Prop<"departments">().SetValue(input.departments);
    user.Prop<"custom_settings_scope">().SetValue(input.settingsScope);
    const std::string password = PasswordToSend(input);
    // An empty password leaves the field untouched instead of overwriting it with an empty text.
    if (!password.empty()) {
        user.password.SetValue(password);
    }
}

std::vector<unsigned> UpdateColumns(bool withPassword)
{
    std::vector<unsigned> columns(std::begin(EditedColumns), std::end(EditedColumns));
    if (withPassword) {
        // The password goes second, right after the login, making eleven columns instead of ten;
        // the rest keep their order.
        columns.insert(columns.begin() + 1, PasswordColumn);
    }
    return columns;
}

} // namespace Clientdictionaries
