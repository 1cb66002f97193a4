// The duplicate search of saved customers, products, price lists and customer assistants, through
// the save that refuses duplicates (mode 1), over HTTP.
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace GxObjectTest;

// Starts with an ampersand and has no trailing one, so it can be appended to a request as it
// stands and extended further, as the customer update does with its column list.
constexpr const char* RefuseDuplicates = "&duplicates=1&duplicationparam=0";
// The one failure code that counts as "duplicate found"; IsDuplicate treats any other failure as a
// broken test.
constexpr int DuplicateRefused = 23;

// Empty strings are set like any other value, so a case can pass "" to drop the nip or the pesel
// and push the search on to the next criterion.
std::unique_ptr<Gxdataspace::TCustomer> Customer(const std::string& name, const std::string& nip,
                                                 const std::string& pesel, const std::string& receiver = {})
{
    auto customer = std::make_unique<Gxdataspace::TCustomer>();
    customer->Prop<"name">().SetValue(name);
    customer->Prop<"nip">().SetValue(nip);
    customer->Prop<"pesel">().SetValue(pesel);
    // Without a receiver the list of actual recipients is left untouched, which is the situation
    // the "Beta bis" case needs.
    if (!receiver.empty()) {
        customer->GetActualRecipients()->FindOrAddReceiver()->GetParty()->Prop<"name">().SetValue(receiver);
    }
    return customer;
}

std::unique_ptr<Gxdataspace::TProduct> Product(const std::string& name, const std::string& fiscalName)
{
    auto product = std::make_unique<Gxdataspace::TProduct>();
    product->Prop<"name">().SetValue(name);
    product->Prop<"fiscal_name">().SetValue(fiscalName);
    return product;
}

// The tests look at the search only through the outcome of a save: SetUp seeds rows with fixed
// ids, and IsDuplicate turns the reply to an insert into a yes or no. A test that needs more rows
// adds them under ids above the seeded ones, such as customer 7 or product 5.
class DuplicateSearch : public GxObjectFixture
{
protected:
    // Several seeded rows exist for one case each: the nip of 1 has dashes, product 3 is left out
    // of the dictionary, product 4 has an apostrophe in its name, and price list 2 has a name of
    // blanks only.
    void SetUp() override
    {
        GxObjectFixture::SetUp();
        // 1-4 are in the dictionary, 5 is a document's copy; 6 is the receiver of 2.
        Sql("INSERT INTO tb_customers (id, name, nip, pesel) VALUES (1, 'Alfa', '526-000-12-46', ''), "
            "(2, 'Beta', '7740001454', ''), (3, 'Gamma', '', '44051401359'), (4, 'Delta Sp. z o.o.', '', ''), "
            "(5, 'Omega', '1132184584', ''), (6, 'Odbiorca Północ', '', '');"
            "INSERT INTO tb_customersdiritems (object) VALUES (1), (2), (3), (4);"
            "INSERT INTO tb_actualrecipients (customer, recipient, type, use) VALUES (2, 6, 1, 1);"
            "INSERT INTO tb_products (id, name, fiscal_name) VALUES (1, 'Śruba M6', ''), (2, 'Kołek', 'KOŁEK FI8'), "
            "(3, 'Klin', ''), (4, 'O''Reilly', '');"
            "INSERT INTO tb_productsdiritems (object) VALUES (1), (2), (4);"
            "INSERT INTO tb_pricelists (id, name) VALUES (1, 'Hurt'), (2, '  ');"
            "INSERT INTO tb_customerassistants (id, full_name) VALUES (1, 'Jan Kowalski');");
    }

    // Whether saving the object with duplicates refused is refused.
    bool IsDuplicate(const Datacore::TBasicDataObject& object)
    {
        // An object that is not refused is really inserted, so rows can pile up from case to case
        // within a test.
        const std::vector<std::string> reply = Insert(object, RefuseDuplicates);
        // Without this check a save that failed for another reason would read as "no duplicate",
        // and the cases expecting false would pass by accident.
        EXPECT_TRUE(reply.empty() || reply[0] != "FAIL" || IsFailure(reply, DuplicateRefused))
            << (reply.size() > 2 ? reply[2] : "");
        return IsFailure(reply, DuplicateRefused);
    }
};

