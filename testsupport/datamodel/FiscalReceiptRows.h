#pragma once

// Rows of fiscal products appended to a fiscal receipt as the client appends them, for the tests of
// the receipt and of its printing.

#include "shared/datamodel/fiscalreceipts/FiscalReceipt.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// The sender of a print whose receipt names no invoice: asking it fails the test.
inline Datacore::TRequestSender UnlinkedReceiptSender()
{
    return [](const Datacore::TRequest&) {
        ADD_FAILURE() << "the receipt names no invoice to ask the server about";
        return std::vector<std::string>{};
    };
}

} // namespace GxdataspaceTest
