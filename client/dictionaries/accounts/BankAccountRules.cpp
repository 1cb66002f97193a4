/*
 * Holds the rules for one bank account row, the summary line of a set of accounts, and the copying
 * between a party's accounts and the saved templates. Cell text is meant to go through
 * CollapsedCell first and then CheckBankAccount, which measures what it is given and collapses
 * nothing itself. The summaries and copies from a party's list walk its visible items by index
 * until a null comes back.
 */
#include "client/dictionaries/accounts/BankAccountRules.h"

#include "shared/xmlschema/values/XsdWhiteSpace.h"

#include <algorithm>

namespace Clientdictionaries {

namespace {

// Both bounds are inclusive and count characters; a length outside them is only a warning, unless
// it also exceeds the column.
constexpr std::size_t ShortestNumber = 10;
constexpr std::size_t LongestNumber = 34;

bool IsContinuationByte(char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; every other byte starts a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Cuts at the first byte of the character after the last one kept, so no character is split. For
// "ząb" and 2, the start of "b" finds seen at 2 and the text is cut at byte 3, after both bytes of
// "ą".
std::string FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i]) && seen++ == count) {
            return std::string(text.substr(0, i));
        }
    }
    return std::string(text);
}

bool IsCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsCapitalOrDigit(char c)
{
    return IsCapital(c) || (c >= '0' && c <= '9');
}

} // namespace

bool IsRefusal(TAccountIssue issue)
{
    return issue == TAccountIssue::EmptyNumber || issue == TAccountIssue::NumberTooLong;
}

std::string CollapsedCell(std::string_view text, bool cutToColumn)
{
    // Collapsing comes first, so that surplus white space does not use up the column's room.
    std::string collapsed = Xsd::XsdCollapseWhiteSpace(text);
    return cutToColumn ? FirstCharacters(collapsed, BankAccountColumnLength) : collapsed;
}

bool IsUpperCaseBicSwift(std::string_view text)
{
    // The size test must come first: the ranges below step 6 bytes into the text. Counting bytes
    // is enough, as a non-ASCII byte fails the letter tests anyway.
    if (text.size() != 8 && text.size() != 11) {
        return false;
    }
    return std::all_of(text.begin(), text.begin() + 6, IsCapital) &&
           std::all_of(text.begin() + 6, text.end(), IsCapitalOrDigit);
}

std::vector<TAccountIssue> CheckBankAccount(std::string_view number, std::string_view swift)
{
    const std::size_t length = CharacterCount(number);
    if (length == 0) {
        return {TAccountIssue::EmptyNumber};
    }
    if (length > BankAccountColumnLength) {
        return {TAccountIssue::NumberTooLong};
    }
    std::vector<TAccountIssue> issues;
    if (length < ShortestNumber || length > LongestNumber) {
        issues.push_back(TAccountIssue::UnusualNumberLength);
    }
    // SWIFT is optional: an empty one raises no warning.
    if (!swift.empty() && !IsUpperCaseBicSwift(swift)) {
        issues.push_back(TAccountIssue::InvalidSwift);
    }
    return issues;
}

std::string BankAccountsSummary(const Gxdataspace::TBankAccountsList& accounts, bool preferDefault)
{
    const Gxdataspace::TBankAccount* shown = preferDefault ? accounts.FindDefault() : nullptr;
    // Reached without a default account as well as when the default is not preferred.
    if (shown == nullptr) {
        shown = accounts.GetVisibleItem(0);
    }
    if (shown == nullptr) {
        return {};
    }
    std::string text = shown->Prop<"number">().GetValue();
    // A second visible item is enough to know that there are more; nothing needs counting.
    if (accounts.GetVisibleItem(1) != nullptr) {
        text += " (...)";
    }
    return text;
}

std::string BankAccountsSummary(const Companysettings::TBankAccountTemplates& templates)
{
    const Companysettings::TBankAccountTemplate* shown = templates.FindDefault();
    if (shown == nullptr && templates.GetItemCount() > 0) {
        shown = templates.GetItems(0);
    }
    if (shown == nullptr) {
        return {};
    }
    return templates.GetItemCount() > 1 ? shown->Number + " (...)" : shown->Number;
}

void FillBankAccounts(const Companysettings::TBankAccountTemplates& templates, Gxdataspace::TBankAccountsList& accounts)
{
    // The old accounts must go before the loop adds new ones, or the new ones would be marked or
    // removed with them.
    accounts.MarkAllDeletedOrRemove();
    for (int i = 0; i < templates.GetItemCount(); ++i) {
        const Companysettings::TBankAccountTemplate& saved = *templates.GetItems(i);
        Gxdataspace::TBankAccount& account = *accounts.AddNew();
        account.Prop<"number">().SetValue(saved.Number);
        account.Prop<"swift">().SetValue(saved.Swift);
        account.Prop<"bank_name">().SetValue(saved.BankName);
        account.Prop<"description">().SetValue(saved.Description);
        account.Prop<"default">().SetValue(saved.Default);
        account.Prop<"render">().SetValue(saved.Render);
        account.Prop<"ksef">().SetValue(saved.Ksef);
    }
}

void FillBankAccountTemplates(const Gxdataspace::TBankAccountsList& accounts,
                              Companysettings::TBankAccountTemplates& templates)
{
    // The templates are replaced, not merged: an empty account list leaves none.
    templates.ClearItems();
    for (int i = 0; const Gxdataspace::TBankAccount* account = accounts.GetVisibleItem(i); ++i) {
        Companysettings::TBankAccountTemplate& saved = *templates.AddItem();
        saved.Number = account->Prop<"number">().GetValue();
        saved.Swift = account->Prop<"swift">().GetValue();
        saved.BankName = account->Prop<"bank_name">().GetValue();
        saved.Description = account->Prop<"description">().GetValue();
        saved.Default = account->Prop<"default">().GetValue();
        saved.Render = account->Prop<"render">().GetValue();
        saved.Ksef = account->Prop<"ksef">().GetValue();
    }
}

} // namespace Clientdictionaries
