#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/foundation/text/CommonContainer.h"

#include <string>
#include <string_view>
#include <type_traits>

// The stored access accounts of one storage kind. All accounts live in the client's section, each
// key suffixed by the account's position in three digits (Host000, Host001, ...); "Active" holds the
// position of the account in use.
namespace Remotefilestorage {

using TIniFile = Velmocommons::TDBSafeMemIniFile;

// The key with the position's suffix: "Host" and 7 give "Host007".
std::string IndexedKey(std::string_view key, unsigned index);

// One account field under its key with the position's suffix: a text, a flag or an integer; a
// missing key keeps the field's value.
template <typename TField>
void ReadIndexedField(const TIniFile& ini, std::string_view section, std::string_view key, unsigned index,
                      TField& field)
{
    const std::string ident = IndexedKey(key, index);
    if constexpr (std::is_same_v<TField, std::string>) {
        field = ini.ReadString(section, ident, field);
    } else if constexpr (std::is_same_v<TField, bool>) {
        field = ini.ReadBool(section, ident, field);
    } else {
        field = ini.ReadInteger(section, ident, field);
    }
}

template <typename TField>
void WriteIndexedField(TIniFile& ini, std::string_view section, std::string_view key, unsigned index,
                       const TField& field)
{
    const std::string ident = IndexedKey(key, index);
    if constexpr (std::is_same_v<TField, std::string>) {
        ini.WriteString(section, ident, field);
    } else if constexpr (std::is_same_v<TField, bool>) {
        ini.WriteBool(section, ident, field);
    } else {
        ini.WriteInteger(section, ident, field);
    }
}

class TAccessAccount
{
public:
    TAccessAccount() = default;
    virtual ~TAccessAccount() = default;
    TAccessAccount(const TAccessAccount&) = delete;
    TAccessAccount& operator=(const TAccessAccount&) = delete;

    virtual void LoadFromIni(const TIniFile& ini, std::string_view section, unsigned index) = 0;
    virtual void SaveToIni(TIniFile& ini, std::string_view section, unsigned index) const = 0;
    // Copies every field from an account of the same class; any other is ignored.
    virtual void Assign(const TAccessAccount* other) = 0;
};

class TAccessAccountsLib
{
public:
    TAccessAccountsLib() = default;
    virtual ~TAccessAccountsLib() = default;
    TAccessAccountsLib(const TAccessAccountsLib&) = delete;
    TAccessAccountsLib& operator=(const TAccessAccountsLib&) = delete;

    virtual unsigned Count() const { return static_cast<unsigned>(Accounts.getCount()); }
    virtual TAccessAccount* GetAccount(unsigned index) const
    {
        return Accounts.getPointer(static_cast<int>(index));
    }
    // Only an account of the list becomes active.
    virtual void SetActive(TAccessAccount* account);
    virtual TAccessAccount* NewAccount() const = 0;
    // Reads the accounts up to the first position without a "SessionName" key, replacing the list;
    // a negative "Active" counts as 0, one past the end leaves none active.
    virtual void LoadFromIni(const TIniFile& ini, std::string_view section);
    // Writes every account and the active one's position; erases nothing.
    virtual void SaveToIni(TIniFile& ini, std::string_view section) const;
    virtual TAccessAccount* AddNewAccount();
    // When the active account goes, the first remaining one becomes active.
    virtual void DeleteAccount(TAccessAccount* account);
    virtual void Clear();

    TAccessAccount* Active = nullptr;

protected:
    Velmocommons::TCommonContainer<TAccessAccount> Accounts;
};

} // namespace Remotefilestorage
