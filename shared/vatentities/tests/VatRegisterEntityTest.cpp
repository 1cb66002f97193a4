/*
 * Checks reading and writing of register subjects and their lists through real JSON text parsed by
 * jansson. Parameterised cases cover the status and date texts, and a full sample subject covers
 * the members together. Further tests fix the exact lines written, the round trip from text to
 * entities and back, and the choice between appending to a list and replacing it.
 */
#include "shared/vatentities/VatRegisterEntitiesList.h"

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/text/StrUtils.h"

#include <jansson.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Vatentities;
using Velmocommons::TryEncodeDate;

namespace {

// json_loads hands its caller a reference to release, and this deleter drops it when the pointer
// goes out of scope.
struct TJsonFree
{
    void operator()(json_t* value) const { json_decref(value); }
};
using TJson = std::unique_ptr<json_t, TJsonFree>;

// A malformed text records a test failure with jansson's message and returns null without stopping
// the test. When a caller passes Parse(...).get(), the value lives until that full statement ends,
// long enough for the read.
TJson Parse(const std::string& text)
{
    json_error_t error;
    TJson value(json_loads(text.c_str(), 0, &error));
    EXPECT_NE(value, nullptr) << error.text << " in " << text;
    return value;
}

// A line break between tokens is plain white space in JSON, so the joined lines parse as one text.
std::string Joined(const std::vector<std::string>& lines)
{
    return Velmocommons::JoinStrings(lines, "\n");
}

// Json is a whole object, so a case can also leave the member out or give it another type.
struct TStatusCase
{
    const char* Json;
    std::int32_t Status;
};

class VatRegisterEntityStatus : public testing::TestWithParam<TStatusCase>
{
};

TEST_P(VatRegisterEntityStatus, ReadsTheStatusText)
{
    TVatRegisterEntity entity;
    // Starting from 0 instead of the default 2 shows that the cases expecting 2 really overwrite
    // the status.
    entity.StatusVat = 0;
    entity.ReadJson(Parse(GetParam().Json).get());
    EXPECT_EQ(entity.StatusVat, GetParam().Status);
}

// Letter case is ignored, but the trailing blank in "zwolniony " makes it unknown. The number 1 is
// no string, so it reads as empty text and gives 2, not the status 1.
INSTANTIATE_TEST_SUITE_P(Texts, VatRegisterEntityStatus,
                         testing::Values(TStatusCase{R"({"statusVat":"Czynny"})", 0},
                                         TStatusCase{R"({"statusVat":"CZYNNY"})", 0},
                                         TStatusCase{R"({"statusVat":"Zwolniony"})", 1},
                                         TStatusCase{R"({"statusVat":"zwolniony "})", 2},
                                         TStatusCase{R"({"statusVat":"Niezarejestrowany"})", 2},
                                         TStatusCase{R"({"statusVat":""})", 2},
                                         TStatusCase{R"({"statusVat":1})", 2}, TStatusCase{R"({})", 2}));

struct TDateCase
{
    const char* Text;
    int Year, Month, Day; // 0: no date
};

class VatRegisterEntityDate : public testing::TestWithParam<TDateCase>
{
};

TEST_P(VatRegisterEntityDate, ReadsTheFirstTenCharacters)
{
    TVatRegisterEntity entity;
    // The case text goes between the quotes as it is, so it must not contain characters that JSON
    // needs escaped.
    entity.ReadJson(Parse(std::string(R"({"registrationLegalDate":")") + GetParam().Text + "\"}").get());
    // The encoded date is dereferenced only for cases with a year; the others expect 0.
    const double expected = GetParam().Year == 0 ? 0 : *TryEncodeDate(GetParam().Year, GetParam().Month, GetParam().Day);
    EXPECT_EQ(entity.RegistrationLegalDate, expected);
}

// Blanks around the date are trimmed before the length is checked. "2019-5-1" is too short, while
// "2019-02-30" is long enough but names a day that does not exist.
INSTANTIATE_TEST_SUITE_P(Texts, VatRegisterEntityDate,
                         testing::Values(TDateCase{"2019-05-15T00:00:00", 2019, 5, 15},
                                         TDateCase{"2019-05-15", 2019, 5, 15},
                                         TDateCase{"  2019-05-15  ", 2019, 5, 15}, TDateCase{"2019-5-1", 0, 0, 0},
                                         TDateCase{"2019-02-30", 0, 0, 0}, TDateCase{"", 0, 0, 0}));

// A sample with all the members the entity reads. It mixes nulls, escaped quotes, an empty array
// and partners with members left out, so the tests that use it also meet the empty values.
const char* const FullSubject = R"({
  "name": "FIRMA \"ŁĄKA\" SPÓŁKA Z O.O.",
  "nip": "5260250995",
  "statusVat": "Czynny",
  "regon": "012100784",
  "pesel": null,
  "krs": "0000012345",
  "residenceAddress": null,
  "workingAddress": "UL. ŚWIĘTOKRZYSKA 12, 00-916 WARSZAWA",
  "representatives": [{"companyName": null, "firstName": "JAN", "lastName": "KOWALSKI", "pesel": null,
                        "nip": "1234563218"}],
  "authorizedClerks": [],
  "partners": [{"companyName": "WSPÓLNIK SA", "nip": "7740001454"}, {"firstName": "ANNA"}],
  "registrationLegalDate": "2019-05-15",
  "registrationDenialDate": null,
  "registrationDenialBasis": null,
  "restorationDate": null,
  "restorationBasis": null,
  "removalDate": null,
  "removalBasis": null,
  "accountNumbers": ["12345678901234567890123456", "98765432109876543210987654"],
  "hasVirtualAccounts": true
})";

