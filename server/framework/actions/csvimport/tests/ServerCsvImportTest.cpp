// CSV import (ActionImportCsv) over HTTP: the four modes, headings, separators and layouts, the line
// limit, refusals, and nothing stored from a request that ended in an error.
#include "testsupport/server/DataRequestSupport.h"

using namespace ServerTest;

namespace {

using TRows = std::vector<std::string>;

// Stored: items 1 "Alfa", 2 "Beta" and 3 "beta " (a duplicate of 2) in the directory, and 4 "Gamma"
// outside it.
class ServerCsvImportTest : public DataServerFixture
{
protected:
    void SetUp() override
    {
        DataServerFixture::SetUp();
        Sql("INSERT INTO tb_dataitems (id, name, code) VALUES (1, 'Alfa', 'A'), (2, 'Beta', 'B'), (3, 'beta "
            "', "
            "'B2'), (4, 'Gamma', 'G');"
            "INSERT INTO tb_dataitemsdir (object) VALUES (1), (2), (3);");
        FClerk = LoginAs("clerk");
    }

    // Action 15 with the CSV text, of items and their columns name and code unless the fields say
    // otherwise.
    std::vector<std::string> Import(const std::string& session, std::string_view csv,
                                    const std::string& fields)
    {
        std::string form =
            ActionForm(Protocol::ActionImportCsv) + "&sessionid=" + session + Field("csvdata", csv) + fields;
        if (fields.find("&objecttype=") == std::string::npos) {
            form += "&objecttype=40";
        }
        if (fields.find("&columns=") == std::string::npos) {
            form += "&columns=4002%3B4003";
        }
        return Request(form);
    }

    // The count an import replied, with the refresh block that follows a write; the whole reply when
    // it is no such reply.
    static std::string CountOf(const TRows& reply)
    {
        const TRows meta = {"<meta>", "<updatedicts></updatedicts>", "<updatelists></updatelists>",
                            "</meta>"};
        if (reply.size() == 1 || (reply.size() == 5 && TRows(reply.begin() + 1, reply.end()) == meta)) {
            return reply[0];
        }
        return testing::PrintToString(reply);
    }

    TRows Items() const { return Rows("SELECT id, name, code FROM tb_dataitems ORDER BY id"); }
    TRows Directory() const { return Rows("SELECT id, object FROM tb_dataitemsdir ORDER BY id"); }

    std::string FClerk;
};

} // namespace

TEST_F(ServerCsvImportTest, FourModes)
{
    const std::string Refused = testing::PrintToString(TRows{"FAIL", "35", "Invalid request parameter."});
    struct TCase
    {
        int mode;
        std::string csv;
        std::string count;
        TRows items;
        TRows directory;
    };
    const TCase cases[] = {
        // Replace all: the directory's objects go (Gamma, outside it, stays), the directory restarts.
        {1, "Nowy 1,N1\r\nNowy 2,N2\r\n", "2", {"4|Gamma|G", "5|Nowy 1|N1", "6|Nowy 2|N2"}, {"1|5", "2|6"}},
        // Insert new: a duplicate is skipped and not counted.
        {2,
         "alfa,X\r\nDelta,D",
         "1",
         {"1|Alfa|A", "2|Beta|B", "3|beta |B2", "4|Gamma|G", "5|Delta|D"},
         {"1|1", "2|2", "3|3", "4|5"}},
        // Update existing: the first duplicate is updated, the further one deleted with its
        // directory entry; a record without duplicate is skipped.
        {3, "BETA,B3\r\nEpsilon,E", "1", {"1|Alfa|A", "2|BETA|B3", "4|Gamma|G"}, {"1|1", "2|2"}},
        // Insert and update.
        {4,
         "Alfa,A2\r\nZeta,Z",
         "2",
         {"1|Alfa|A2", "2|Beta|B", "3|beta |B2", "4|Gamma|G", "5|Zeta|Z"},
         {"1|1", "2|2", "3|3", "4|5"}},
        // Any other mode is refused and writes nothing (before, it was answered as 0 imported).
        {5, "Omega,O", Refused, {"1|Alfa|A", "2|Beta|B", "3|beta |B2", "4|Gamma|G"}, {"1|1", "2|2", "3|3"}},
        {0, "Omega,O", Refused, {"1|Alfa|A", "2|Beta|B", "3|beta |B2", "4|Gamma|G"}, {"1|1", "2|2", "3|3"}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.mode);
        Sql("DELETE FROM tb_dataitems; DELETE FROM tb_dataitemsdir; DELETE FROM sqlite_sequence;"
            "INSERT INTO tb_dataitems (id, name, code) VALUES (1, 'Alfa', 'A'), (2, 'Beta', 'B'), (3, 'beta "
            "', "
            "'B2'), (4, 'Gamma', 'G');"
            "INSERT INTO tb_dataitemsdir (object) VALUES (1), (2), (3);");
        const TRows reply = Import(FClerk, test.csv, "&csvimportmode=" + std::to_string(test.mode));
        EXPECT_EQ(CountOf(reply), test.count);
        // Items are cached as a dictionary: other sessions learn of a write.
        EXPECT_EQ(reply.size() == 5, test.count != "0" && test.count != Refused);
        EXPECT_EQ(Items(), test.items);
        EXPECT_EQ(Directory(), test.directory);
    }
    // Without a mode: replace all.
    EXPECT_EQ(CountOf(Import(FClerk, "Solo,S", "")), "1");
    EXPECT_EQ(Directory(), (TRows{"1|5"}));
}

