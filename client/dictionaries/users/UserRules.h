#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Gxdataspace {
class TSystemUser;
} // namespace Gxdataspace

// What the user window decides without Qt: the check boxes of the sections and of the settings
// scope with their bits, what the user type forces, the order of the save checks, what reaches the
// user object and which columns a save of an existing user sends. Texts are UTF-8; the password is
// compared and stored trimmed. A save never sends the user's own settings (the user may have stored
// them since the window opened) and sends the password only when one was typed.
namespace Clientdictionaries {

inline constexpr std::uint32_t AdministratorPrivileges = 1;
inline constexpr std::uint32_t StandardPrivileges = 2;
inline constexpr std::uint32_t ViewOnlyActions = 1;
inline constexpr std::uint32_t ModificationActions = 2;

// A check box of the window and the bit it stands for.
struct TUserBit
{
    std::uint32_t bit;
    const char* checkBox;
};

// The sections a standard user may enter, in the order the window shows them.
std::span<const TUserBit> DepartmentBits();
// The settings sections a user keeps for himself, in the order the window shows them.
std::span<const TUserBit> SettingsScopeBits();

// The bits of the checked boxes (given by name) of a table.
std::uint32_t BitsOf(std::span<const TUserBit> table, const std::vector<std::string>& checked);

// What the user type makes of the privilege controls.
struct TPrivilegeControls
{
    // The actions and sections may be chosen (a standard user).
    bool choicesEnabled;
    // An administrator: modification and every section checked, administration checked.
    bool forceAll;
};
TPrivilegeControls PrivilegeControlsFor(std::uint32_t privileges);

// The window's values as typed.
struct TUserInput
{
    bool existing = false;
    std::string login;
    std::string name;
    std::string password1;
    std::string password2;
    std::string signature;
    bool active = true;
    std::uint32_t customerAssistant = 0;
    std::uint32_t privileges = AdministratorPrivileges;
    bool modification = true;
    bool viewOnly = false;
    bool provideObjectsHistory = false;
    std::uint32_t departments = 0;
    std::uint32_t settingsScope = 0;
};

// The save checks' findings, each with the page it shows (0 profile, 1 privileges).
enum class TUserError {
    PasswordsDiffer,
    EmptyLogin,
    EmptyName,
    EmptySignature,
    NoPrivilegesSet,
    EmptyPassword,
};
int PageOf(TUserError error);
// The USERWND key of its message.
const char* MessageKeyOf(TUserError error);

// The first failed check, in the window's order; none when the input may be saved.
std::optional<TUserError> CheckUserInput(const TUserInput& input);

// The trimmed password to send; empty when none was typed.
std::string PasswordToSend(const TUserInput& input);

// Copies the checked input into the user: texts trimmed, the password only when one was typed,
// the actions unchanged when neither button is checked.
void ApplyUserInput(const TUserInput& input, Gxdataspace::TSystemUser& user);

// The columns an update of an existing user sends: everything the window edits, the password only
// when one is sent; never the user's own settings nor the password's expiry.
std::vector<unsigned> UpdateColumns(bool withPassword);

} // namespace Clientdictionaries
