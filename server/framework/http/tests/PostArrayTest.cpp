/*
 * Feeds request text to TPostArray and checks the ordered list of name and value fields that comes
 * out. LoadFromForm splits and decodes form text and adds to what is there, while LoadFromString
 * reads plain lines without decoding. The typed getters turn the stored text into numbers, dates
 * and times, mostly answering 0 for text they can't use. The last test covers a batch, where
 * BatchCount and BatchRequest cut one post into several requests by the number in front of each
 * name.
 */
#include "server/framework/http/PostArray.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateTimeCore.h"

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
    // Splitting comes before decoding, so 1%3D2%263 stays one value, 1=2&3. A second decoding pass
    // would turn %250D into a carriage return instead of the text %0D. Broken escapes such as %zz
    // or a final % are kept as written. The d of the fifth value is spelled \x64 because a plain d
    // is a hex digit and would be read as part of \xB3.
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
        // GetRaw also gives "" for an absent field, so without this check the last case would pass
        // even if no field were made.
        ASSERT_TRUE(fields.HasField(c.name));
        EXPECT_EQ(fields.GetRaw(c.name), c.value);
    }
}

TEST(PostArray, KeepsOrderRepeatsAndLowerCaseNames)
{
    TPostArray fields;
    // The empty pieces between && and after the last & make no field, so this text gives three.
    fields.LoadFromForm("Action=3&b=1&&b=2&");
    fields.LoadFromForm("c=");
    ASSERT_EQ(fields.GetCount(), 4u);
    EXPECT_EQ(fields.GetNameAt(0), "action");
    EXPECT_EQ(fields.GetNameAt(3), "c");
    // Position 4 is one past the end; it gives "" and does not raise.
    EXPECT_EQ(fields.GetNameAt(4), "");
    EXPECT_EQ(fields.GetRaw("ACTION"), "3");
    // A lookup by name finds the first of the repeated fields; the second b is reached by position
    // only.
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
    // The line without an equals sign still takes a position, with both name and value empty.
    EXPECT_EQ(fields.GetNameAt(1), "");
    EXPECT_EQ(fields.GetRawAt(1), "");
    EXPECT_EQ(fields.GetRaw("raw"), "%0D%0A");
    // Parse drops the three earlier fields, unlike LoadFromForm, which appends.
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
    // Characters that are no part of a number are skipped, not treated as its end: ab-12c3 reads
    // as -123.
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
    // The leading space and the trailing x do not spoil the date, but 30 February and the
    // nine-character 2024-02-2 both give 0.
    EXPECT_DOUBLE_EQ(fields.GetDate("d"), *TryEncodeDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(fields.GetDate("dbad"), 0.0);
    EXPECT_DOUBLE_EQ(fields.GetDate("d9"), 0.0);
    EXPECT_DOUBLE_EQ(fields.GetTime("t"), *TryEncodeTime(12, 34, 0, 0));
    // 12:345 has six characters, which fits neither hh:mm nor hh:mm:ss.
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

TEST(PostArray, ABatchPostIsSplitIntoItsRequests)
{
    struct TCase
    {
        const char* form;
        std::size_t count;
        std::vector<std::vector<std::string>> requests; // "name=value" of each request, in order
    };
    // Fields without a prefix form request 0 and N_ marks request N. In the third case positions
    // 0, 1 and 2 have an action and 3 has none, so 10_action is left out. Only one prefix is taken
    // off: 1_1_z becomes 1_z in request 1.
    const TCase cases[] = {
        {"action=6&id=1", 1, {{"action=6", "id=1"}}},
        {"action=8&id=1&1_action=8&1_id=2&sessionid=s", 2,
         {{"action=8", "id=1", "sessionid=s"}, {"action=8", "id=2"}}},
        {"action=8&1_action=8&2_action=7&2_id=3&10_action=1", 3,
         {{"action=8"}, {"action=8"}, {"action=7", "id=3"}}},
        // A gap ends the batch; a position without its action is no request.
        {"action=8&2_action=8&1_id=4", 1, {{"action=8"}}},
        // Names that only look like prefixes stay the first request's.
        {"action=8&_x=1&1x_y=2&1_action=3&1_1_z=4", 2, {{"action=8", "_x=1", "1x_y=2"}, {"action=3", "1_z=4"}}},
        {"ACTION=8&1_Action=9", 2, {{"action=8"}, {"action=9"}}},
    };
    for (const TCase& c : cases) {
        TPostArray post;
        post.LoadFromForm(c.form);
        // A wrong count ends the test here, before an index without a request or an expected list
        // is used.
        ASSERT_EQ(post.BatchCount(), c.count) << c.form;
        for (std::size_t index = 0; index < c.count; ++index) {
            const TPostArray request = post.BatchRequest(index);
            std::vector<std::string> fields;
            for (std::size_t n = 0; n < request.GetCount(); ++n) {
                fields.push_back(request.GetNameAt(n) + "=" + request.GetRawAt(n));
            }
            EXPECT_EQ(fields, c.requests[index]) << c.form << " #" << index;
        }
    }
}
