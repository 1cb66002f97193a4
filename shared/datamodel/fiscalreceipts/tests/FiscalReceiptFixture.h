/*
 * Sets up what receipt tests share: a registered data model, a fixed current day, and one receipt
 * with direct access to its data and rows. The recorder, used separately, installs two hooks that
 * append to one list, so the list shows the order across both kinds of call.
 */
#pragma once

// A fiscal receipt for the tests, with rows of fiscal products, and a recorder of the document
// hooks.

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "testsupport/datamodel/FiscalReceiptRows.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GxdataspaceTest {

// Records the prepared- and derived-document hooks while it lives.
class THookRecorder
{
public:
    THookRecorder()
    {
        Gxdataspace::SetPreparedDocumentHook(
            [this](const Gxdataspace::TBasicDocument& source, Gxdataspace::TBasicDocument& target) {
                calls.push_back({"prepared", &source, &target});
            });
        Gxdataspace::SetDerivedDocumentHook(
            [this](const Gxdataspace::TBasicDocument& source, Gxdataspace::TBasicDocument& target) {
                calls.push_back({"derived", &source, &target});
            });
    }
    ~THookRecorder()
    {
        // Both hooks are emptied rather than put back to what they were, so recorders must not
        // overlap: the first one destroyed would silence the other.
        Gxdataspace::SetPreparedDocumentHook({});
        Gxdataspace::SetDerivedDocumentHook({});
    }
    // The installed lambdas hold this object's address, so a copy would record nothing, yet its
    // destruction would clear the hooks.
    THookRecorder(const THookRecorder&) = delete;
    THookRecorder& operator=(const THookRecorder&) = delete;

    struct TCall
    {
        std::string hook;
        // Borrowed addresses, for checking which documents took part; they must not be followed
        // once those documents are gone.
        const Gxdataspace::TBasicDocument* source;
        const Gxdataspace::TBasicDocument* target;
    };
    std::vector<TCall> calls;
};

class FiscalReceiptTestBase : public ::testing::Test
{
protected:
    // GoogleTest calls this once for each derived suite, so registration must bear being repeated
    // in one program.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    Gxdataspace::TFiscalReceiptData& Data() { return *receipt.GetFiscalReceiptData(); }

    // Declared before the receipt, so the day is already fixed while the receipt is constructed.
    TestSupport::TFixedToday fixedToday{2024, 2, 29};
    Gxdataspace::TFiscalReceipt receipt;
    // Borrowed from the receipt, and initialised from it, so it has to stay declared after it.
    Gxdataspace::TFiscalReceiptRecordsList* rows = receipt.GetRecords();
};

} // namespace GxdataspaceTest
