// The REGON search's rules: the one identifier, the reply element the look-ups share, the company
// document and what it gives a customer.
#include "client/lookups/regon/LookupActionReply.h"
#include "client/lookups/regon/RegonRules.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/text/StrConv.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;

// Wraps the children in a declaration and the given root. Nothing is escaped or checked, so a case
// can pass broken content on purpose.
std::string Reply(const std::string& root, const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + children + "</" + root + ">";
}

TEST(RegonRules, ExactlyOneIdentifierIsSearched)
{
    struct TCase
    {
        TRegonIdentifiers input;
        TRegonInputCheck check;
    };
    // The doubtful numbers miss by their check digit. For 526025099 the weighted sum is 225, and
    // 225 mod 11 is 5, so a final 5 passes and 6 does not. For 01210078 the sum is 114, and 114
    // mod 11 is 4, so 012100785 fails. The NIP also passes with dashes or a state prefix, but a
    // prefix alone does not save "DE anything". A KRS number has ten digits, so 12345 is too short
    // without its leading zeros.
    const TCase cases[] = {
        {{"", "", ""}, TRegonInputCheck::NoIdentifier},
        {{"5260250995", "012100784", ""}, TRegonInputCheck::MultipleIdentifiers},
        {{"5260250995", "", ""}, TRegonInputCheck::Valid},
        {{"526-025-09-95", "", ""}, TRegonInputCheck::Valid},
        {{"DE123456789", "", ""}, TRegonInputCheck::Valid},
        {{"DE anything", "", ""}, TRegonInputCheck::DoubtfulNip},
        {{"5260250996", "", ""}, TRegonInputCheck::DoubtfulNip},
        {{"", "012100784", ""}, TRegonInputCheck::Valid},
        {{"", "012100785", ""}, TRegonInputCheck::DoubtfulRegon},
        {{"", "", "0000012345"}, TRegonInputCheck::Valid},
        {{"", "", "12345"}, TRegonInputCheck::DoubtfulKrs},
    };
    for (const TCase& c : cases) {
        // Names the identifiers in a failure message, since all the rows share one assertion.
        SCOPED_TRACE(c.input.nip + "|" + c.input.regon + "|" + c.input.krs);
        EXPECT_EQ(CheckRegonInput(c.input), c.check);
    }
}

TEST(RegonRules, RequestsCarryTheirFieldsInOrder)
{
    const Datacore::TRequest search = RegonSearchRequest({"", "012100784", ""});
    // Compared as an ordered list of pairs, so a swapped field or a dropped empty one fails the
    // test.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"action", "51"}, {"exaction", "63"}, {"nip", ""}, {"regon", "012100784"}, {"krs", ""}};
    EXPECT_EQ(search.Fields(), expected);
    const Datacore::TRequest check = CustomersByNipRequest("5260250995");
    EXPECT_EQ(check.Fields(), (std::vector<std::pair<std::string, std::string>>{
                                  {"action", "51"}, {"exaction", "64"}, {"nip", "5260250995"}}));
}

TEST(LookupActionReply, ReadsOnlyAWholeReplyOfItsRoot)
{
    // The content travels as Base64. As plain XML text its \r\n would be read back as \n, because
    // a parser normalises line ends.
    const std::string content = Velmocommons::StrConv_Base64Encode("<a>\r\nŁ</a>");
    struct TCase
    {
        std::string text;
        std::string_view root;
        bool read;
    };
    // An empty message or content is accepted, but a missing message element is not. The other
    // refusals are a root other than the one asked for, a code that is not a number and a text cut
    // off in the middle.
    const TCase cases[] = {
        {Reply("regonactionreply", "<code>0</code><message>Łąka</message><content>" + content + "</content>"),
         RegonReplyRoot, true},
        {Reply("regonactionreply", "<code>0</code><message></message><content/>"), RegonReplyRoot, true},
        {Reply("viesactionreply", "<code>0</code><message/><content/>"), RegonReplyRoot, false},
        {Reply("nbpactionreply", "<code>0</code><content/>"), NbpReplyRoot, false},
        {Reply("nbpactionreply", "<code>x</code><message/><content/>"), NbpReplyRoot, false},
        {"<regonactionreply><code>0", RegonReplyRoot, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        TLookupActionReply reply;
        EXPECT_EQ(ParseLookupActionReply(c.text, c.root, reply), c.read);
    }
    const TLookupActionReply reply = ReadLookupActionReply(cases[0].text, RegonReplyRoot);
    EXPECT_EQ(reply.Code, 0);
    EXPECT_EQ(reply.Message, "Łąka");
    EXPECT_EQ(reply.Content, "<a>\r\nŁ</a>");
    // The same wrong root that makes ParseLookupActionReply return false makes
    // ReadLookupActionReply throw.
    EXPECT_THROW(ReadLookupActionReply(cases[2].text, RegonReplyRoot), Datacore::EInvalidResponse);
}

TEST(RegonRules, TheCompanyDocumentFillsWhatItHas)
{
    // The document below has no krs element, so "kept" must survive the reading.
    TCompanyInfo info{.nip = "", .regon = "", .krs = "kept", .name = "", .address = ""};
    // The line break in the address is written as character references, which keep the \r that a
    // parser would drop from a literal line end. The extra element is there to be ignored.
    ReadCompanyInfo("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<companyinfo>\r\n<name>ZAKŁAD &amp; SYN</name>\r\n"
                    "<address>ul. Świętokrzyska 12&#13;&#10;00-916 Warszawa</address>\r\n<nip>5260250995</nip>\r\n"
                    "<regon>012100784</regon><extra>x</extra>\r\n</companyinfo>\r\n",
                    info);
    EXPECT_EQ(info.name, "ZAKŁAD & SYN");
    EXPECT_EQ(info.address, "ul. Świętokrzyska 12\r\n00-916 Warszawa");
    EXPECT_EQ(info.nip, "5260250995");
    EXPECT_EQ(info.regon, "012100784");
    EXPECT_EQ(info.krs, "kept");
    // Three ways to fail: no text at all, a root that is not closed, and a well-formed document
    // with the wrong root.
    for (const char* bad : {"", "<companyinfo>", "<company><name>x</name></company>"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadCompanyInfo(bad, info), Datacore::EInvalidResponse);
    }
}

TEST(RegonRules, AFoundCompanyFillsTheCustomersNameAddressAndNip)
{
    Gxdataspace::RegisterDataModel();
    Gxdataspace::TCustomer customer;
    // Both values are set beforehand so the result can be told from a default: the REGON must stay
    // 999, the kind must change from 2 to 1.
    customer.Prop<"regon">().SetValue("999");
    customer.Prop<"nip_type">().SetValue(2);
    // The values follow the field order of TCompanyInfo: NIP, REGON, KRS, name, address. All are
    // strings, so a reordered struct would still compile here.
    FillCustomerFromCompany({"5260250995", "012100784", "0000012345", "ZAKŁAD", "ul. A 1\r\n00-916 Warszawa"}, customer);
    EXPECT_EQ(customer.Prop<"name">().GetValue(), "ZAKŁAD");
    EXPECT_EQ(customer.Prop<"address">().GetValue(), "ul. A 1\r\n00-916 Warszawa");
    EXPECT_EQ(customer.Prop<"nip">().GetValue(), "5260250995");
    EXPECT_EQ(customer.Prop<"nip_type">().GetValue(), 1u);
    EXPECT_EQ(customer.Prop<"regon">().GetValue(), "999") << "REGON is not copied";
}

} // namespace
