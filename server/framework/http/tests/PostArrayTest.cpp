#include "server/framework/http/PostArray.h"

#include "foundation/application/Exceptions.h"
#include "foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

using namespace Velmoserver;
using namespace Velmocommons;

TEST(PostArray, FormValuesAreDecodedOnce)
{
    struct Case
    {
        const char* form;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"a=x%20y", "a", "x y"},
        {"a=x+y", "a", "x y"},
        {"a=%250D%250A", "a", "%0D%0A"}, // an encoded "%0D%0A" stays text
        {"a=line1%0D%0Aline2", "a", "line1\r\nline2"},
        {"a=%C5%81%C3%B3d%C5%BA", "a", "\xC5\x81\xC3\xB3\x64\xC5\xBA"},
        {"a=1%3D2%263", "a", "1=2&3"},
        {"a=100%", "a", "100%"},
        {"a=%zz%4", "a", "%zz%4"},
        {"x%41b=1", "xab", "1"},
        {"a", "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        TPostArray fields;
        fields.LoadFromForm(c.form);
        ASSERT_TRUE(fields.HasField(c.name));
        EXPECT_EQ(fields.GetRaw(c.name), c.value);
    }
}

TEST(PostArray, KeepsOrderRepeatsAndLowerCaseNames)
{
    TPostArray fields;
    fields.LoadFromForm("Action=3&b=1&&b=2&");
    fields.LoadFromForm("c=");
    ASSERT_EQ(fields.GetCount(), 4u);
    EXPECT_EQ(fields.GetNameAt(0), "action");
    EXPECT_EQ(fields.GetNameAt(3), "c");
    EXPECT_EQ(fields.GetNameAt(4), "");
    EXPECT_EQ(fields.GetRaw("ACTION"), "3");
    EXPECT_EQ(fields.GetRaw("b"), "1");
    EXPECT_EQ(fields.GetRawAt(2), "2");
    EXPECT_EQ(fields.GetRawAt(9), "");
    EXPECT_TRUE(fields.HasField("c"));
    EXPECT_FALSE(fields.HasField("d"));
    EXPECT_EQ(fields.GetRaw("d"), "");
}

TEST(PostArray, ParseSplitsAtTheFirstEqualsSignAndDecodesNothing)
{
    TPostArray fields;
    fields.LoadFromString("Name=a=b\r\nnovalue\r\nraw=%0D%0A\r\n");
    ASSERT_EQ(fields.GetCount(), 3u);
    EXPECT_EQ(fields.GetRaw("name"), "a=b");
    EXPECT_EQ(fields.GetNameAt(1), "");
    EXPECT_EQ(fields.GetRawAt(1), "");
    EXPECT_EQ(fields.GetRaw("raw"), "%0D%0A");
    fields.Parse({"only=1"});
    EXPECT_EQ(fields.GetCount(), 1u);
}

TEST(PostArray, TypedGetters)
{
    TPostArray fields;
    fields.LoadFromForm(
        "i=ab-12c3&neg=--5&none=xyz&b0=0&b2=2&f=-1.5e2&fbad=1,5&d=%202024-02-29x&dbad=2024-02-30"
        "&d9=2024-02-2&t=12:34&t6=12:345&ts=12:34:56&dt=2024-01-02%2003:04&dt17=2024-01-02%2003:04:"
        "&txt=%C5%81%FF");
    EXPECT_EQ(fields.GetInteger("i"), -123);
    EXPECT_EQ(fields.GetInteger("neg"), -5);
    EXPECT_EQ(fields.GetInteger("none"), 0);
    EXPECT_EQ(fields.GetInteger2("i"), -123);
    EXPECT_EQ(fields.GetInteger("absent"), 0);
    EXPECT_FALSE(fields.GetBoolean("b0"));
    EXPECT_TRUE(fields.GetBoolean("b2"));
    EXPECT_FALSE(fields.GetBoolean("absent"));
    EXPECT_DOUBLE_EQ(fields.GetFloat("f"), -150.0);
    EXPECT_DOUBLE_EQ(fields.GetFloat("fbad"), 0.0);
    EXPECT_DOUBLE_EQ(fields.GetDate("d"), *TryEncodeDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(fields.GetDate("dbad"), 0.0);
    EXPECT_DOUBLE_EQ(fields.GetDate("d9"), 0.0);
    EXPECT_DOUBLE_EQ(fields.GetTime("t"), *TryEncodeTime(12, 34, 0, 0));
    EXPECT_DOUBLE_EQ(fields.GetTime("t6"), 0.0);
    EXPECT_DOUBLE_EQ(fields.GetTime("ts"), *TryEncodeTime(12, 34, 56, 0));
    EXPECT_DOUBLE_EQ(fields.GetDateTime("dt"), *TryEncodeDate(2024, 1, 2) + *TryEncodeTime(3, 4, 0, 0));
    EXPECT_DOUBLE_EQ(fields.GetDateTime("dt17"), 0.0);
    EXPECT_EQ(fields.GetText("txt"), "\xC5\x81\xEF\xBF\xBD"); // a stray byte becomes U+FFFD
}

TEST(PostArray, AnIntegerBeyondSixtyFourBitsRaises)
{
    TPostArray fields;
    fields.LoadFromForm("i=99999999999999999999");
    EXPECT_THROW(fields.GetInteger("i"), EConvertError);
}
