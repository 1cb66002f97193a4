#pragma once

// VAT RR invoices of the data model for the FA_RR(1) generator's tests, built without a server: a
// buyer who issues the invoice for a farmer, both with Polish letters, rows of farm produce with
// their class or quality, a correction of such an invoice made as the client makes it, the fixed
// codes and clock of the FA(3) fixture, and the generated document written out and checked against
// the official FA_RR(1) schema.

#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"
#include "shared/statutory/farr/generated/KsefFaRr_v1_1.h"
#include "shared/statutory/ksef/rrgenerator/KsefRrGenerator.h"

#include "testsupport/datamodel/CorrectionFixture.h"

namespace KsefGeneratorTest {

inline constexpr const char* BuyerNip = "5261040828";
inline constexpr const char* FarmerNip = "6570011469";

// Issued by the buyer (printed_by 0) on 2026-03-14 for produce bought on 2026-03-13, net method,
// paid by transfer; no rows.
inline void FillRrInvoice(Gxdataspace::TRRInvoice& invoice)
{
    using GxdataspaceTest::Date;
    invoice.Header<"serial_no">().SetValue("RR 7/03/2026");
    invoice.Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
    invoice.Header<"place_of_issue">().SetValue("Grójec");
    invoice.Header<"base_currency">().SetValue(1u);
    invoice.Header<"printed_by">().SetValue(0u);
    invoice.InvoiceData<"calculation_mode">().SetValue(1u);
    invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
    GxdataspaceTest::SetParty(*invoice.GetIssuer(), "Przetwórnia Owoców „Sadownik” Sp. z o.o.",
                              "ul. Jabłoniowa 3\r\n05-600 Grójec", BuyerNip);
    GxdataspaceTest::SetParty(*invoice.GetRecipient(), "Gospodarstwo Rolne Józef Żurek",
                              "Łęczeszyce 14\r\n05-652 Pniewy", FarmerNip);
    invoice.GetPaymentTerms()->Prop<"mode">().SetValue(1u);
}

// A row of produce: its quantity at a net unit price in grosze, the refund rate and the class.
inline Gxdataspace::TRegInvoiceRecordBase* AddProduce(Gxdataspace::TRRInvoice& invoice,
                                                      const std::string& name, const std::string& unit,
                                                      double quantity, std::int64_t priceGrosze,
                                                      double rate = 7, const std::string& quality = "klasa I")
{
    GxdataspaceTest::TRowSpec spec{priceGrosze, rate, quantity};
    spec.name = name;
    spec.unit = unit;
    auto* row = GxdataspaceTest::AddRow(*invoice.GetRecords(), spec);
    row->GetProduct()->Prop<"symbol">().SetValue(quality);
    return row;
}

// The invoice's correction "KOR RR 1/03/2026" of 2026-03-20, in effect on its own date, each row's
// quantity after the correction as given (in row order).
inline std::unique_ptr<Gxdataspace::TCrtInvoice> RrCorrectionOf(Gxdataspace::TRRInvoice& invoice,
                                                                const std::vector<double>& quantitiesAfter)
{
    auto correction = std::make_unique<Gxdataspace::TCrtInvoice>();
    invoice.FillCorrectionDocument(*correction, false);
    correction->Header<"document_type">().SetValue(5u);
    correction->Header<"serial_no">().SetValue("KOR RR 1/03/2026");
    correction->Header<"date_of_issue">().SetValue(GxdataspaceTest::Date(2026, 3, 20));
    correction->CrtData<"crt_reason">().SetValue("Zwrot części jabłek");
    correction->CrtData<"crt_mode">().SetValue(2u);
    for (std::size_t i = 0; i < quantitiesAfter.size(); ++i) {
        Gxdataspace::TCrtSubrecord& after = *correction->GetRecords()->GetCrtRecord(static_cast<int>(i))->GetAfter();
        after.GetQuantityObject()->Prop<"value">().SetValue(quantitiesAfter[i]);
        after.Recalculate();
    }
    return correction;
}

using TGeneratedRr = TGeneratedDocument<KsefFaRr_v1_1::TKsefFaRr>;

inline TGeneratedRr GenerateRr(const Gxdataspace::TBasicInvoice& invoice,
                               KsefGenerator::TKsefGeneratorSettings settings = TestSettings())
{
    return GenerateBy<KsefGenerator::TKsefRrGenerator, KsefFaRr_v1_1::TKsefFaRr>(invoice, std::move(settings));
}

inline std::vector<std::string> RrSchemaErrors(const std::string& xml)
{
    return TestSupport::OfficialXsdErrors(
        xml, TestSupport::OfficialSchemaFile("fa-rr/schemat_FA_RR(1)_v1-1E.xsd"));
}

} // namespace KsefGeneratorTest
