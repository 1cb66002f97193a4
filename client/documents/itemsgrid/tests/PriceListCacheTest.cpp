// The grid's price list cache: one load per id, another id replaces the list, and a failed load is
// kept as nothing, so the next call for the same id loads again.
#include "client/documents/itemsgrid/PriceListCache.h"

#include "shared/datamodel/products/PriceList.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Clientdocuments::TPriceListCache;

TEST(PriceListCache, LoadsOncePerIdAndTriesAgainAfterAFailure)
{
    std::vector<std::uint32_t> loads;
    bool failing = true;
    TPriceListCache cache([&](Gxdataspace::TPriceList& list) {
        loads.push_back(list.GetId());
        if (failing)
            throw Velmocommons::Exception("connection lost");
        list.Prop<"name">().SetValue("Hurt " + std::to_string(list.GetId()));
    });
    EXPECT_EQ(cache.Get(0), nullptr);
    EXPECT_EQ(cache.Get(5), nullptr);
    failing = false;
    const Gxdataspace::TPriceList* loaded = cache.Get(5);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Prop<"name">().GetValue(), "Hurt 5");
    EXPECT_EQ(cache.Get(5), loaded);
    ASSERT_NE(cache.Get(7), nullptr);
    EXPECT_EQ(cache.Get(7)->GetId(), 7u);
    EXPECT_EQ(loads, (std::vector<std::uint32_t>{5, 5, 7}));
}

} // namespace
