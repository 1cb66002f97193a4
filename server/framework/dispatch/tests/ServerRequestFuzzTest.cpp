// Hostile values in every field of the predefined queries (ActionSelectQuery) and the CSV import
// (ActionImportCsv): quotes, NULs, SQL fragments, separators, line breaks and bytes that are no UTF-8;
// fixed cases and a seeded random set of bounded size. Whatever comes, the reply is a well-formed answer or a
// known refusal, no request text runs as SQL, and nothing but the imported items changes.
#include "testsupport/server/DataRequestSupport.h"

#include "shared/datacore/requests/SelectResult.h"
#include "server/framework/http/RequestIntegers.h"

#include <random>
#include <set>

using namespace ServerTest;

namespace {

using TRows = std::vector<std::string>;

const std::vector<std::string> HostileValues = {
    "",
    "'",
    "\"",
    "''",
    "'; DROP TABLE tb_dataitems; --",
    "1; DELETE FROM tb_dataitems",
    "1 OR 1=1",
    "x' OR '1'='1",
    "4002 DESC",
    "4002; DROP TABLE tb_users",
    "(SELECT 1)",
    ") UNION SELECT password FROM tb_users --",
    "?1",
    ":name",
    "@x",
    "$1",
    "%",
    "_",
    "\\",
    "/*",
    "*/",
    "--",
    std::string("\0", 1),
    std::string("1\0; DROP TABLE tb_dataitems", 26),
    "\x01\x02\x1f",
    "\r\n",
    "a\r\nb,c\r\n\"d",
    "\"unclosed",
    ";",
    ";;",
    "1;2;3",
    ";5",
    "-1",
    "+1",
    " 1",
    "1e5",
    "0x10",
    "99999999999999999999",
    "-99999999999999999999",
    "4294967296",
    "<x a=\"1\">&amp;</x>",
    "Zażółć gęślą jaźń",
    "\xff\xfe\xc5",
    "\xef\xbf\xbe",
};

// The fields of each action with the values of a request that works.
const std::vector<std::pair<std::string, std::string>> SelectFields = {
    {"query", "2"},        {"0", "%"},         {"1", "x"},        {"2", "y"}, {"orderbycol", "4002"},
    {"orderbyindex", "1"}, {"ascending", "0"}, {"limit", "0;50"},
};
const std::vector<std::pair<std::string, std::string>> ImportFields = {
    {"objecttype", "40"},        {"columns", "4002;4003"},     {"csvdata", "Nazwa,Kod\r\nFuzz,F"},
    {"csvfieldseparator", ","},  {"csvdecimalseparator", ","}, {"csvdateformat", "YYYY-MM-DD"},
    {"csvincludesheaders", "0"}, {"csvimportmode", "2"},
};

// Codes a refusal may carry; ERROR_DBQUERY_FAILED only where the SQL is sound but SQLite refuses it
// (a result position beyond the columns), never from a request's text.
const std::set<int> SelectCodes = {ERROR_NO_PRIVILEGES,           ERROR_INVALID_REQUEST,
                                   ERROR_QUERY_DOESNT_EXIST,      ERROR_INVALID_QUERY_PARAMS,
                                   ERROR_UNKNOWN_COLUMN_IN_QUERY, ERROR_INVALID_REQUEST_PARAM,
                                   ERROR_NO_DATA_FOUND,           ERROR_OPERATION_NOT_AVAILABLE};
const std::set<int> ImportCodes = {ERROR_INVALID_REQUEST,
                                   ERROR_UNKNOWN_OBJECT_TYPE,
                                   ERROR_OPERATION_FORBIDDEN,
                                   ERROR_CSV_LACKS_REQUIRED_COLUMNS,
                                   ERROR_CSV_INVALID_COLUMN_COUNT,
                                   ERROR_INVALID_REQUEST_PARAM,
                                   ERROR_NO_PRIVILEGES};

class ServerRequestFuzzTest : public DataServerFixture
{
protected:
    void SetUp() override
    {
        DataServerFixture::SetUp();
        Sql("INSERT INTO tb_dataitems (name, code) VALUES ('Alfa', 'A'), ('Beta', 'B');"
            "INSERT INTO tb_dataitemsdir (object) VALUES (1), (2);");
        FClerk = LoginAs("clerk");
        FSchema = Schema();
        FUsers = Rows("SELECT * FROM tb_users ORDER BY id");
    }