// The first number present decides. "Alfa" without a nip is accepted although the name equals that
// of customer 1, who has one, and "Gamma" with a pesel differing in its last digit is accepted
// despite the equal name.
TEST_F(DuplicateSearch, CustomersMatchByNipThenPeselThenName)
{
    // For an equal nip the receiver counts too: 7740001454 is refused with "ODBIORCA PÓŁNOC",
    // whatever its case, but accepted with another receiver or with none. Customer names are not
    // trimmed, so "Delta Sp. z o.o. " with its final space passes.
    const struct {
        std::unique_ptr<Gxdataspace::TCustomer> customer;
        bool duplicate;
    } cases[] = {
        {Customer("Inna nazwa", "5260001246", ""), true},
        {Customer("Alfa", "", ""), false},
        {Customer("Beta", "7740001454", "", "Odbiorca Południe"), false},
        {Customer("Beta", "7740001454", "", "ODBIORCA PÓŁNOC"), true},
        {Customer("Beta bis", "7740001454", ""), false},
        {Customer("Ktoś", "", "44051401359"), true},
        {Customer("Gamma", "", "44051401358"), false},
        {Customer("delta sp. z o.o.", "", ""), true},
        {Customer("Delta Sp. z o.o. ", "", ""), false},
        {Customer("Omega", "1132184584", ""), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(IsDuplicate(*cases[i].customer), cases[i].duplicate) << "case " << i;
    }
}

// A fiscal name matches only when both sides have one: " kołek fi8" hits "KOŁEK FI8" of product 2,
// while the same product name with an empty fiscal name hits nothing.
TEST_F(DuplicateSearch, ProductsMatchByTrimmedNameOrBothFiscalNames)
{
    const struct {
        std::unique_ptr<Gxdataspace::TProduct> product;
        bool duplicate;
    } cases[] = {
        {Product("  śruba m6 ", ""), true},
        {Product("Kołek drewniany", " kołek fi8"), true},
        {Product("Kołek drewniany", ""), false},
        {Product("Wkręt", ""), false},
        {Product("Klin", ""), false},
        {Product("o'reilly", ""), true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(IsDuplicate(*cases[i].product), cases[i].duplicate) << "case " << i;
    }
    // Shows that an accepted save does store its row, which gives the next count its meaning.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_products WHERE name = 'Wkręt'"), "1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tb_products WHERE name LIKE '%m6%'"), "1") << "a refused save stores nothing";
}

// Both objects carry the id and the matching values of a stored row, so the search would report
// that row if it did not leave out the object's own id.
TEST_F(DuplicateSearch, AnUpdatedObjectNeverFindsItself)
{
    auto product = Product("Śruba M6", "");
    product->SetId(1);
    EXPECT_NE(Update(*product, RefuseDuplicates)[0], "FAIL");
    auto customer = Customer("Alfa", "5260001246", "");
    customer->SetId(1);
    EXPECT_NE(Update(*customer, std::string(RefuseDuplicates) + "&columns=422")[0], "FAIL");
}

// Neither type needs a dictionary entry here: the seed adds rows to the two tables alone, and they
// are still found.
TEST_F(DuplicateSearch, PriceListsAndAssistantsMatchByTrimmedName)
{
    Gxdataspace::TPriceList priceList;
    priceList.Prop<"name">().SetValue(" hurt");
    EXPECT_TRUE(IsDuplicate(priceList));
    priceList.Prop<"name">().SetValue("");
    EXPECT_TRUE(IsDuplicate(priceList)) << "an empty name matches a blank one";
    priceList.Prop<"name">().SetValue("Detal");
    EXPECT_FALSE(IsDuplicate(priceList));
    Gxdataspace::TCustomerAssistant assistant;
    assistant.Prop<"full_name">().SetValue("JAN KOWALSKI");
    EXPECT_TRUE(IsDuplicate(assistant));
    assistant.Prop<"full_name">().SetValue("Anna Nowak");
    EXPECT_FALSE(IsDuplicate(assistant));
}

// Case is folded for Polish letters, but the letters stay distinct: "ŁÓDŹ ŻÓŁĆ" matches "Łódź
// Żółć" and "Lodz Zolc" does not.
TEST_F(DuplicateSearch, PolishLettersMatchWhateverTheirCase)
{
    // The same name goes into price lists and products, so one table of cases can check both
    // searches.
    Sql("INSERT INTO tb_pricelists (id, name) VALUES (3, 'Łódź Żółć');"
        "INSERT INTO tb_customers (id, name, nip, pesel) VALUES (7, 'Łódź Śródmieście', '', '');"
        "INSERT INTO tb_customersdiritems (object) VALUES (7);"
        "INSERT INTO tb_products (id, name, fiscal_name) VALUES (5, 'Łódź Żółć', 'ŚLĄSK');"
        "INSERT INTO tb_productsdiritems (object) VALUES (5);");
    const struct {
        const char* name;
        bool duplicate;
    } cases[] = {
        {"ŁÓDŹ ŻÓŁĆ", true},
        {"łódź żółć", true},
        {" łÓdŹ żÓłĆ ", true},
        {"Lodz Zolc", false},
        {"Łódź Żółw", false},
    };
    for (const auto& c : cases) {
        Gxdataspace::TPriceList priceList;
        priceList.Prop<"name">().SetValue(c.name);
        EXPECT_EQ(IsDuplicate(priceList), c.duplicate) << c.name;
        EXPECT_EQ(IsDuplicate(*Product(c.name, "")), c.duplicate) << c.name;
    }
    EXPECT_TRUE(IsDuplicate(*Product("Inny", "śląsk"))) << "fiscal names too";
    EXPECT_TRUE(IsDuplicate(*Customer("ŁÓDŹ ŚRÓDMIEŚCIE", "", "")));
    EXPECT_FALSE(IsDuplicate(*Customer("Lodz Srodmiescie", "", "")));
}

} // namespace
