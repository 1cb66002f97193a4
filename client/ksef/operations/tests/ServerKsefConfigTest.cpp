// Reading the local server's KSeF configuration reply: by element name in any order, unknown
// elements skipped, no entity expanded, and a reply that is no XML refused.
#include "client/ksef/operations/ServerKsefConfig.h"

#include <gtest/gtest.h>

namespace {

using Ksef2operations::ParseServerSideKsefConfig;
using Ksef2operations::TServerSideKsefConfig;

// The repeated accesscert shows that the later value wins. An empty element and one that is
// absent, here accesskey and offlinecert, both end as an empty string.
TEST(ServerKsefConfig, ReadsTheElementsByName)
{
    TServerSideKsefConfig config;
    ASSERT_TRUE(ParseServerSideKsefConfig("<ksefconfig>\r\n<demoofflinekey>DK</demoofflinekey>\r\n<unknown>x</unknown>"
                                          "<Mode>2</Mode><mode>3</mode><accesscert>A1</accesscert>"
                                          "<accesscert>A2</accesscert><accesskey></accesskey></ksefconfig>",
                                          config));
    EXPECT_EQ(config.mode, 3);
    EXPECT_EQ(config.accesscert, "A2");
    EXPECT_EQ(config.accesskey, "");
    EXPECT_EQ(config.demoofflinekey, "DK");
    EXPECT_EQ(config.offlinecert, "");
}

// The last case declares an entity that points to a local file. The reply is still read, so mode
// becomes 2, but the file's text must not turn up in accesscert; "root" is looked for as the usual
// first entry of that file.
TEST(ServerKsefConfig, RefusesWhatIsNoXmlAndExpandsNoEntity)
{
    struct TCase
    {
        std::string reply;
        bool read;
    };
    const TCase cases[] = {
        {"", false},
        {"FAIL 46", false},
        {"<ksefconfig><mode>2</mode>", false},
        {"<!DOCTYPE k [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><ksefconfig><accesscert>&x;</accesscert>"
         "<mode>2</mode></ksefconfig>",
         true},
    };
    for (const TCase& c : cases) {
        // A new object for each case, so that a mode of 0 after a refusal is the default and not a
        // leftover.
        TServerSideKsefConfig config;
        EXPECT_EQ(ParseServerSideKsefConfig(c.reply, config), c.read) << c.reply;
        EXPECT_EQ(config.accesscert.find("root"), std::string::npos);
        EXPECT_EQ(config.mode, c.read ? 2 : 0) << c.reply;
    }
}

} // namespace
