// Where the rows of one business type stand in the trees of another, read off the data model's
// classes: the copies a document keeps of its parties and products, its data levels, its item
// lists, the lists several owner types share, and which types are documents.
#include "server/catalog/objects/OwnerLinks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Gxserverdatabase::OwnerLinks;
using Gxserverdatabase::TOwnerLink;

// "owner:column" of every link of the part type, plain parts as "P", members as "M" with their
// parent type column.
std::vector<std::string> LinksOf(std::uint16_t partType)
{
    std::vector<std::string> links;
    for (const TOwnerLink& link : OwnerLinks()) {
        if (link.PartType == partType) {
            links.push_back(std::string(link.Member ? "M " : "P ") + std::to_string(link.OwnerType) + ":" +
                            std::to_string(link.LinkColumn) +
                            (link.ParentTypeColumn != 0 ? "/" + std::to_string(link.ParentTypeColumn) : ""));
        }
    }
    std::ranges::sort(links);
    return links;
}

TEST(OwnerLinks, AreReadOffTheDataModelsTrees)
{
    struct TCase
    {
        std::uint16_t part;
        std::vector<std::string> links;
    };
    const TCase cases[] = {
        // A customer is kept as issuer and recipient, by corrections as the corrected parties, and
        // inside actual issuers and recipients, third and authorised parties.
        {16,
         {"P 116:2606", "P 117:2622", "P 20:1810", "P 20:1811", "P 42:646", "P 42:647", "P 91:2063",
          "P 92:2083"}},
        {22,
         {"P 28:2702", "P 32:2702", "P 35:2702", "P 38:2702", "P 44:2702", "P 45:2702", "P 58:2702",
          "P 86:2702"}},
        {27, {"M 29:212"}},
        // Invoices, accounting and interest notes keep their payments in one table.
        {59, {"M 22:1192/1193", "M 65:1192/1193", "M 71:1192/1193"}},
        {52, {"M 22:842"}},
        // A cycle's invoice templates.
        {28, {"P 69:1423"}},
        {69, {}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(LinksOf(c.part), c.links) << c.part;
    }
    EXPECT_EQ(LinksOf(30).size(), 23u) << "item and stock quantities";
}

TEST(OwnerLinks, TellTheDocumentsFromTheirPartsAndTheDictionaries)
{
    for (const std::uint32_t document : {28u, 32u, 44u, 51u, 52u, 58u, 81u, 84u, 86u, 96u, 99u, 108u}) {
        EXPECT_TRUE(Gxserverdatabase::IsDocumentType(document)) << document;
    }
    for (const std::uint32_t other : {16u, 17u, 20u, 22u, 27u, 69u, 74u, 101u, 0u}) {
        EXPECT_FALSE(Gxserverdatabase::IsDocumentType(other)) << other;
    }
}

} // namespace
