// The fiscal receipt of an invoice by table: the refusals before the validation in their order, the
// checks after it in theirs (errors before questions), and the internal kind refused for an invoice
// tied to a receipt.
#include "client/sales/rules/ReceiptFromInvoiceChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Clientsales;

using Clientcommons::TCheckAnswer;
using Clientcommons::TDocumentCheck;

// A refusal shows its warning ("!"), a question asks its prompt ("?").
std::string Keys(const std::vector<TDocumentCheck>& checks)
{
    std::string keys;
    for (const TDocumentCheck& check : checks) {
        const bool refusal = check.answer == TCheckAnswer::Refuse;
        // A space goes in only between keys, so one text comparison pins which checks came back,
        // their order and how each is answered. An empty list gives "".
        keys += std::string(keys.empty() ? "" : " ") + (refusal ? check.warningKey : check.promptKey) +
                (refusal ? "!" : "?");
    }
    return keys;
}

// The first row has both a receipt and kind 8, and the receipt is the one reported. The last row
// passes here although its currency and products are refused after the validation.
TEST(ReceiptFromInvoiceChecks, AReceiptOrTheInternalKindIsRefusedBeforeTheValidation)
{
    const std::pair<TReceiptFromInvoiceFacts, const char*> cases[] = {
        {{.hasReceipt = true, .kind = 8}, "ErrorAlreadyHasFiscalReceipt"},
        {{.kind = 8}, "ErrorInternalInFiscalRelated"},
        {{.kind = 1}, ""},
        {{.kind = 2, .baseCurrency = 3, .onlyFiscalProducts = false}, ""},
    };
    for (const auto& [facts, key] : cases) {
        const std::optional<TDocumentCheck> refusal = ReceiptRefusalBeforeValidation(facts);
        EXPECT_EQ(refusal ? std::string(refusal->warningKey) : std::string(), key) << key;
        // Without a refusal the left side is already true, so the empty optional is never
        // dereferenced.
        EXPECT_TRUE(!refusal || refusal->answer == TCheckAnswer::Refuse) << key;
    }
}

// Fields a row leaves out keep the struct's defaults. One failing check does not hide the next:
// the fifth row gets both errors and then both questions. Calculation modes 1 and 3 raise the same
// prompt, and an invoice not yet stored adds the save question last.
TEST(ReceiptFromInvoiceChecks, AfterTheValidationTheCurrencyAndProductsRefuseAndTheRestAsks)
{
    const std::pair<TReceiptFromInvoiceFacts, const char*> cases[] = {
        {{.kind = 1, .stored = true}, ""},
        {{.kind = 1, .stored = false}, "BeforeFiscalReceiptSavePrompt?"},
        {{.kind = 1, .calculationMode = 1, .stored = true}, "CalculationModesDifferPrompt?"},
        {{.kind = 1, .calculationMode = 3, .stored = false}, "CalculationModesDifferPrompt? BeforeFiscalReceiptSavePrompt?"},
        {{.kind = 1, .baseCurrency = 2, .onlyFiscalProducts = false, .calculationMode = 1},
         "ErrorFiscalReceiptNotInPLN! ErrorNonFiscalProducts! CalculationModesDifferPrompt? "
         "BeforeFiscalReceiptSavePrompt?"},
        {{.kind = 6, .onlyFiscalProducts = false, .stored = true}, "ErrorNonFiscalProducts!"},
    };
    for (const auto& [facts, keys] : cases)
        EXPECT_EQ(Keys(ReceiptChecksAfterValidation(facts)), keys) << keys;
}

// Both conditions are needed: the tie to a receipt with kind 1 passes, and so does kind 8 without
// the tie.
TEST(ReceiptFromInvoiceChecks, OnlyAnInvoiceTiedToAReceiptRefusesTheInternalKind)
{
    EXPECT_TRUE(RefusesInternalKind(true, 8));
    EXPECT_FALSE(RefusesInternalKind(true, 1));
    EXPECT_FALSE(RefusesInternalKind(false, 8));
}

} // namespace
