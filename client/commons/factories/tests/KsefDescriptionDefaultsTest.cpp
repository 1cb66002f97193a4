// The company's default KSeF descriptions in an invoice: added once, and exchanged when the
// invoice's KSeF type changes.
#include "FactoryFixture.h"

#include "client/commons/factories/KsefDescriptionDefaults.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using Clientcommons::ApplyKsefDescriptionDefaults;

// Fills the company settings with description templates, runs ApplyKsefDescriptionDefaults on one
// regular invoice and compares the keys it then carries. Settings and invoice are members, so each
// test starts with a fresh pair, while repeated calls within a test work on the same invoice and
// show what a second run changes.
class KsefDescriptionDefaultsTest : public CommonsTest::FactoryFixture
{
protected:
    void AddTemplate(const std::string& key, const std::string& value, std::int32_t type, bool isDefault)
    {
        auto& item = *settings->KsefAdditionalDescriptionTemplates().AddItem();
        item.Key = key;
        item.Value = value;
        item.KsefInvoiceType = type;
        item.Default = isDefault;
    }

    // The keys of the descriptions not marked deleted, in list order.
    static std::vector<std::string> Keys(const TBasicInvoice& invoice)
    {
        // An exchanged description can stay in the list marked as deleted, so the item count alone
        // would not tell what the invoice carries.
        std::vector<std::string> keys;
        const TKsefAdditionalDescriptionsList& list = *invoice.GetKsefAdditionalDescriptions();
        for (int i = 0; i < list.GetItemCount(); ++i) {
            if (!list.GetItem(i)->IsDeleted()) {
                keys.push_back(list.GetItem(i)->Prop<"key">().GetValue());
            }
        }
        return keys;
    }

    TRegularInvoice invoice;
};

TEST_F(KsefDescriptionDefaultsTest, RunTwiceAddsNothingTheSecondTime)
{
    // Two of the four templates get through. The first key loses its outer spaces and its inner
    // runs shrink to one, "Uwagi" is not a default, and the value of "Pusta" is blank.
    AddTemplate("  Numer   umowy ", "12/2024", 0, true);
    AddTemplate("Zamówienie", "ZAM-7", 1, true);
    AddTemplate("Uwagi", "nie domyślna", 0, false);
    AddTemplate("Pusta", "   ", 0, true);
    ApplyKsefDescriptionDefaults(invoice, *settings);
    ApplyKsefDescriptionDefaults(invoice, *settings);
    EXPECT_EQ(Keys(invoice), (std::vector<std::string>{"Numer umowy", "Zamówienie"}));
    EXPECT_TRUE(invoice.GetKsefAdditionalDescriptions()->GetItem(0)->IsInserted());
}

TEST_F(KsefDescriptionDefaultsTest, AnAdvanceInvoiceExchangesTheDescriptionsBoundToTheVatType)
{
    AddTemplate("Wszystkie", "a", 0, true);
    AddTemplate("Tylko VAT", "b", 1, true);
    AddTemplate("Tylko zaliczka", "c", 3, true);
    ApplyKsefDescriptionDefaults(invoice, *settings);
    EXPECT_EQ(Keys(invoice), (std::vector<std::string>{"Wszystkie", "Tylko VAT"}));
    // The new scope must push out the type 1 description and bring in the type 3 one, while the
    // type 0 one stays.
    invoice.InvoiceData<"scope">().SetValue(TBasicInvoice::ScopeAdvance);
    ApplyKsefDescriptionDefaults(invoice, *settings);
    EXPECT_EQ(Keys(invoice), (std::vector<std::string>{"Wszystkie", "Tylko zaliczka"}));
}

TEST_F(KsefDescriptionDefaultsTest, AnInvoiceWithoutAKsefTypeGetsNone)
{
    AddTemplate("Wszystkie", "a", 0, true);
    // Document type 8 has no KSeF type, so even a type 0 template is not added.
    invoice.Header<"document_type">().SetValue(8u);
    ApplyKsefDescriptionDefaults(invoice, *settings);
    EXPECT_TRUE(Keys(invoice).empty());
}

} // namespace
