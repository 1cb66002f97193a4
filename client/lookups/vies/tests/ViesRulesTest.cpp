// The VIES check's rules: the state list, the prefix split of a tax number, the request, the
// server's report read into a fresh record and what a valid check gives a customer.
#include "client/lookups/vies/ViesRules.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/text/StrConv.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;
using TFields = std::vector<std::pair<std::string, std::string>>;

// A split needs a known state code and something after it. Outer blanks are trimmed but inner ones
// stay, so "XI 999" gives the number " 999".
TEST(ViesRules, ATaxNumberSplitsIntoItsStateAndNumber)
{
    struct TCase
    {
        const char* text;
        std::optional<TViesNumber> split;
        int frameValue;
    };
    // Each row holds the text, the expected split and the state's position in the list. Greece is
    // known as EL, so GR is refused like a number without a prefix. The position is compared only
    // when there is a split, so the 0 in the other rows is a filler.
    const TCase cases[] = {
        {"EL123456789", TViesNumber{"EL", "123456789"}, 9},
        {"  DE123456789 ", TViesNumber{"DE", "123456789"}, 6},
        // Known in any case, but the state list knows only the upper-case code.
        {"pl1234567890", TViesNumber{"pl", "1234567890"}, 0},
        {"XI 999", TViesNumber{"XI", " 999"}, 28},
        {"PL", std::nullopt, 0},
        {"GR123456789", std::nullopt, 0},
        {"1234567890", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TViesNumber> split = SplitViesNumber(c.text);
        EXPECT_EQ(split, c.split);
        if (split.has_value()) {
            EXPECT_EQ(ViesCodeToValue(split->countrycode), c.frameValue);
        }
    }
    // Positions run from 1 to 28. The values just outside, 0 and 29, give an empty code instead of
    // failing.
    EXPECT_EQ(ViesValueToCode(1), "AT");
    EXPECT_EQ(ViesValueToCode(28), "XI");
    EXPECT_EQ(ViesValueToCode(0), "");
    EXPECT_EQ(ViesValueToCode(29), "");
}

// The requester's state and number are filled in both halves of the test, so the approxmode flag
// alone decides whether they are sent. The comparison covers the order of the fields too.
TEST(ViesRules, TheRequestersFieldsGoOnlyWithTheApproximateCheck)
{
    TViesRequestInput input{"DE", "123456789", false, "PL", "5260250995"};
    EXPECT_EQ(ViesCheckRequest(input).Fields(),
              (TFields{{"action", "51"}, {"exaction", "65"}, {"viesfld_countrycode", "DE"},
                       {"viesfld_vatnumber", "123456789"}, {"viesfld_approxmode", "0"}}));
    input.approxmode = true;
    EXPECT_EQ(ViesCheckRequest(input).Fields(),
              (TFields{{"action", "51"}, {"exaction", "65"}, {"viesfld_countrycode", "DE"},
                       {"viesfld_vatnumber", "123456789"}, {"viesfld_approxmode", "1"},
                       {"viesfld_requestercountrycode", "PL"}, {"viesfld_requestervatnumber", "5260250995"}}));
}

// Each of the first four rows fills one field more than the row before, so the error names the
// first field still missing. The fifth row leaves the requester empty and passes because the
// approximate check is off.
TEST(ViesRules, TheInputIsCheckedInTheWindowsOrder)
{
    struct TCase
    {
        TViesRequestInput input;
        std::optional<TViesInputError> error;
    };
    const TCase cases[] = {
        {{"", "", true, "", ""}, TViesInputError::NoCountryCode},
        {{"DE", "", true, "", ""}, TViesInputError::NoVatNumber},
        {{"DE", "1", true, "", ""}, TViesInputError::NoRequesterCountryCode},
        {{"DE", "1", true, "PL", ""}, TViesInputError::NoRequesterVatNumber},
        {{"DE", "1", false, "", ""}, std::nullopt},
        {{"DE", "1", true, "PL", "2"}, std::nullopt},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CheckViesInput(c.input), c.error);
    }
    // Letter case does not matter here, and a text shorter than a code is no match.
    EXPECT_TRUE(StartsWithStateCode("de123"));
    EXPECT_FALSE(StartsWithStateCode("123"));
    EXPECT_FALSE(StartsWithStateCode("D"));
}

// Wraps the given elements in the server's report. They are inserted unescaped, so a caller writes
// entities itself.
std::string Report(const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<viesreport>\r\n" + children + "</viesreport>\r\n";
}

// The elements a plain check's report is built from in these tests. It has no name, address or raw
// answer, so a test can add them or show what their absence gives.
const std::string Required = "<approxmode>0</approxmode><countrycode>DE</countrycode><vatnumber>123456789</vatnumber>"
                             "<requestdate>2024-01-31 00:00:00</requestdate><valid>1</valid>";

