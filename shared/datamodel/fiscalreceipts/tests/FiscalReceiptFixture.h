#pragma once

// A fiscal receipt for the tests, with rows of fiscal products appended as the client appends them,
// and a recorder of the document hooks.

#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GxdataspaceTest {

// A row of a fiscal product: its fiscal name is the name in capitals.
struct TFiscalRowValues
{
    std::int64_t priceGrosze;
    double rate = 23.0;
    double quantity = 1.0;
    std::string name = "Chleb";
    std::string fiscalName = "CHLEB";
    bool fiscal = true;
};

inline Datacore::TBasicDataObject& AddFiscalRow(Datacore::TBasicObjectList& rows, const TFiscalRowValues& wanted)
{
    auto* row = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase*>(rows.AddNew());
    EXPECT_NE(row, nullptr);
    Gxdataspace::TProduct& product = *row->GetProduct();
    product.Prop<"name">().SetValue(wanted.name);
    product.Prop<"unit_type">().SetValue("szt.");
    product.Prop<"tax_rate">().SetValue(wanted.rate);
    product.Prop<"fiscal">().SetValue(wanted.fiscal);
    product.Prop<"fiscal_name">().SetValue(wanted.fiscalName);
    product.Prop<"calc_by">().SetValue(Gxdataspace::CalcByGross);
    product.Prop<"gross_price">().SetValue(Grosze(wanted.priceGrosze));
    product.RecalculateDependentPrice();
    row->SetQuantity(wanted.quantity);
    row->SetInserted(true);
    return *row;
}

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
        Gxdataspace::SetPreparedDocumentHook({});
        Gxdataspace::SetDerivedDocumentHook({});
    }
    THookRecorder(const THookRecorder&) = delete;
    THookRecorder& operator=(const THookRecorder&) = delete;

    struct TCall
    {
        std::string hook;
        const Gxdataspace::TBasicDocument* source;
        const Gxdataspace::TBasicDocument* target;
    };
    std::vector<TCall> calls;
};

class FiscalReceiptTestBase : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    Gxdataspace::TFiscalReceiptData& Data() { return *receipt.GetFiscalReceiptData(); }

    Gxdataspace::TFiscalReceipt receipt;
    Gxdataspace::TFiscalReceiptRecordsList* rows = receipt.GetRecords();
};

} // namespace GxdataspaceTest
