// A currency of the dictionary: its defaults, and the rate table number that older streams lack.

#include "shared/datacore/wire/BinaryStream.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Gxdataspace;
using Velmocommons::Currency;

// A currency fresh from the factory must leave amounts unchanged: rate 1 for 1 unit, with no rate
// date and no table number.
TEST(CurrencyTest, NewCurrencyConvertsNothing)
{
    RegisterDataModel();
    // The object comes from the factory by type number, so the test also covers the registration
    // of type 31.
    const std::unique_ptr<Datacore::TBasicDataObject> object = DataObjectFactory().CreateObject(31, false);
    const auto* currency = dynamic_cast<const TCurrency*>(object.get());
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->GetOwner(), nullptr);
    EXPECT_EQ(currency->GetSubObjectCount(), 0);
    EXPECT_EQ(currency->Prop<"denominator">().GetValue(), 1u);
    EXPECT_EQ(currency->Prop<"current_rate">().GetValue(), 1.0);
    EXPECT_EQ(currency->Prop<"rate_date">().GetValue(), 0.0);
    EXPECT_TRUE(currency->Prop<"current_table_no">().GetValue().empty());
    // The scaled value counts ten-thousandths, so this is 1234.5678; all four decimals are in use
    // and any rounding would show.
    const Currency amount = Currency::FromScaled(12345678);
    EXPECT_EQ(Velmocommons::ScaledAmount(amount, 4, currency->Prop<"current_rate">().GetValue(),
                                         static_cast<int>(currency->Prop<"denominator">().GetValue())),
              amount);
}

// The stream of a version: the id and only the columns that version had.
std::string StreamOfVersion(const TCurrency& currency, std::string_view version)
{
    // The columns follow the id in property order, and those the version did not know are left out
    // entirely, without a placeholder.
    std::string bytes;
    Datacore::TStreamWriter writer(bytes);
    writer.WriteInt(currency.GetId());
    for (int i = 0; i < currency.GetPropertyCount(); ++i)
        if (currency.GetProperty(i)->ExistsInDataVersion(version))
            currency.GetProperty(i)->WriteToStream(writer);
    return bytes;
}

// Writes one currency as three versions would have stored it and reads each stream back under the
// same version name.
TEST(CurrencyTest, OlderStreamsHaveNoTableNumber)
{
    // The factory says which versions a stream's columns come from.
    RegisterDataModel();
    TCurrency written;
    written.SetId(2);
    written.Prop<"iso">().SetValue("EUR");
    written.Prop<"current_rate">().SetValue(4.2718);
    // The number is set on the source in every case, so an empty result can only come from the
    // version leaving the column out.
    written.Prop<"current_table_no">().SetValue("241/A/NBP/2024");
    const struct
    {
        std::string_view version;
        // What reading must yield: empty for the version before the column existed, the written
        // number from GX390ORV23 on.
        const char* tableNo;
    } cases[] = {{"GX382ORV22", ""}, {"GX390ORV23", "241/A/NBP/2024"}, {"GX420ORV26", "241/A/NBP/2024"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string bytes = StreamOfVersion(written, c.version);
        // A new object for each case, so no value is carried over from the previous one.
        TCurrency read;
        Datacore::TStreamReader reader(bytes);
        read.LoadFromStream(reader, c.version);
        // Nothing left over shows that reader and writer agree on the version's set of columns.
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(read.Prop<"iso">().GetValue(), "EUR");
        EXPECT_EQ(read.Prop<"current_rate">().GetValue(), 4.2718);
        EXPECT_EQ(read.Prop<"current_table_no">().GetValue(), c.tableNo);
    }
}

} // namespace
