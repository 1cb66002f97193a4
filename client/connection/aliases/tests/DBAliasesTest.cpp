/*
 * Feeds ParseReply with reply documents built in memory, so the caption cache is tested without a
 * server. Entry and Reply put the lines together, and each test uses a cache of its own rather
 * than the process-wide one. The cases cover plain reading, replacement by kind, incomplete
 * entries and replies that are no captions document.
 */
#include "client/connection/aliases/DBAliases.h"

#include <gtest/gtest.h>

using Network::TDBAliases;

namespace {

// Id and value go in as they are, so a caller writes markup characters already escaped, as with
// the ampersand in the first test.
std::vector<std::string> Entry(const std::string& id, const std::string& value)
{
    return {"\t\t<alias>", "\t\t\t<id>" + id + "</id>", "\t\t\t<value>" + value + "</value>", "\t\t</alias>"};
}

// A reply document with the kinds given as (name, entries).
std::vector<std::string> Reply(const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>>& kinds,
                               const std::string& root = "dbaliases")
{
    // One string for each line; ParseReply joins them with line feeds, so tabs and breaks end up
    // as white space between the elements.
    std::vector<std::string> lines{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<" + root + ">"};
    for (const auto& [kind, entries] : kinds) {
        lines.push_back("\t<" + kind + ">");
        for (const auto& entry : entries)
            lines.insert(lines.end(), entry.begin(), entry.end());
        lines.push_back("\t</" + kind + ">");
    }
    lines.push_back("</" + root + ">");
    return lines;
}

} // namespace

TEST(DBAliases, ReadsTheThreeKindsOfCaptions)
{
    TDBAliases aliases;
    ASSERT_TRUE(aliases.ParseReply(Reply({{"columns", {Entry("1", "Id"), Entry("1602", "Nazwa &amp; &lt;pierwsza&gt;")}},
                                          {"queries", {Entry("512", "Ostatnie zapytanie")}},
                                          {"objects", {Entry("17", "Dokument \"A\""), Entry("16", "Zażółć gęślą jaźń")}}})));
    EXPECT_EQ(aliases.Columns().Count(), 2u);
    EXPECT_EQ(aliases.Columns().GetValue(1602), "Nazwa & <pierwsza>");
    EXPECT_EQ(aliases.Queries().GetValue(512), "Ostatnie zapytanie");
    EXPECT_EQ(aliases.Objects().GetValue(16), "Zażółć gęślą jaźń");
    // Entry 17 comes first although 16 is smaller: the reply's order is kept, not sorted.
    EXPECT_EQ(aliases.Objects().Item(0).Id, 17);
    EXPECT_EQ(aliases.Columns().GetValue(2), "");
    EXPECT_EQ(aliases.Queries().Find(1), nullptr);
}

TEST(DBAliases, AKindTheReplyDoesNotMentionKeepsItsCaptions)
{
    TDBAliases aliases;
    ASSERT_TRUE(aliases.ParseReply(Reply({{"columns", {Entry("1", "Id")}}, {"queries", {Entry("2", "Q")}}})));
    // Of the two "columns" elements the second replaces the first, leaving one entry with id 4,
    // while "queries" is not mentioned and keeps id 2.
    ASSERT_TRUE(aliases.ParseReply(Reply({{"columns", {Entry("3", "Trzy")}}, {"columns", {Entry("4", "Cztery")}}})));
    EXPECT_EQ(aliases.Columns().Count(), 1u);
    EXPECT_EQ(aliases.Columns().GetValue(4), "Cztery");
    EXPECT_EQ(aliases.Queries().GetValue(2), "Q");
}

TEST(DBAliases, EntriesWithoutIdOrValueAreSkipped)
{
    TDBAliases aliases;
    // Five of the eight entries stay: 6 with an empty caption, 8, 0 and 9 twice. In the fourth,
    // "x7y" gives 7 but the later id 8 overrides it; "abc" has no digits and gives 0. Names are
    // case-sensitive, so the entry with "ID" has no id.
    ASSERT_TRUE(aliases.ParseReply(Reply({{"columns",
                                           {{"<a><value>no id</value></a>"},
                                            {"<a><id>5</id></a>"},
                                            {"<a><id>6</id><value></value></a>"},
                                            {"<a><id>x7y</id><value>digits</value><id>8</id></a>"},
                                            {"<a><id>abc</id><value>zero</value></a>"},
                                            {"<a><id>9</id><value>first</value></a>"},
                                            {"<a><id>9</id><value>second</value></a>"},
                                            {"<a><ID>10</ID><value>case</value></a>"}}}})));
    ASSERT_EQ(aliases.Columns().Count(), 5u);
    EXPECT_NE(aliases.Columns().Find(6), nullptr);
    EXPECT_EQ(aliases.Columns().GetValue(6), "");
    EXPECT_EQ(aliases.Columns().GetValue(8), "digits");
    EXPECT_EQ(aliases.Columns().GetValue(0), "zero");
    EXPECT_EQ(aliases.Columns().GetValue(9), "first");
    EXPECT_EQ(aliases.Columns().GetValue(10), "");
}

TEST(DBAliases, AnyOtherReplyIsIgnored)
{
    TDBAliases aliases;
    ASSERT_TRUE(aliases.ParseReply(Reply({{"columns", {Entry("1", "Id")}}})));
    // A root name in capitals, text that is no XML, no lines at all, and a document whose elements
    // are never closed.
    const std::vector<std::vector<std::string>> others = {
        Reply({{"columns", {Entry("2", "Two")}}}, "DBALIASES"),
        {"OK"},
        {},
        {"<dbaliases><columns>"},
    };
    for (const auto& reply : others)
        EXPECT_FALSE(aliases.ParseReply(reply));
    EXPECT_EQ(aliases.Columns().GetValue(1), "Id");
    EXPECT_EQ(aliases.Columns().Count(), 1u);
}