// The line break in the address is written as character references because an XML parser turns a
// literal CR LF into a single LF. The service's raw answer travels as Base64 and is decoded on
// reading, and an unknown element is ignored.
TEST(ViesRules, TheReportIsReadIntoAFreshRecord)
{
    const TViesReport report = ReadViesReport(
        Report(Required + "<name>MÜLLER &amp; SÖHNE</name><address>HAUPTSTR. 1&#13;&#10;BERLIN</address>"
                          "<unparsedresponse>" + Velmocommons::StrConv_Base64Encode("<soap/>") +
               "</unparsedresponse><other>x</other>"));
    EXPECT_FALSE(report.approxmode);
    EXPECT_TRUE(report.valid);
    EXPECT_EQ(report.countrycode, "DE");
    EXPECT_EQ(report.requestdate, *Velmocommons::TryEncodeDate(2024, 1, 31));
    // With approxmode off, TraderName and TraderAddress return the plain name and address.
    EXPECT_EQ(report.TraderName(), "MÜLLER & SÖHNE");
    EXPECT_EQ(report.TraderAddress(), "HAUPTSTR. 1\r\nBERLIN");
    EXPECT_EQ(report.unparsedresponse, "<soap/>");
    // A second check without a name leaves no name of the first.
    EXPECT_EQ(ReadViesReport(Report(Required)).name, "");
}

// Refused are an empty text, broken XML, another root element and reports that lack a needed
// element, such as approxmode. All of them raise the same exception, so a caller has one failure
// to handle.
TEST(ViesRules, AnIncompleteReportIsRefused)
{
    const std::string cases[] = {
        "",
        "<viesreport>",
        "<?xml version=\"1.0\"?><other/>",
        Report("<countrycode>DE</countrycode><vatnumber>1</vatnumber><requestdate>2024-01-31</requestdate><valid>1</valid>"),
        Report("<approxmode>0</approxmode><countrycode>DE</countrycode><requestdate>2024-01-31</requestdate><valid>1</valid>"),
        Report("<approxmode>1</approxmode><countrycode>DE</countrycode><vatnumber>1</vatnumber>"
               "<requestdate>2024-01-31</requestdate><valid>1</valid>"),
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        EXPECT_THROW(ReadViesReport(content), Datacore::EInvalidResponse);
    }
    // A number that is not valid is still a proper answer: valid 0 is read without an exception.
    // The date may also come without a time.
    EXPECT_NO_THROW(ReadViesReport(Report("<approxmode>0</approxmode><countrycode>DE</countrycode>"
                                          "<requestervatnumber>5</requestervatnumber><requestdate>2024-01-31"
                                          "</requestdate><valid>0</valid>")));
}

// Dashes, blanks and an empty text all count as unknown and leave the customer's value. The state
// decides the number's type: PL in either case gives 1, DE gives 2.
TEST(ViesRules, AnUnknownNameOrAddressKeepsTheCustomers)
{
    // Has to come before the first TCustomer is built below.
    Gxdataspace::RegisterDataModel();
    struct TCase
    {
        bool approxmode;
        std::string name;
        std::string address;
        std::string countrycode;
        std::string expectedName;
        std::string expectedAddress;
        unsigned nipType;
    };
    const TCase cases[] = {
        {false, "FIRMA GMBH", "STR. 1\nBERLIN", "DE", "FIRMA GMBH", "STR. 1\nBERLIN", 2},
        {false, "---", "  ", "DE", "Stara nazwa", "Stary adres", 2},
        {true, "", "---", "pl", "Stara nazwa", "Stary adres", 1},
        {true, "ŁĄKA", "UL. 1", "PL", "ŁĄKA", "UL. 1", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TViesReport report;
        // The check's mode decides which pair of fields holds the trader. The name field of the
        // other mode gets OTHER CHECK, so reading the wrong one shows up as a wrong customer name.
        report.approxmode = c.approxmode;
        (c.approxmode ? report.tradername : report.name) = c.name;
        (c.approxmode ? report.traderaddress : report.address) = c.address;
        (c.approxmode ? report.name : report.tradername) = "OTHER CHECK";
        report.countrycode = c.countrycode;
        report.vatnumber = "123456789";
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue("Stara nazwa");
        customer.Prop<"address">().SetValue("Stary adres");
        FillCustomerFromVies(report, customer);
        EXPECT_EQ(customer.Prop<"name">().GetValue(), c.expectedName);
        EXPECT_EQ(customer.Prop<"address">().GetValue(), c.expectedAddress);
        // The tax number is the state code joined to the number with its case kept, so the third
        // row gives pl123456789.
        EXPECT_EQ(customer.Prop<"nip">().GetValue(), c.countrycode + "123456789");
        EXPECT_EQ(customer.Prop<"nip_type">().GetValue(), c.nipType);
    }
}

} // namespace
