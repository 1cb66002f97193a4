// The VAT payer register search's rules: the digits sent, the request, the answer read into the
// report and the entity the lists and reports show.
#include "client/lookups/reports/VatRegisterReportContent.h"
#include "client/lookups/vatregister/VatRegisterRules.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;
using TFields = std::vector<std::pair<std::string, std::string>>;

// Checks the filter and the tidiness test together, as a value is tidy exactly when filtering
// leaves it unchanged.
TEST(VatRegisterRules, OnlyDigitsAreSent)
{
    struct TCase
    {
        const char* text;
        const char* digits;
        bool tidy;
    };
    const TCase cases[] = {
        {"PL 123-456-78-90", "1234567890", false},
        {"123-456-32-18", "1234563218", false},
        {"1234567890", "1234567890", true},
        {"PL", "", false},
        {" 1", "1", false},
        {"", "", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VatRegisterDigits(c.text), c.digits);
        EXPECT_EQ(IsTidyVatRegisterValue(c.text), c.tidy);
    }
}

// The type is REGON, yet the NIP goes too, and the empty bank account is sent as an empty field
// instead of being left out. The comparison also fixes the order of the fields.
TEST(VatRegisterRules, AllThreeValuesGoWhateverTheType)
{
    const TVatRegisterRequestInput input{vstRegon, "526-025-09-95", "012345678", "", *Velmocommons::TryEncodeDate(2024, 2, 1)};
    EXPECT_EQ(VatRegisterRequest(input).Fields(),
              (TFields{{"action", "51"}, {"exaction", "67"}, {"vatregfld_searchvaluetype", "2"},
                       {"vatregfld_nip", "5260250995"}, {"vatregfld_regon", "012345678"},
                       {"vatregfld_bankaccount", ""}, {"vatregfld_reportingdate", "2024-02-01"}}));
}

// The working address is a single space, not an empty string, so ListedAddress has to trim before
// it decides.
const std::string Entity = R"({"name":"FIRMA","nip":"5260250995","statusVat":"Czynny","regon":"1",)"
                           R"("residenceAddress":"SIEDZIBA","workingAddress":" "})";

// Reads a full answer, then a nearly empty one into the same report, to show that nothing of the
// first remains.
TEST(VatRegisterRules, TheAnswerReplacesTheReport)
{
    Vatentities::TVatRegisterReport report;
    ReadVatRegisterContent(R"({"searchValue":1,"nip":"5260250995","regon":null,"bankAccount":null,)"
                           R"("reportingDate":"2024-01-31","requestDateTime":"2024-01-31 10:15",)"
                           R"("requestId":"aBc","entities":[)" + Entity + "," + Entity + "]}",
                           report);
    EXPECT_EQ(report.SearchValueType, 1);
    EXPECT_EQ(report.Nip, "5260250995");
    EXPECT_EQ(report.ReportingDate, *Velmocommons::TryEncodeDate(2024, 1, 31));
    // The time is a fraction of a day: 10:15 is 615 minutes, and 615 / 1440 is about 0.427.
    EXPECT_DOUBLE_EQ(report.RequestDateTime, *Velmocommons::TryEncodeDate(2024, 1, 31) + (10 * 60 + 15) / 1440.0);
    EXPECT_EQ(report.RequestId, "aBc");
    ASSERT_EQ(report.Entities.GetCount(), 2);
    EXPECT_EQ(ListedAddress(*report.Entities.GetItem(0)), "SIEDZIBA");
    // Reading marks no entity, so a caller has to select one before showing a report.
    EXPECT_EQ(SelectedEntity(report), nullptr);
    SelectEntity(report, 1);
    EXPECT_EQ(SelectedEntity(report), report.Entities.GetItem(1));
    // An index beyond the two entities also removes the mark set just before.
    SelectEntity(report, 5);
    EXPECT_EQ(SelectedEntity(report), nullptr);

    // Members missing from the answer become empty values instead of keeping the old ones.
    ReadVatRegisterContent(R"({"entities":[]})", report);
    EXPECT_EQ(report.Entities.GetCount(), 0);
    EXPECT_EQ(report.RequestId, "");
    // Covers text that does not parse, an array in place of the object, a missing \"entities\" and
    // one that is an object instead of an array.
    for (const char* bad : {"", "[]", "{\"nip\":\"1\"}", "{\"entities\":{}}", "no json"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadVatRegisterContent(bad, report), Datacore::EInvalidResponse);
    }
}

} // namespace
