#pragma once

#include "shared/companysettings/lists/BankAccountTemplates.h"
#include "shared/datamodel/parties/BankAccountsList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the bank-accounts grid checks in one row before it is accepted, and the one-line summary of
// a party's accounts. Qt-free; lengths count characters (UTF-8 code points), not bytes.
namespace Clientdictionaries {

// Room of each text column of tb_bankaccounts.
inline constexpr std::size_t BankAccountColumnLength = 255;

enum class TAccountIssue {
    // Refusals: the row cannot be stored.
    EmptyNumber,
    NumberTooLong,
    // Warnings the user may accept, asked in this order.
    UnusualNumberLength,
    InvalidSwift,
};

bool IsRefusal(TAccountIssue issue);

// A grid cell as stored: white space collapsed; cut to the column's room, except the number, which
// is checked instead (a cut number would be another account).
std::string CollapsedCell(std::string_view text, bool cutToColumn);

// The findings for a row's collapsed number and SWIFT, in the order they are to be reported: a
// refusal alone, otherwise the warnings. Empty when the row passes.
std::vector<TAccountIssue> CheckBankAccount(std::string_view number, std::string_view swift);

// 6 capital letters, then 2 capital letters or digits, then optionally 3 more.
bool IsUpperCaseBicSwift(std::string_view text);

// The number of the first account that is the default (when preferDefault) or else of the first
// account, " (...)" added when there are more; empty without accounts. Deleted accounts do not count.
std::string BankAccountsSummary(const Gxdataspace::TBankAccountsList& accounts, bool preferDefault);
// The default seller's account templates as new accounts, and back (the list's deleted accounts
// left out).
void FillBankAccounts(const Companysettings::TBankAccountTemplates& templates, Gxdataspace::TBankAccountsList& accounts);
void FillBankAccountTemplates(const Gxdataspace::TBankAccountsList& accounts,
                              Companysettings::TBankAccountTemplates& templates);

// The same for the default seller's account templates: the default one's number, else the first's.
std::string BankAccountsSummary(const Companysettings::TBankAccountTemplates& templates);

} // namespace Clientdictionaries