TEST(VatRegisterEntity, ReadsEveryMember)
{
    TVatRegisterEntity entity;
    // Set beforehand to show that reading leaves the user's choice alone.
    entity.Selected = true;
    entity.ReadJson(Parse(FullSubject).get());
    EXPECT_EQ(entity.Name, "FIRMA \"ŁĄKA\" SPÓŁKA Z O.O.");
    EXPECT_EQ(entity.Nip, "5260250995");
    EXPECT_EQ(entity.StatusVat, 0);
    EXPECT_EQ(entity.Regon, "012100784");
    // A JSON null reads as empty text, the same as a missing member.
    EXPECT_EQ(entity.Pesel, "");
    EXPECT_EQ(entity.Krs, "0000012345");
    EXPECT_EQ(entity.WorkingAddress, "UL. ŚWIĘTOKRZYSKA 12, 00-916 WARSZAWA");
    ASSERT_EQ(entity.Representatives.GetCount(), 1);
    EXPECT_EQ(entity.Representatives.GetItem(0)->LastName, "KOWALSKI");
    EXPECT_EQ(entity.AuthorizedClerks.GetCount(), 0);
    ASSERT_EQ(entity.Partners.GetCount(), 2);
    EXPECT_EQ(entity.Partners.GetItem(0)->CompanyName, "WSPÓLNIK SA");
    EXPECT_EQ(entity.Partners.GetItem(1)->FirstName, "ANNA");
    EXPECT_EQ(entity.RegistrationLegalDate, *TryEncodeDate(2019, 5, 15));
    EXPECT_EQ(entity.RemovalDate, 0);
    ASSERT_EQ(entity.AccountNumbers.GetCount(), 2);
    EXPECT_EQ(entity.AccountNumbers.GetItem(1)->Number, "98765432109876543210987654");
    EXPECT_TRUE(entity.HasVirtualAccounts);
    EXPECT_TRUE(entity.Selected);
}

TEST(VatRegisterEntity, MissingListsEmptyTheHeldOnes)
{
    TVatRegisterEntity entity;
    entity.ReadJson(Parse(FullSubject).get());
    // The second object lacks the lists, so the items of the first read must be gone. Its "true"
    // is a string and not a JSON boolean, which reads as false.
    entity.ReadJson(Parse(R"({"name":"X","hasVirtualAccounts":"true"})").get());
    EXPECT_EQ(entity.Representatives.GetCount(), 0);
    EXPECT_EQ(entity.Partners.GetCount(), 0);
    EXPECT_EQ(entity.AccountNumbers.GetCount(), 0);
    EXPECT_EQ(entity.Nip, "");
    EXPECT_FALSE(entity.HasVirtualAccounts);
    // A null object acts like an object without members, so the name "X" is cleared.
    entity.ReadJson(nullptr);
    EXPECT_EQ(entity.Name, "");
}

TEST(VatRegisterEntity, AccountNumbersThatAreNoStringsReadEmptyAndWriteNull)
{
    TVatRegisterAccountNumbersList numbers;
    // The number 5 keeps its place as an empty item, so the count stays 2, but its value is lost
    // and null is written back.
    numbers.ReadJson(Parse(R"(["12", 5])").get());
    ASSERT_EQ(numbers.GetCount(), 2);
    EXPECT_EQ(numbers.GetItem(0)->Number, "12");
    EXPECT_EQ(numbers.GetItem(1)->Number, "");
    std::vector<std::string> lines;
    numbers.WriteJson(lines);
    EXPECT_EQ(lines, std::vector<std::string>{R"(["12", null])"});
    // Null clears the two held items, and the empty list is written as one line.
    numbers.ReadJson(nullptr);
    lines.clear();
    numbers.WriteJson(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"[]"});
}