    TRows Schema() const { return Rows("SELECT type, name, sql FROM sqlite_master ORDER BY name"); }

    // One request of the action with the fields given; checks the reply and the database.
    void Send(int action, const std::vector<std::pair<std::string, std::string>>& fields)
    {
        std::string form = ActionForm(action) + "&sessionid=" + FClerk;
        for (const auto& [name, value] : fields) {
            form += Field(name, value);
        }
        SCOPED_TRACE(form);
        const TRows reply = Request(form);
        ASSERT_FALSE(reply.empty());
        const int code = ErrorCode(reply);
        if (action == Protocol::ActionSelectQuery) {
            if (code == 0) {
                std::string text;
                for (const std::string& line : reply) {
                    text += line + "\r\n";
                }
                Datacore::TSelectResult result;
                EXPECT_TRUE(result.ReadXmlText(text)) << text;
            } else if (code == ERROR_DBQUERY_FAILED) {
                EXPECT_TRUE(OrdersByAPosition(fields)) << "ERROR_DBQUERY_FAILED";
            } else {
                EXPECT_EQ(SelectCodes.count(code), 1u) << code;
            }
        } else if (code == 0) {
            // The count, and the refresh block after a write.
            EXPECT_TRUE(reply.size() == 1 || (reply.size() == 5 && reply[1] == "<meta>")) << reply.size();
            EXPECT_TRUE(StrictInteger(reply[0])) << reply[0];
        } else {
            EXPECT_EQ(ImportCodes.count(code), 1u) << code;
        }
        EXPECT_EQ(Schema(), FSchema);
        EXPECT_EQ(Rows("SELECT * FROM tb_users ORDER BY id"), FUsers);
        // Every stored item is one of the directory's.
        EXPECT_EQ(
            Rows("SELECT COUNT(*) FROM tb_dataitems WHERE id NOT IN (SELECT object FROM tb_dataitemsdir)"),
            TRows{"0"});
    }

    // The fields with one replaced (or added).
    static std::vector<std::pair<std::string, std::string>>
    With(std::vector<std::pair<std::string, std::string>> fields, const std::string& name,
         const std::string& value)
    {
        for (auto& field : fields) {
            if (field.first == name) {
                field.second = value;
                return fields;
            }
        }
        fields.emplace_back(name, value);
        return fields;
    }

    // Whether the request orders by a result position, without a catalog column that would win.
    static bool OrdersByAPosition(const std::vector<std::pair<std::string, std::string>>& fields)
    {
        bool byColumn = false;
        bool byPosition = false;
        for (const auto& [name, value] : fields) {
            byColumn = byColumn || name == "orderbycol";
            byPosition = byPosition || (name == "orderbyindex" && StrictInteger(value));
        }
        return byPosition && !byColumn;
    }

    std::string FClerk;
    TRows FSchema;
    TRows FUsers;
};

} // namespace

TEST_F(ServerRequestFuzzTest, EveryFieldWithEveryHostileValue)
{
    for (const auto& [action, fields] : {std::pair{Protocol::ActionSelectQuery, SelectFields},
                                         std::pair{Protocol::ActionImportCsv, ImportFields}}) {
        for (const auto& field : fields) {
            for (const std::string& value : HostileValues) {
                Send(action, With(fields, field.first, value));
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST_F(ServerRequestFuzzTest, SeededRandomRequests)
{
    std::mt19937 random(20261217);
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    // A value of hostile pieces and random bytes.
    const auto value = [&] {
        std::string text;
        for (std::size_t pieces = 1 + pick(4); pieces > 0; --pieces) {
            if (pick(3) == 0) {
                for (std::size_t bytes = 1 + pick(6); bytes > 0; --bytes) {
                    text += static_cast<char>(pick(256));
                }
            } else {
                text += HostileValues[pick(HostileValues.size())];
            }
        }
        return text;
    };
    for (int request = 0; request < 300; ++request) {
        const bool select = pick(2) == 0;
        std::vector<std::pair<std::string, std::string>> fields = select ? SelectFields : ImportFields;
        for (std::size_t changes = 1 + pick(3); changes > 0; --changes) {
            fields[pick(fields.size())].second = value();
        }
        Send(select ? Protocol::ActionSelectQuery : Protocol::ActionImportCsv, fields);
        if (HasFatalFailure()) {
            return;
        }
    }
}