TEST_F(ServerCsvImportTest, HeadingsSeparatorsAndLayouts)
{
    // The heading is skipped whatever the field holds; without the field it is data.
    EXPECT_EQ(CountOf(Import(FClerk, "Nazwa,Kod\r\nOmega,O", "&csvimportmode=2&csvincludesheaders=0")), "1");
    EXPECT_EQ(CountOf(Import(FClerk, "Nazwa,Kod\r\nPsi,P", "&csvimportmode=2")), "2");
    // An empty first record is the heading too, so the next one is imported.
    EXPECT_EQ(CountOf(Import(FClerk, "\r\nChi,C\r\n\r\n", "&csvimportmode=2&csvincludesheaders=")), "1");
    EXPECT_EQ(Rows("SELECT name FROM tb_dataitems WHERE id > 4 ORDER BY id"),
              (TRows{"Omega", "Nazwa", "Psi", "Chi"}));

    const std::string csv = "Młotek;12,50;3,25;31.12.2024;12,50;\"linia 1\r\nlinia 2; \"\"cytat\"\" <&>\"\r\n"
                            "Klucz;0,5;0;01.02.2003;x;\r\n";
    EXPECT_EQ(CountOf(Import(
                  FClerk, csv,
                  "&csvimportmode=2&columns=4002%3B4007%3B4008%3B4010%3B4003%3B4012&csvfieldseparator=%3B"
                  "&csvdecimalseparator=%2C&csvdateformat=dd.mm.yyyy")),
              "2");
    EXPECT_EQ(Rows("SELECT name, ratio, price, due, code, note FROM tb_dataitems WHERE id > 8 ORDER BY id"),
              (TRows{"Młotek|12.5|3.25|1735603200|12,50|linia 1\r\nlinia 2; \"cytat\" <&>",
                     "Klucz|0.5|0|1044057600|x|"}));
}

