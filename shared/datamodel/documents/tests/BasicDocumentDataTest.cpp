/*
 * Checks what a newly constructed document header holds: the full form has its default dates,
 * exchange rate and five party sub-objects, while the light form has no sub-objects and answers
 * null for each party.
 */
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Gxdataspace;

TEST(BasicDocumentDataTest, NewHeaderIsDatedTodayAndOwnsItsParties)
{
    // Has to precede the header, whose constructor takes the current date; the expected value
    // below is read under the same fixed day.
    const TestSupport::TFixedToday fixedToday(2024, 2, 29);
    const TBasicDocumentData header;
    const Velmocommons::TDateTime today = std::floor(Velmocommons::Now());
    EXPECT_EQ(header.Prop<"date_of_issue">().GetValue(), today);
    EXPECT_EQ(header.Prop<"duplicate_date">().GetValue(), today);
    // Unlike the two dates above, this one starts at zero.
    EXPECT_EQ(header.Prop<"exchange_rate_date">().GetValue(), 0.0);
    EXPECT_EQ(header.Prop<"exchange_rate">().GetValue(), 1.0);
    // Stops the test on a wrong count, before the indexed reads below.
    ASSERT_EQ(header.GetSubObjectCount(), 5);
    EXPECT_EQ(header.GetSubObject(0), header.GetIssuer());
    EXPECT_EQ(header.GetSubObject(1), header.GetRecipient());
    // The link columns tell the parties apart, so swapped ones would fail here.
    EXPECT_EQ(header.GetIssuer()->GetLinkColumn(), 1810);
    EXPECT_EQ(header.GetRecipient()->GetLinkColumn(), 1811);
    EXPECT_EQ(header.GetActualIssuers()->GetLinkColumn(), 2062);
    EXPECT_EQ(header.GetThirdParties()->GetLinkColumn(), 2607);
    EXPECT_EQ(header.GetAuthorizedParties()->GetLinkColumn(), 2624);
}

TEST(BasicDocumentDataTest, LightHeaderHasNoParties)
{
    const TBasicDocumentData header(nullptr, 0, true);
    EXPECT_EQ(header.GetSubObjectCount(), 0);
    EXPECT_EQ(header.GetIssuer(), nullptr);
    EXPECT_EQ(header.GetRecipient(), nullptr);
    EXPECT_EQ(header.GetActualIssuers(), nullptr);
    EXPECT_EQ(header.GetThirdParties(), nullptr);
    EXPECT_EQ(header.GetAuthorizedParties(), nullptr);
}

} // namespace
