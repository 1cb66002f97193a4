#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"
#include "testsupport/business/GxServerSupport.h"

#include <string>
#include <vector>

namespace {

using Protocol::TExtendedAction;

class FiscalNameCheck : public ServerTest::GxServerFixture
{
protected:
    void SetUp() override
    {
        GxServerFixture::SetUp();
        AddProduct(1, "ŻÓŁW Ó'Brien", true, true);
        AddProduct(2, "Kawa", true, true);
        // Not sold through the fiscal printer.
        AddProduct(3, "Herbata", false, true);
        // A document's copy, outside the dictionary.
        AddProduct(4, "Cukier", true, false);
    }

    // The text as an SQL literal.
    static std::string Quoted(const std::string& text)
    {
        std::string quoted = "'";
        for (const char c : text) {
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        }
        return quoted + "'";
    }

    void AddProduct(long long id, const std::string& fiscalName, bool fiscal, bool inDictionary) const
    {
        Sql("INSERT INTO tb_products (id, name, fiscal, fiscal_name) VALUES (" + std::to_string(id) + ", 'P" +
            std::to_string(id) + "', " + (fiscal ? "1" : "0") + ", " + Quoted(fiscalName) + ")");
        if (inDictionary) {
            Sql("INSERT INTO tb_productsdiritems (object) VALUES (" + std::to_string(id) + ")");
        }
    }

    std::vector<std::string> Check(int productId, const std::string& name) const
    {
        return Extended(TExtendedAction::CheckFiscalName,
                        "&referentialproductid=" + std::to_string(productId) +
                            "&fiscalname=" + Velmocommons::EncodeHttpPost(name));
    }
};

TEST_F(FiscalNameCheck, AnswersWhetherAnotherFiscalDictionaryProductUsesTheName)
{
    struct TCase
    {
        int product;
        const char* name;
        const char* answer;
    };
    const TCase cases[] = {
        // Used by another product, letter case (Polish letters too) ignored.
        {0, "ŻÓŁW Ó'Brien", "YES"},
        {2, "żółw ó'brien", "YES"},
        {9, "Żółw Ó'BRIEN", "YES"},
        // Used only by the product itself.
        {1, "żółw ó'brien", "NO"},
        {2, "KAWA", "NO"},
        {1, "kawa", "YES"},
        // Blanks are not trimmed.
        {0, "Kawa ", "NO"},
        {0, " Kawa", "NO"},
        // Not fiscal, or not in the dictionary.
        {0, "Herbata", "NO"},
        {0, "Cukier", "NO"},
        {0, "ŻÓŁW O'Brien", "NO"},
        {0, "' OR 1=1 --", "NO"},
        {0, "", "NO"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.product) + " " + c.name);
        EXPECT_EQ(Check(c.product, c.name), std::vector<std::string>{c.answer});
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tb_products"), std::vector<std::string>{"4"});
}

TEST_F(FiscalNameCheck, AProductIdBeyond31BitsIsReadUnsigned)
{
    AddProduct(2147483648, "Mleko", true, true);
    EXPECT_EQ(Extended(TExtendedAction::CheckFiscalName, "&referentialproductid=2147483648&fiscalname=mleko"),
              std::vector<std::string>{"NO"});
    EXPECT_EQ(Check(0, "MLEKO"), std::vector<std::string>{"YES"});
}

TEST_F(FiscalNameCheck, MissingFieldsAreAnInvalidRequest)
{
    for (const char* fields : {"&fiscalname=Kawa", "&referentialproductid=0"}) {
        SCOPED_TRACE(fields);
        const std::vector<std::string> reply = Extended(TExtendedAction::CheckFiscalName, fields);
        ASSERT_EQ(reply.size(), 3u);
        EXPECT_EQ(reply[0], "FAIL");
        EXPECT_EQ(reply[1], std::to_string(Protocol::ERROR_INVALID_REQUEST));
    }
}

} // namespace
