// A light VAT invoice (a list row: ids without header levels) asked for what its header holds
// refuses with ELightDocument instead of following a link that is not there.

#include "shared/datamodel/documents/LightDocument.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;

// One operation to try on a light invoice. The call's result is dropped, since only the refusal
// matters.
struct TOperation
{
    // Also used as the suffix of the generated test's name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(TRegularInvoice& light)> call;
};

const TOperation HeaderOperations[] = {
    {"SetExempted", [](TRegularInvoice& light) { light.SetExempted(); }},
    {"ClearExempted", [](TRegularInvoice& light) { light.ClearExempted(); }},
    {"SetSimplified", [](TRegularInvoice& light) { light.SetSimplified(); }},
    {"ClearSimplified", [](TRegularInvoice& light) { light.ClearSimplified(); }},
    {"GetIssuer", [](TRegularInvoice& light) { light.GetIssuer(); }},
    {"GetRecipient", [](TRegularInvoice& light) { light.GetRecipient(); }},
    {"GetThirdParties", [](TRegularInvoice& light) { light.GetThirdParties(); }},
    {"GetMissingDataFlags", [](TRegularInvoice& light) { light.GetMissingDataFlags(); }},
    {"IsRecalculatedBetweenCurrencies",
     [](TRegularInvoice& light) { light.IsRecalculatedBetweenCurrencies(); }},
    {"HasHomeCurrencyAmounts", [](TRegularInvoice& light) { light.HasHomeCurrencyAmounts(); }},
    {"GetPaymentDueDate", [](TRegularInvoice& light) { light.GetPaymentDueDate(); }},
    {"HasDocumentVatRate", [](TRegularInvoice& light) { light.HasDocumentVatRate(); }},
    {"UpdateProceduresFromRecords", [](TRegularInvoice& light) { light.UpdateProceduresFromRecords(); }},
    {"FillFromDocument",
     [](TRegularInvoice& light) {
         // A full source, so the refusal can come only from the light target.
         const TRegularInvoice source;
         light.FillFromDocument(source);
     }},
    {"FillDerivedDocument",
     [](TRegularInvoice& light) {
         // Here the light invoice is the side read from; the note that would receive the values is
         // a full document.
         TGoodsDispatchedNote note;
         light.FillDerivedDocument(note);
     }},
    {"MakeDuplicate",
     [](TRegularInvoice& light) {
         const TRegularInvoice source;
         light.MakeDuplicate(source);
     }},
};

class LightInvoiceTest : public ::testing::TestWithParam<TOperation>
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }
};

TEST_P(LightInvoiceTest, AnOperationOnTheHeaderRefuses)
{
    // The third constructor argument makes the invoice light; it has no owner and no link column.
    TRegularInvoice light(nullptr, 0, true);
    try {
        GetParam().call(light);
        // Reached only if the call returns. ADD_FAILURE does not leave the test, so the state
        // checks below still run. An exception of another type is not caught here and fails the
        // test through the framework.
        ADD_FAILURE() << GetParam().name << " answered without a header";
    } catch (const ELightDocument& error) {
        // The message must carry the type id of the document that refused, so a refusal raised by
        // some other light object does not pass.
        EXPECT_NE(std::string(error.what()).find("light document (type 28)"), std::string::npos)
            << error.what();
    }
    // Refused before changing anything: still light.
    EXPECT_EQ(light.GetSubObjectCount(), 0);
    EXPECT_EQ(light.GetBasicDocumentData(), nullptr);
}

// Makes one test for each table row, named after the operation instead of its index.
INSTANTIATE_TEST_SUITE_P(Operations, LightInvoiceTest, ::testing::ValuesIn(HeaderOperations),
                         [](const ::testing::TestParamInfo<TOperation>& test) { return test.param.name; });

} // namespace
