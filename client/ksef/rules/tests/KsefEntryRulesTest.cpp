// The entry windows' rules as tables: the context combo's values both ways, the identifier a window
// starts with and the one it takes, the connection prompt's preselection, and the order of the
// client-side dialogs' OK.
#include "client/ksef/rules/KsefEntryRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Ksefrules;

// Combo values run from 1 and context types from 0, so the two mappings are each other's inverse
// for types 0 to 2.
TEST(KsefEntryRulesTest, ComboValuesMapToContextTypes)
{
    // Values outside 1 to 3 fall back to type 0.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 2}, {0, 0}, {-1, 0}, {4, 0}};
    for (const auto& [value, type] : cases)
        EXPECT_EQ(ContextTypeOfComboValue(value), type) << value;
    // The round trip fails if one mapping is changed without the other.
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(ContextTypeOfComboValue(ComboValueOfContextType(type)), type);
    // An unknown type gives combo value 1, the one that stands for type 0.
    EXPECT_EQ(ComboValueOfContextType(7), 1);
}

TEST(KsefEntryRulesTest, IdentifiersDropSeparatorsAndBlanks)
{
    // Letters stay, so the "PL" prefix survives, while the bytes of non-ASCII letters are dropped
    // along with the dash.
    const std::pair<const char*, const char*> defaults[] = {
        {"526-587-76-35", "5265877635"}, {" 526 587 76 35 ", "5265877635"}, {"PL 5265877635", "PL5265877635"},
        {"", ""}, {"ąę-12", "12"},
    };
    for (const auto& [nip, expected] : defaults)
        EXPECT_EQ(DefaultContextIdentifier(nip), expected) << nip;
    // Only the ends are trimmed here: "12 34" keeps its inner blank, which
    // DefaultContextIdentifier would drop.
    const std::pair<const char*, const char*> taken[] = {
        {"  5265877635 ", "5265877635"}, {"   ", ""}, {"\t\r\n", ""}, {"12 34", "12 34"}, {"", ""},
    };
    for (const auto& [typed, expected] : taken)
        EXPECT_EQ(TakenIdentifier(typed), expected) << typed;
}

// A true first argument wins whatever the second one is.
TEST(KsefEntryRulesTest, ConnectionPromptFavoursANewAuthorisation)
{
    EXPECT_EQ(ConnectionPreselection(true, true), TConnectionPreselection::NewAuth);
    EXPECT_EQ(ConnectionPreselection(true, false), TConnectionPreselection::NewAuth);
    EXPECT_EQ(ConnectionPreselection(false, true), TConnectionPreselection::RestoreAuth);
    EXPECT_EQ(ConnectionPreselection(false, false), TConnectionPreselection::None);
}

TEST(KsefEntryRulesTest, ClientSideOkChecksInOrderAndAsksBeforeTheConfirmation)
{
    using enum TClientSideOkStep;
    struct TCase
    {
        const char* identifier;
        const char* cer;
        const char* key;
        bool cerExists;
        bool keyExists;
        std::vector<TClientSideOkStep> steps;
    };
    // An empty text ends the list with a single error, checked in the order identifier,
    // certificate, key, even where the file flags are true. Missing files only add questions, the
    // certificate's first, and the confirmation stays last.
    const TCase cases[] = {
        {"", "", "", false, false, {ErrorNoIdentifier}},
        {"5265877635", "", "a.key", true, true, {ErrorNoCerFilePath}},
        {"5265877635", "a.cer", "", true, false, {ErrorNoKeyFilePath}},
        {"5265877635", "a.cer", "a.key", false, false, {AskMissingCerFile, AskMissingKeyFile, ConfirmEnvironment}},
        {"5265877635", "a.cer", "a.key", true, false, {AskMissingKeyFile, ConfirmEnvironment}},
        {"5265877635", "a.cer", "a.key", false, true, {AskMissingCerFile, ConfirmEnvironment}},
        {"5265877635", "a.cer", "a.key", true, true, {ConfirmEnvironment}},
    };
    // Comparing whole vectors checks the order of the steps as well as their presence.
    for (const TCase& c : cases)
        EXPECT_EQ(ClientSideOkSteps(c.identifier, c.cer, c.key, c.cerExists, c.keyExists), c.steps)
            << c.identifier << " " << c.cer << " " << c.key;
}

} // namespace
