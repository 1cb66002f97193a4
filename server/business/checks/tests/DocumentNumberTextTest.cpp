#include "server/business/checks/DocumentNumberText.h"

#include <gtest/gtest.h>

using Gxserver::CleanDocumentNumber;

// A client that writes its own XML may send any length; the object of the data model cuts it.
TEST(DocumentNumberText, ANumberIsAtMostTheLongestTheEInvoiceTakes)
{
    const std::string longest = "FĄ/" + std::string(253, '7');
    struct Case
    {
        const char* name;
        std::string number;
        std::optional<std::string> clean;
    };
    const Case cases[] = {
        {"256 characters, one of two bytes", longest, longest},
        {"256 characters between blanks", "  " + longest + "\u3000", longest},
        {"257 characters", longest + "7", std::nullopt},
        {"100,000 characters", std::string(100000, '7'), std::nullopt},
        {"256 characters that become 257 in their compatibility form", "\u2116" + std::string(255, '7'),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CleanDocumentNumber(c.number), c.clean);
    }
}
