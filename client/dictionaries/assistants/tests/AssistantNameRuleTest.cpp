// The saved name of an orders leading person: blanks and control characters around it go, Polish
// letters and inner blanks stay.
#include "client/dictionaries/assistants/AssistantNameRule.h"

#include <gtest/gtest.h>

namespace {

using Clientdictionaries::TrimmedFullName;

TEST(AssistantNameRule, TrimsBlanksAroundTheName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Jan Kowalski", "Jan Kowalski"},
        {"  Łucja  Żak \t", "Łucja  Żak"},
        {"\r\nŚwięty\n", "Święty"},
        {"   ", ""},
        {"", ""},
        {"ą", "ą"},
    };
    for (const auto& [typed, saved] : cases) {
        EXPECT_EQ(TrimmedFullName(typed), saved) << typed;
    }
}

} // namespace