// Fixes the exact split into lines, which parsing the joined text would not show.
TEST(VatRegisterEntity, WritesTheLinesOfTheObject)
{
    TVatRegisterEntity entity;
    entity.Name = "A \"B\"";
    entity.Nip = "5260250995";
    entity.StatusVat = 1;
    entity.RegistrationLegalDate = *TryEncodeDate(2020, 1, 2);
    // The list is filled directly, without going through the entity's own reading. Two persons are
    // needed to make the separator line between items appear.
    entity.Partners.ReadJson(Parse(R"([{"firstName":"JAN"},{"lastName":"NOWAK"}])").get());
    std::vector<std::string> lines;
    entity.WriteJson(lines);
    // The unfilled person lists take two lines, "[" and "]", while the empty account list takes
    // the single line "[]". Empty texts and zero dates come out as null, and status 1 as its
    // lower-case text.
    const std::vector<std::string> expected = {
        "{",
        R"("name": "A \"B\"",)",
        R"("nip": "5260250995",)",
        R"("statusVat": "zwolniony",)",
        R"("regon": null,)",
        R"("pesel": null,)",
        R"("krs": null,)",
        R"("residenceAddress": null,)",
        R"("workingAddress": null,)",
        R"("representatives": )",
        "[",
        "]",
        ",",
        R"("authorizedClerks": )",
        "[",
        "]",
        ",",
        R"("partners": )",
        "[",
        "{",
        R"("companyName": null,)",
        R"("firstName": "JAN",)",
        R"("lastName": null,)",
        R"("pesel": null,)",
        R"("nip": null)",
        "}",
        ",",
        "{",
        R"("companyName": null,)",
        R"("firstName": null,)",
        R"("lastName": "NOWAK",)",
        R"("pesel": null,)",
        R"("nip": null)",
        "}",
        "]",
        ",",
        R"("registrationLegalDate": "2020-01-02",)",
        R"("registrationDenialDate": null,)",
        R"("registrationDenialBasis": null,)",
        R"("restorationDate": null,)",
        R"("restorationBasis": null,)",
        R"("removalDate": null,)",
        R"("removalBasis": null,)",
        R"("accountNumbers": )",
        "[]",
        ",",
        R"("hasVirtualAccounts": false)",
        "}",
    };
    EXPECT_EQ(lines, expected);
}

// What the server writes, the client reads back to the same values.
TEST(VatRegisterEntity, WrittenJsonReadsBackTheSameValues)
{
    TVatRegisterEntitiesList written;
    written.ReadJson(Parse(std::string("[") + FullSubject + "," + FullSubject + "]").get(), false);
    // The sample's "Czynny" reads as 0, so this makes the two entities differ and sends status 2
    // through its text and back.
    written.GetItem(1)->StatusVat = 2;
    std::vector<std::string> lines;
    written.WriteJson(lines);
    TVatRegisterEntitiesList read;
    read.ReadJson(Parse(Joined(lines)).get(), false);
    ASSERT_EQ(read.GetCount(), 2);
    std::vector<std::string> again;
    read.WriteJson(again);
    // Comparing the second writing with the first covers all written members at once. The few
    // values checked below guard against a loss that both writings would share.
    EXPECT_EQ(again, lines);
    EXPECT_EQ(read.GetItem(1)->StatusVat, 2);
    EXPECT_EQ(read.GetItem(0)->Name, "FIRMA \"ŁĄKA\" SPÓŁKA Z O.O.");
    EXPECT_EQ(read.GetItem(0)->RegistrationLegalDate, *TryEncodeDate(2019, 5, 15));
}

// Unlike the account numbers, which give "[]" on one line, this list writes its brackets as
// separate lines.
TEST(VatRegisterEntitiesList, EmptyListWritesTwoLines)
{
    TVatRegisterEntitiesList list;
    std::vector<std::string> lines;
    list.WriteJson(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"[", "]"}));
}

TEST(VatRegisterEntitiesList, AppendKeepsOrClearsTheHeldEntities)
{
    TVatRegisterEntitiesList list;
    list.ReadJson(Parse(R"([{"name":"A"},{"name":"B"}])").get(), false);
    // Appending three to the two held entities gives five, with the old ones first, so index 4 is
    // "E".
    list.ReadJson(Parse(R"([{"name":"C"},{"name":"D"},{"name":"E"}])").get(), true);
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetItem(0)->Name, "A");
    EXPECT_EQ(list.GetItem(4)->Name, "E");
    // Without append the five held entities are deleted first, so pointers taken from GetItem
    // before this call must not be used after it.
    list.ReadJson(Parse(R"([{"name":"C"},{"name":"D"},{"name":"E"}])").get(), false);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetItem(0)->Name, "C");
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    // An entity added by hand starts as not registered until a status is set or read.
    EXPECT_EQ(list.AddNew()->StatusVat, 2);
    EXPECT_EQ(list.GetCount(), 1);
}

} // namespace
