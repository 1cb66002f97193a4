/*
 * Turns what a KSeF entry window holds into decisions, with no state kept and no file or window
 * touched. The combo's value and the context type convert into each other, and identifiers are
 * cleaned before use. ClientSideOkSteps expects values already trimmed and returns a list of steps
 * for the dialog to carry out in order.
 */
#include "client/ksef/rules/KsefEntryRules.h"

namespace Ksefrules {

namespace {

bool IsAsciiAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

int ContextTypeOfComboValue(int value)
{
    // 2 gives 1 and 3 gives 2; everything else gives 0.
    return value == 2 || value == 3 ? value - 1 : 0;
}

int ComboValueOfContextType(int contextType)
{
    // An unknown type selects 1, so a combo value of 7 comes back as 1 after both conversions.
    return contextType == 1 || contextType == 2 ? contextType + 1 : 1;
}

std::string DefaultContextIdentifier(std::string_view nip)
{
    std::string identifier;
    for (const char c : nip) {
        // Letters stay, so "PL 526-58" becomes "PL52658" with its prefix.
        if (IsAsciiAlphanumeric(c)) {
            identifier += c;
        }
    }
    return identifier;
}

std::string TakenIdentifier(std::string_view typed)
{
    std::size_t begin = 0;
    std::size_t end = typed.size();
    while (begin < end && IsBlank(typed[begin])) {
        ++begin;
    }
    // Stopping at begin keeps an all-blank text from running below it; the result is then empty.
    while (end > begin && IsBlank(typed[end - 1])) {
        --end;
    }
    return std::string(typed.substr(begin, end - begin));
}

TConnectionPreselection ConnectionPreselection(bool canCreate, bool canRestore)
{
    if (canCreate) {
        return TConnectionPreselection::NewAuth;
    }
    return canRestore ? TConnectionPreselection::RestoreAuth : TConnectionPreselection::None;
}

std::vector<TClientSideOkStep> ClientSideOkSteps(std::string_view identifier, std::string_view cerPath,
                                                 std::string_view keyPath, bool cerExists, bool keyExists)
{
    if (identifier.empty()) {
        return {TClientSideOkStep::ErrorNoIdentifier};
    }
    if (cerPath.empty()) {
        return {TClientSideOkStep::ErrorNoCerFilePath};
    }
    if (keyPath.empty()) {
        return {TClientSideOkStep::ErrorNoKeyFilePath};
    }
    std::vector<TClientSideOkStep> steps;
    // Both files missing gives two questions and then the confirmation.
    if (!cerExists) {
        steps.push_back(TClientSideOkStep::AskMissingCerFile);
    }
    if (!keyExists) {
        steps.push_back(TClientSideOkStep::AskMissingKeyFile);
    }
    steps.push_back(TClientSideOkStep::ConfirmEnvironment);
    return steps;
}

} // namespace Ksefrules
