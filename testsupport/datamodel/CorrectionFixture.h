/*
 * Builds correction items from literal amounts and gives each test an invoice to put them in.
 * AddItem appends a row to the correction's records and hands its before and after sides to
 * SetSide, which writes product, quantity and amounts through their properties.
 */
#pragma once

// A correcting invoice for the tests, with items whose two sides are given by rate and stored
// amounts in grosze, and parties filled in one call.

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"

#include "testsupport/datamodel/GroszeReference.h"

#include <gtest/gtest.h>

#include <string>

namespace GxdataspaceTest {

// Amounts in grosze.
struct TSideValues
{
    double rate;
    // Nothing here checks that the three agree; 100.00 net at 23 percent is given as 10000, 2300,
    // 12300.
    std::int64_t net, vat, gross;
    // Defaulted and last, so a braced side can stop after gross.
    double quantity = 1.0;
};

inline void SetSide(Gxdataspace::TCrtSubrecord& side, const TSideValues& wanted)
{
    side.GetProduct()->Prop<"name">().SetValue("Towar");
    side.GetProduct()->Prop<"unit_type">().SetValue("szt.");
    side.GetProduct()->Prop<"tax_rate">().SetValue(wanted.rate);
    side.GetQuantityObject()->Prop<"value">().SetValue(wanted.quantity);
    side.Prop<"net_value">().SetValue(Grosze(wanted.net));
    side.Prop<"tax_amount">().SetValue(Grosze(wanted.vat));
    side.Prop<"gross_value">().SetValue(Grosze(wanted.gross));
}

inline Gxdataspace::TCrtInvoiceRecord& AddItem(Gxdataspace::TCrtInvoice& correction, const TSideValues& before,
                                               const TSideValues& after)
{
    Gxdataspace::TCrtInvoiceRecord& item = *correction.GetRecords()->AddNew();
    item.Prop<"name">().SetValue("Towar");
    SetSide(*item.GetBefore(), before);
    SetSide(*item.GetAfter(), after);
    return item;
}

// Writes all four fields on every call, so a party filled twice keeps only the second call's
// values; country goes back to 1 when left out.
inline void SetParty(Gxdataspace::TCustomer& party, const std::string& name, const std::string& address,
                     const std::string& nip, std::uint32_t country = 1)
{
    party.Prop<"name">().SetValue(name);
    party.Prop<"address">().SetValue(address);
    party.Prop<"nip">().SetValue(nip);
    party.Prop<"country">().SetValue(country);
}

class CorrectionTestBase : public ::testing::Test
{
protected:
    // Runs before the suite's first fixture, and so its correction, is constructed. A derived
    // fixture declaring its own SetUpTestSuite hides this one and must register the model itself.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetMode(unsigned mode) { correction.InvoiceData<"calculation_mode">().SetValue(mode); }
    void SetCorrectedKind(std::uint32_t kind) { correction.Corrected<"ci_type">().SetValue(kind); }
    unsigned Mode() const { return correction.InvoiceData<"calculation_mode">().GetValue(); }

    // GoogleTest constructs a fixture per test, so items and modes don't carry over.
    Gxdataspace::TCrtInvoice correction;
};

} // namespace GxdataspaceTest
