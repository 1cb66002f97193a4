// Hostile input through every field of actions 4, 5 and 8 and through the values of the objects they
// carry: quotes, NULs, SQL fragments, markup, broken UTF-8 and numbers out of range, first a fixed
// table (every fragment in every field), then a seeded random set of combinations. Whatever comes,
// the server answers a framed reply, no statement fails (no SQL is made of the input), the schema
// stays, a refusal leaves every row as it was, and values are stored byte for byte as sent.
#include "testsupport/server/ObjectWriteSupport.h"

#include <map>
#include <random>

using namespace ServerTest;

namespace {

using namespace std::string_literals;

const std::vector<std::string>& Fragments()
{
    static const std::vector<std::string> fragments = {
        "'",
        "\"",
        "''",
        "\\",
        "%",
        "\0"s,
        "a\0b"s,
        "';",
        "'; DROP TABLE tb_testcustomers; --",
        "\" OR \"\"=\"",
        "1 OR 1=1",
        ") OR (1=1",
        "5; DELETE FROM tb_users",
        "--",
        "/*",
        "*/",
        ";",
        "?1",
        "NULL",
        "\r\n",
        "\n",
        "\r",
        "\t",
        "<",
        ">",
        "&",
        "&amp;",
        "]]>",
        "<record type=\"1\">",
        "Zażółć gęślą jaźń",
        "\xff\xfe",
        "\xc5",
        "9999999999999999999999",
        "-1",
        "0",
        "1;2",
        "4294967297",
        "",
    };
    return fragments;
}

// The fields of a request as sent, in order; a value is URL-encoded when the form is made.
using TForm = std::vector<std::pair<std::string, std::string>>;

std::string Base64Xml(const TBasicDataObject& object)
{
    std::string xml;
    object.WriteXml(xml, true, false);
    return Velmocommons::StrConv_Base64Encode(xml);
}

std::string Hex(std::string_view bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

// What a text property makes of the value, up to the first NUL, which object XML cannot carry.
template <typename TProperty> std::string Expected(TProperty& property, const std::string& value)
{
    property.SetValue(value);
    const std::string held = property.AsString();
    return held.substr(0, held.find('\0'));
}

class ObjectWriteFuzz : public ObjectWriteFixture
{
protected:
    void SetUp() override
    {
        ObjectWriteFixture::SetUp();
        FAdmin = LoginAs("admin");
        FSchema = Schema();
    }

    std::vector<std::string> Schema() const
    {
        return Rows("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    }

    // The templates of the requests whose fields are fuzzed: a new note, a changed customer, a list
    // of new customers, a deletion.
    std::vector<TForm> Templates() const
    {
        TTestNote note;
        note.title.SetValue("Note");
        TTestCustomer customer;
        customer.SetId(5);
        customer.name.SetValue("Acme");
        TBasicObjectList customers(TTestCustomer::TypeId);
        customers.AddNew()->SetInserted(true);
        return {
            {{"action", "4"}, {"objecttype", "21"}, {"objectxml", Base64Xml(note)}},
            {{"action", "5"},
             {"objecttype", "16"},
             {"objectxml", Base64Xml(customer)},
             {"columns", "1602"},
             {"dismiss", "1"},
             {"duplicates", "1"},
             {"duplicationparam", "0"}},
            {{"action", "4"},
             {"objecttype", "16"},
             {"objectxml", Base64Xml(customers)},
             {"listcount", "1"},
             {"savetodictionary", "1"}},
            {{"action", "8"}, {"objecttype", "16"}, {"id", "6"}},
        };
    }

    // Sends the form and checks what any request must leave behind.
    void Check(const TForm& form)
    {
        std::string text = "sessionid=" + FAdmin;
        for (const auto& [name, value] : form) {
            text += "&" + name + "=" + Velmocommons::EncodeHttpPost(value);
        }
        SCOPED_TRACE(testing::PrintToString(form));
        const std::vector<std::string> before = Snapshot();
        const std::vector<std::string> reply = Request(text);
        ASSERT_FALSE(reply.empty());
        const int error = ErrorCode(reply);
        // A failing statement would mean SQL made of the input; a general error, an uncaught one.
        EXPECT_NE(error, ERROR_DBQUERY_FAILED) << testing::PrintToString(reply);
        EXPECT_NE(error, ERROR_GENERAL_CATASTROPHICAL_ERROR) << testing::PrintToString(reply);
        EXPECT_EQ(Schema(), FSchema);
        if (reply.front() == "FAIL") {
            EXPECT_EQ(Snapshot(), before);
        }
    }

    std::string FAdmin;
    std::vector<std::string> FSchema;
};

} // namespace

TEST_F(ObjectWriteFuzz, EveryFragmentInEveryField)
{
    for (const TForm& base : Templates()) {
        // Every field but the action, which the dispatcher reads.
        for (std::size_t field = 1; field < base.size(); ++field) {
            for (const std::string& fragment : Fragments()) {
                TForm form = base;
                form[field].second = fragment;
                Check(form);
                // The fragment after a valid value as well.
                form[field].second = base[field].second + fragment;
                Check(form);
            }
        }
    }
}

TEST_F(ObjectWriteFuzz, FragmentsInTheObjectXml)
{
    const std::string valid =
        R"(<?xml version="1.0" encoding="UTF-8"?><object type="16" id="0">)"
        R"(<record accessmode="1" type="16" id="0" inserted="1" deleted="0" selected="0">)"
        R"(<fld column="1602" value="Acme" /></record></object>)";
    for (const std::string& fragment : Fragments()) {
        // Into every place of the document.
        for (std::size_t place = 0; place <= valid.size(); place += 13) {
            std::string xml = valid;
            xml.insert(place, fragment);
            Check({{"action", "4"},
                   {"objecttype", "16"},
                   {"objectxml", Velmocommons::StrConv_Base64Encode(xml)}});
        }
    }
}

TEST_F(ObjectWriteFuzz, ValuesAreStoredAsSent)
{
    std::mt19937 random(20261217);
    const std::vector<std::string>& fragments = Fragments();
    std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
    std::uniform_int_distribution<int> count(1, 4);
    const auto value = [&] {
        std::string text;
        for (int n = count(random); n > 0; --n) {
            text += fragments[pick(random)];
        }
        return text;
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        TTestNote note;
        const std::string title = value();
        const std::string text = value();
        const std::string expectedTitle = Expected(note.title, title);
        const std::string expectedText = Expected(note.text, text);
        const std::vector<std::string> reply = Write(FAdmin, Protocol::ActionInsertObject, note);
        ASSERT_EQ(ErrorCode(reply), 0) << testing::PrintToString(reply);
        TTestNote stored;
        ASSERT_TRUE(ReadReply(reply, stored));
        const std::string id = std::to_string(stored.GetId());
        EXPECT_EQ(Rows("SELECT hex(title), hex(text) FROM tb_testnotes WHERE id = " + id),
                  std::vector<std::string>{Hex(expectedTitle) + "|" + Hex(expectedText)});
        EXPECT_EQ(stored.title.AsString(), expectedTitle);
        EXPECT_EQ(stored.text.AsString(), expectedText);

        // The same through an update of a customer, and a search for its duplicates.
        TTestCustomer customer;
        customer.SetId(6);
        const std::string name = value();
        const std::string expectedName = Expected(customer.name, name);
        EXPECT_EQ(ErrorCode(Write(FAdmin, Protocol::ActionUpdateObject, customer,
                                  "&duplicates=1&duplicationparam=0")),
                  0);
        EXPECT_EQ(Rows("SELECT hex(name) FROM tb_testcustomers WHERE id = 6"),
                  std::vector<std::string>{Hex(expectedName)});
        EXPECT_EQ(Schema(), FSchema);
    }
}

TEST_F(ObjectWriteFuzz, RandomCombinationsOfFields)
{
    std::mt19937 random(1217);
    const std::vector<std::string>& fragments = Fragments();
    const std::vector<TForm> templates = Templates();
    std::uniform_int_distribution<std::size_t> pickFragment(0, fragments.size() - 1);
    std::uniform_int_distribution<std::size_t> pickTemplate(0, templates.size() - 1);
    std::uniform_int_distribution<int> count(1, 3);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        TForm form = templates[pickTemplate(random)];
        std::uniform_int_distribution<std::size_t> pickField(1, form.size() - 1);
        for (int n = count(random); n > 0; --n) {
            std::string& target = form[pickField(random)].second;
            target = (random() % 2 == 0 ? target : std::string()) + fragments[pickFragment(random)] +
                     fragments[pickFragment(random)];
        }
        Check(form);
    }
}
