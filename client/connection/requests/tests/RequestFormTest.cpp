#include "client/connection/requests/RequestForm.h"

#include "server/framework/http/PostArray.h"

#include <gtest/gtest.h>

using Datacore::TRequest;
using Network::JoinFormPairs;
using Network::WriteFields;

namespace {

TRequest MakeRequest(std::initializer_list<std::pair<const char*, std::string>> fields)
{
    TRequest request;
    for (const auto& [name, value] : fields)
        request.AddValue(name, value);
    return request;
}

std::string Body(const TRequest& request, int index = -1)
{
    std::vector<std::string> pairs;
    WriteFields(request, pairs, index);
    return JoinFormPairs(pairs);
}

} // namespace

TEST(RequestForm, FieldsKeepTheirOrderAndEmptyValuesTheirName)
{
    const TRequest request = MakeRequest({{"action", "6"}, {"note", ""}, {"action", "7"}});
    EXPECT_EQ(Body(request), "action=6&note=&action=7");
}

TEST(RequestForm, OnlyTheSecondAndLaterRequestsOfABatchArePrefixed)
{
    const TRequest request = MakeRequest({{"action", "8"}, {"id", "3"}});
    struct TCase
    {
        int index;
        const char* body;
    };
    for (const TCase& c : {TCase{-1, "action=8&id=3"}, TCase{0, "action=8&id=3"},
                           TCase{1, "1_action=8&1_id=3"}, TCase{12, "12_action=8&12_id=3"}})
        EXPECT_EQ(Body(request, c.index), c.body) << c.index;
}

TEST(RequestForm, ValuesAreEncodedOnceAsUtf8Bytes)
{
    struct TCase
    {
        std::string value;
        const char* encoded;
    };
    const TCase cases[] = {
        {"ł", "%C5%82"},   {"%", "%25"},           {"+", "%2B"},           {"&", "%26"},
        {"=", "%3D"},      {"a b", "a%20b"},       {"a\r\nb", "a%0D%0Ab"}, {"a\nb", "a%0Ab"},
        {"%0D%0A", "%250D%250A"}, {"Az09-._~", "Az09-._~"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Body(MakeRequest({{"v", c.value}})), std::string("v=") + c.encoded) << c.value;
}

// The server's own form reader gets back every value exactly as it was added.
TEST(RequestForm, TheServersFormReaderGetsEveryByteBack)
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    const std::vector<std::string> values = {"Zażółć gęślą jaźń", "100% + 5 & more = ?", "a\r\nb",
                                             "%0D%0A",           "+/=base64+",         everyByte,
                                             ""};
    TRequest request;
    for (const std::string& value : values)
        request.AddValue("value", value);
    Velmoserver::TPostArray fields;
    fields.LoadFromForm(Body(request));
    ASSERT_EQ(fields.GetCount(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(fields.GetNameAt(i), "value");
        EXPECT_EQ(fields.GetRawAt(i), values[i]) << i;
    }
}
