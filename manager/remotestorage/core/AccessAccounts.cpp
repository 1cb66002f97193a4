#include "manager/remotestorage/core/AccessAccounts.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Remotefilestorage {

std::string IndexedKey(std::string_view key, unsigned index)
{
    std::string suffix = std::to_string(index);
    if (suffix.size() < 3) {
        suffix.insert(0, 3 - suffix.size(), '0');
    }
    return std::string(key) + suffix;
}

void TAccessAccountsLib::SetActive(TAccessAccount* account)
{
    if (Accounts.getIndex(account) >= 0) {
        Active = account;
    }
}

void TAccessAccountsLib::LoadFromIni(const TIniFile& ini, std::string_view section)
{
    std::vector<std::unique_ptr<TAccessAccount>> read;
    for (unsigned n = 0; ini.ValueExists(section, IndexedKey("SessionName", n)); ++n) {
        read.emplace_back(NewAccount());
        read.back()->LoadFromIni(ini, section, n);
    }
    const int active = std::max(0, ini.ReadInteger(section, "Active", 0));
    Clear();
    for (const auto& account : read) {
        TAccessAccount* kept = NewAccount();
        kept->Assign(account.get());
        Accounts.Add(kept);
    }
    Active = Accounts.getPointer(active);
}

void TAccessAccountsLib::SaveToIni(TIniFile& ini, std::string_view section) const
{
    for (unsigned i = 0; i < Count(); ++i) {
        GetAccount(i)->SaveToIni(ini, section, i);
        if (GetAccount(i) == Active) {
            ini.WriteInteger(section, "Active", static_cast<std::int32_t>(i));
        }
    }
}

TAccessAccount* TAccessAccountsLib::AddNewAccount()
{
    TAccessAccount* account = NewAccount();
    Accounts.Add(account);
    return account;
}

void TAccessAccountsLib::DeleteAccount(TAccessAccount* account)
{
    if (!Accounts.Delete(account)) {
        return;
    }
    if (account == Active) {
        Active = Accounts.getFirst();
    }
}

void TAccessAccountsLib::Clear()
{
    Active = nullptr;
    Accounts.Clear();
}

} // namespace Remotefilestorage
