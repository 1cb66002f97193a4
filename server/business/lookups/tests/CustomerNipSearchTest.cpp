#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"
#include "testsupport/business/GxServerSupport.h"

#include <string>
#include <vector>

namespace {

using Protocol::TExtendedAction;

class CustomerNipSearch : public ServerTest::GxServerFixture
{
protected:
    void SetUp() override
    {
        GxServerFixture::SetUp();
        AddCustomer(1, "526-025-09-95", true);
        AddCustomer(2, "PL7740001454", true);
        // Not in the dictionary: a document's copy of a customer.
        AddCustomer(3, "9512345678", false);
        // Two dictionary customers with one number.
        AddCustomer(4, "1234563218", true);
        AddCustomer(5, "123-456-32-18", true);
        AddCustomer(6, "  8567346215\t", true);
    }

    void AddCustomer(int id, const std::string& nip, bool inDictionary) const
    {
        Sql("INSERT INTO tb_customers (id, name, nip) VALUES (" + std::to_string(id) + ", 'Firma " +
            std::to_string(id) + "', '" + nip + "')");
        if (inDictionary) {
            Sql("INSERT INTO tb_customersdiritems (object) VALUES (" + std::to_string(id) + ")");
        }
    }

    std::vector<std::string> Find(const std::string& nip) const
    {
        return Extended(TExtendedAction::FindCustomersByNip, "&nip=" + Velmocommons::EncodeHttpPost(nip));
    }
};

TEST_F(CustomerNipSearch, AnswersWhetherADictionaryCustomerHasTheNumber)
{
    struct TCase
    {
        const char* nip;
        const char* answer;
    };
    const TCase cases[] = {
        {"5260250995", "YES"},
        {"526 025 09 95", "YES"},
        {" \t526-025-09-95  ", "YES"},
        // A country prefix takes part in the comparison.
        {"PL 774-000-14-54", "YES"},
        {"PL7740001454", "YES"},
        {"7740001454", "NO"},
        {"pl7740001454", "NO"},
        {"PL5260250995", "NO"},
        // Only a copy outside the dictionary has it.
        {"9512345678", "NO"},
        // Several customers have it.
        {"1234563218", "YES"},
        {"8567346215", "YES"},
        {"0000000000", "NO"},
        {"526'025'09'95", "YES"},
        {"') OR 1=1 --", "NO"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.nip);
        EXPECT_EQ(Find(c.nip), std::vector<std::string>{c.answer});
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_customers"), std::vector<std::string>{"6"});
}

TEST_F(CustomerNipSearch, AnEmptyNumberMatchesOnlyACustomerWithoutOne)
{
    EXPECT_EQ(Find(""), std::vector<std::string>{"NO"});
    AddCustomer(7, " - ", true);
    EXPECT_EQ(Find(""), std::vector<std::string>{"YES"});
}

TEST_F(CustomerNipSearch, AMissingNumberIsAnInvalidRequest)
{
    const std::vector<std::string> reply = Extended(TExtendedAction::FindCustomersByNip);
    ASSERT_EQ(reply.size(), 3u);
    EXPECT_EQ(reply[0], "FAIL");
    EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_INVALID_REQUEST));
}

} // namespace