TEST_F(ServerCsvImportTest, TheTextIsTakenInTheCharacterSetTheRequestNames)
{
    // "Zażółć gęślą" in Windows-1250.
    const std::string polish = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9";
    EXPECT_EQ(CountOf(Import(FClerk, "Nazwa,Kod\r\n" + polish + ",P1",
                             "&csvimportmode=2&csvincludesheaders=&csvcharset=Windows-1250")),
              "1");
    EXPECT_EQ(Rows("SELECT name, code FROM tb_dataitems WHERE id > 4"), TRows{"Zażółć gęślą|P1"});
    const TRows items = Items();
    struct TCase
    {
        const char* name;
        std::string fields;
        std::string text;
    };
    const TCase cases[] = {
        // Before, every Polish letter was stored as U+FFFD.
        {"Windows-1250 sent without its name", "",
         "Invalid request parameter. CSV: line 2 is no text in the character set UTF-8; nothing was imported."},
        {"an unknown character set", "&csvcharset=Windows-9999", "Invalid request parameter."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TRows reply = Import(FClerk, "Alfa,A\r\n" + polish + ",P2", "&csvimportmode=1" + c.fields);
        EXPECT_EQ(ErrorCode(reply), ERROR_INVALID_REQUEST_PARAM) << testing::PrintToString(reply);
        EXPECT_EQ(reply.back(), c.text);
        EXPECT_EQ(Items(), items);
    }
}

TEST_F(ServerCsvImportTest, FiveThousandAndOneLinesAtMost)
{
    std::string csv;
    for (int i = 0; i < 5000; ++i) {
        csv += "Nr " + std::to_string(i) + ",K\r\n";
    }
    // 5000 records and the empty line after the last CR LF: 5001 lines.
    EXPECT_EQ(CountOf(Import(FClerk, csv, "&csvimportmode=1")), "5000");
    const TRows refused = Import(FClerk, csv + "Nr 5000,K\r\n", "&csvimportmode=1");
    ASSERT_EQ(ErrorCode(refused), ERROR_CSV_TO_MANY_IMPORT_LINES);
    EXPECT_NE(refused.back().find("5000"), std::string::npos) << refused.back();
    // Gamma, outside the directory, and the 5000.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_dataitems"), TRows{"5001"});
}

TEST_F(ServerCsvImportTest, RefusalsLeaveEverythingAsItWas)
{
    const TRows items = Items();
    const TRows directory = Directory();
    const std::string viewer = LoginAs("viewer");
    const std::string reader = LoginAs("reader");
    const std::string boss = LoginAs("boss");
    struct TCase
    {
        std::string session;
        std::string csv;
        std::string fields;
        int code;
    };
    const TCase cases[] = {
        {viewer, "X,1", "", ERROR_NO_PRIVILEGES},
        {reader, "X,1", "&csvimportmode=1", ERROR_NO_PRIVILEGES},
        {reader, "X,1", "&csvimportmode=3", ERROR_NO_PRIVILEGES},
        {FClerk, "X,1", "&objecttype=99", ERROR_UNKNOWN_OBJECT_TYPE},
        // Users have no directory.
        {FClerk, "X,1", "&objecttype=1", ERROR_OPERATION_FORBIDDEN},
        {FClerk, "X,1", "&objecttype=99999999999999999999", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "X,1", "&csvimportmode=99999999999999999999", ERROR_INVALID_REQUEST_PARAM},
        // Before, an unknown mode imported nothing and said nothing.
        {FClerk, "X,1", "&csvimportmode=0", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "X,1", "&csvimportmode=5", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "X,1", "&csvimportmode=-1", ERROR_INVALID_REQUEST_PARAM},
        // Before, a value longer than its column was cut without a word.
        {FClerk, "X,1\r\n" + std::string(256, 'n') + ",2", "", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "X,1,\r\nY,2," + std::string(65536, 'n'), "&columns=4002%3B4003%3B4012",
         ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "X,1", "&columns=4002%3B99999999999999999999", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "X,1", "&columns=4003", ERROR_CSV_LACKS_REQUIRED_COLUMNS},
        {FClerk, "X,1\r\nY", "", ERROR_CSV_INVALID_COLUMN_COUNT},
        {FClerk, "X,1,2", "", ERROR_CSV_INVALID_COLUMN_COUNT},
        {FClerk, "\"X,1", "", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, std::string("X,1\r\nY,2\0\r\nZ,3", 14), "", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "\"X\"Y,1", "", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "X,1", "&csvfieldseparator=%C5%82", ERROR_INVALID_REQUEST_PARAM},
        {FClerk, "X,abc", "&columns=4002%3B4007", ERROR_INVALID_REQUEST_PARAM},
        // Written, then refused by the hook after the insert: the replacement is rolled back whole.
        {FClerk, "Y,1\r\nafter-insert fails,2", "&csvimportmode=1", ERROR_INVALID_INPUT},
        // Another live session edits an object of the directory.
        {FClerk, "X,1", "&csvimportmode=1&testlock=1", ERROR_OBJECT_IN_USE},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.csv + test.fields);
        const bool locked = test.fields.find("testlock") != std::string::npos;
        if (locked) {
            Sql("INSERT INTO tb_objects (objtype, objid, sessionid, lastaccess) VALUES (40, 2, '" + boss +
                "', 0)");
        }
        const TRows reply = Import(test.session, test.csv, test.fields);
        EXPECT_EQ(ErrorCode(reply), test.code) << testing::PrintToString(reply);
        EXPECT_EQ(Items(), items);
        EXPECT_EQ(Directory(), directory);
        if (locked) {
            Sql("DELETE FROM tb_objects");
        }
    }
    // The refusal of a value too long names its line and column.
    const TRows tooLong =
        Import(FClerk, "Nazwa,Kod\r\nX,1\r\n" + std::string(255, 'n') + "," + std::string(256, 'c'),
               "&csvincludesheaders=1");
    ASSERT_EQ(tooLong.size(), 3u);
    EXPECT_EQ(tooLong[2], "Invalid request parameter. CSV: line 3, column 4003: over 255 bytes.");
    for (const std::string missing : {"objecttype", "columns", "csvdata"}) {
        SCOPED_TRACE(missing);
        std::string form = ActionForm(Protocol::ActionImportCsv) + "&sessionid=" + FClerk;
        for (const auto& [name, value] :
             {std::pair{"objecttype", "40"}, {"columns", "4002"}, {"csvdata", "X"}}) {
            if (name != missing) {
                form += Field(name, value);
            }
        }
        EXPECT_EQ(ErrorCode(Request(form)), ERROR_INVALID_REQUEST);
    }
    // A lock of a session that is gone does not count; a reader may insert new items.
    Sql("INSERT INTO tb_objects (objtype, objid, sessionid, lastaccess) VALUES (40, 2, 'VELMOSESSID_gone', "
        "0)");
    EXPECT_EQ(CountOf(Import(reader, "Nowy,N\r\nalfa,X", "&csvimportmode=2")), "1");
}
