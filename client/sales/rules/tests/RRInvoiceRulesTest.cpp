// The VAT RR invoice window's rules as tables: the party groups by who prints the invoice, the
// counterparty's numbers asked about in order, the advanced dialog's write-back and a changed
// calculation method.
#include "client/sales/rules/RRInvoiceRules.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;
using TCheck = Clientcommons::TDocumentCheck;
namespace Check = RRNumberCheck;

// The farmer is kept among the suppliers, so his pick opens there.
TEST(RRInvoiceRules, WhoPrintsTheInvoiceSwapsTheGroupsTheFramesRoleAndItsPick)
{
    EXPECT_EQ(RRPartyGroupsOf(0), (TRRPartyGroups{"Purchaser", "Supplier", 2, 2}));
    EXPECT_EQ(RRPartyGroupsOf(1), (TRRPartyGroups{"Supplier", "Purchaser", 0, 1}));
}

TEST(RRInvoiceRules, TheCounterpartysNumbersAreCheckedByWhoPrints)
{
    const std::string validNip = "1234563218";
    const std::string invalidNip = "1234563219";
    const std::string validPesel = "44051401359";
    const std::string invalidPesel = "44051401358";
    struct TCase
    {
        std::uint32_t printedBy;
        std::string supplierNip, supplierPesel, purchaserNip;
        std::vector<TCheck> failing;
    } const cases[] = {
        // An empty supplier PESEL passes.
        {0, validNip, "", invalidNip, {}},
        {0, validNip, validPesel, "", {}},
        // An invalid NIP comes before the PESEL, so a No stops before the PESEL is asked.
        {0, invalidNip, invalidPesel, "", {Check::InvalidSupplierNip, Check::InvalidSupplierPesel}},
        {0, "", invalidPesel, "", {Check::InvalidSupplierPesel}},
        // Printed by the supplier: the purchaser's NIP alone, no PESEL.
        {1, invalidNip, invalidPesel, validNip, {}},
        {1, "", "", invalidNip, {Check::InvalidPurchaserNip}},
        {1, "", "", "", {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FailingRRNumberChecks(c.printedBy, c.supplierNip, c.supplierPesel, c.purchaserNip),
                  c.failing)
            << c.printedBy << " " << c.supplierNip << " " << c.supplierPesel << " " << c.purchaserNip;
}

TEST(RRInvoiceRules, TheInvoicesSellerIsTheSupplierWhoeverPrints)
{
    Gxdataspace::RegisterDataModel();
    for (const std::uint32_t printedBy : {0u, 1u}) {
        Gxdataspace::TRRInvoice invoice;
        invoice.Header<"printed_by">().SetValue(printedBy);
        invoice.GetSeller()->Prop<"pesel">().SetValue("44051401358");
        invoice.GetPurchaser()->Prop<"nip">().SetValue("1234563219");
        const std::vector<TCheck> expected = printedBy == 0
                                                 ? std::vector<TCheck>{Check::InvalidSupplierPesel}
                                                 : std::vector<TCheck>{Check::InvalidPurchaserNip};
        EXPECT_EQ(FailingRRNumberChecksOf(invoice), expected) << printedBy;
    }
}

TEST(RRInvoiceRules, TheAdvancedDialogWritesTheDuplicateDateOfADuplicateOnly)
{
    Gxdataspace::RegisterDataModel();
    for (const bool duplicate : {false, true}) {
        Gxdataspace::TRRInvoice invoice;
        invoice.Header<"duplicate">().SetValue(duplicate);
        invoice.Header<"duplicate_date">().SetValue(45000.0);
        ApplyRRAdvanced(invoice, {1, 1, 46000.0});
        EXPECT_EQ(invoice.Header<"printed_by">().GetValue(), 1u);
        EXPECT_EQ(invoice.InvoiceData<"calculation_mode">().GetValue(), 1u);
        EXPECT_EQ(invoice.Header<"duplicate_date">().GetValue(), duplicate ? 46000.0 : 45000.0) << duplicate;
    }
}

} // namespace
