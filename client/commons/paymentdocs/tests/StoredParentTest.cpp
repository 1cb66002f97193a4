// The server's document link of a payment document read as the parent invoice it names.
#include "client/commons/paymentdocs/StoredParent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Clientcommons::LinkedParentOfReply;
using Clientcommons::TLinkedParent;

TEST(StoredParent, ADocumentLinkNamesAParentOnlyByTwoNumbers)
{
    struct TCase
    {
        const char* reply;
        std::optional<TLinkedParent> expected;
    };
    const std::vector<TCase> cases{
        {"28;5", TLinkedParent{28, 5}},
        {"58;4294967295", TLinkedParent{58, 4294967295u}},
        {"abc", std::nullopt},
        {"1;2;3", std::nullopt},
        // The server's answer for a link it no longer finds.
        {"0;0", std::nullopt},
        {"28;", std::nullopt},
        {";5", std::nullopt},
        {" 28;5", std::nullopt},
        {"-28;5", std::nullopt},
        {"70000;5", std::nullopt},
        {"", std::nullopt},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(LinkedParentOfReply(c.reply), c.expected) << c.reply;
    }
}

} // namespace
