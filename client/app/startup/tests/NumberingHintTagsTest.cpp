// The numbering hint pages of the first set-up teach templates a user copies: every tag they name
// is one the numbering expands, and no example they give keeps text the numbering would print on
// every number as it stands.
#include "shared/companysettings/numbering/SeqNoTemplates.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

using Companysettings::TSeqNoTemplates;

// Each tag is translated on its own, so the result holds nothing but what the tag gave. For 20 May
// 2026 that must be digits alone; a tag left as it stands would still hold its # signs and fail.
TEST(NumberingHintPages, NameOnlyTagsTheNumberingExpands)
{
    const std::filesystem::path hints = std::filesystem::path(TestSupport::SourceFolder()) / ".." / ".." / "hints";
    const Velmocommons::TDateTime date = *Velmocommons::TryEncodeDate(2026, 5, 20);
    // Group 1 is the example's text. An element with further markup inside does not match, as the
    // text may hold no < sign.
    const std::regex code("<code>([^<]*)</code>");
    const std::regex tag("#[^#<>\\s]+#");
    const std::regex bracketed("\\[[^\\]<>\\s]+\\]");
    int pages = 0;
    for (const char* name : {"numbering_pl.html", "numbering_en.html"}) {
        SCOPED_TRACE(name);
        const std::string page = TestSupport::ReadFile(hints / name);
        // An empty page would give no matches, and the loops below would then pass without
        // checking anything.
        ASSERT_FALSE(page.empty());
        ++pages;
        int tags = 0;
        for (auto at = std::sregex_iterator(page.begin(), page.end(), tag); at != std::sregex_iterator(); ++at) {
            const std::string named = (*at)[0];
            const std::string expanded = TSeqNoTemplates::TranslateSeqNoTemplate(named, date);
            // The test for an empty result is needed: find_first_not_of gives npos for an empty
            // string too.
            EXPECT_TRUE(!expanded.empty() && expanded.find_first_not_of("0123456789") == std::string::npos)
                << named << " gives " << expanded;
            ++tags;
        }
        EXPECT_GT(tags, 0) << "the page names the date tags";
        for (auto at = std::sregex_iterator(page.begin(), page.end(), bracketed); at != std::sregex_iterator();
             ++at) {
            ADD_FAILURE() << (*at)[0] << " is no tag of the numbering: it would be printed as it stands";
        }
        // Here whole templates are translated, so plain letters and separators around the tags are
        // allowed; only a leftover #, [ or ] fails the example.
        for (auto at = std::sregex_iterator(page.begin(), page.end(), code); at != std::sregex_iterator(); ++at) {
            const std::string example = (*at)[1];
            const std::string expanded = TSeqNoTemplates::TranslateSeqNoTemplate(example, date);
            EXPECT_EQ(expanded.find_first_of("#[]"), std::string::npos) << example << " gives " << expanded;
        }
    }
    EXPECT_EQ(pages, 2);
}

} // namespace
