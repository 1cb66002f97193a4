/*
 * Builds one filled correction for each test and renders it through a script that overrides the
 * correction layout step to copy the lines it adds. A test changes the correction or the template
 * first, then calls Body() and searches the lines, usually after Joined(). The amounts, party
 * names and numbers set here are repeated in the tests' expectations, so a change to them must be
 * made in both places.
 */
#pragma once

// A correction of the typical VAT invoice for the printout tests: two items, one whose quantity
// falls from 3 to 2 at 23 % and one whose rate falls from 23 to 8 %, with the Polish and English
// document shells; and the invoice script that keeps the lines of the correction's body apart.

#include "client/printouts/invoice/InvoiceScript.h"

#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <gtest/gtest.h>

namespace InvoiceTest {

// The script whose correction body (of the first page) is kept in Body.
class TCorrectionBodyScript : public Docoutput::TInvoiceScript
{
public:
    using TInvoiceScript::TInvoiceScript;

    void GenerateCorrectionLayout(const Gxdataspace::TCrtInvoiceRecordsList& records, bool simplified,
                                  bool exempted, bool margin) override
    {
        // An index rather than an iterator, because the base call appends to the same output and
        // growth may invalidate iterators.
        const std::size_t start = FOutput->size();
        TInvoiceScript::GenerateCorrectionLayout(records, simplified, exempted, margin);
        // Later calls leave the kept lines alone; if the first call added nothing, the next one
        // that adds lines is kept.
        if (Body.empty())
            Body.assign(FOutput->begin() + std::ptrdiff_t(start), FOutput->end());
    }

    std::vector<std::string> Body;
};

class CorrectionPrintFixture : public GxdataspaceTest::CorrectionTestBase
{
protected:
    // Hides the base's static function of the same name, so the base setup has to be called
    // explicitly. A failed assertion returns at once and skips the loads after it.
    static void SetUpTestSuite()
    {
        CorrectionTestBase::SetUpTestSuite();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    CorrectionPrintFixture()
    {
        GxdataspaceTest::LoadTwoCurrencies(connection);
        using GxdataspaceTest::Date;
        correction.Header<"serial_no">().SetValue("FK 1/03/2026");
        correction.Header<"date_of_issue">().SetValue(Date(2026, 3, 20));
        correction.Header<"base_currency">().SetValue(1u);
        correction.Header<"language">().SetValue(0u);
        // The tests set this same number as the corrected one to check that no number correction
        // is printed.
        correction.Corrected<"ci_serial_no">().SetValue("FV 12/03/2026");
        correction.Corrected<"ci_date_of_issue">().SetValue(Date(2026, 3, 14));
        correction.Corrected<"ci_date_of_sale">().SetValue(Date(2026, 3, 13));
        correction.Corrected<"ci_date_of_sale_end">().SetValue(Date(2026, 3, 31));
        SetCorrectedKind(1);
        correction.CrtData<"crt_reason">().SetValue("Błędna ilość & stawka");
        GxdataspaceTest::SetParty(*correction.GetIssuer(), "Przedsiębiorstwo Źdźbło Sp. z o.o.",
                                  "ul. Ślusarska 5\r\n90-001 Łódź", "5261040828");
        // Differs from the corrected purchaser below in name and address but keeps the same tax
        // number.
        GxdataspaceTest::SetParty(*correction.GetRecipient(), "ĄĘŁŚŻ Hurtownia S.A.",
                                  "ul. Żeromskiego 12\r\n25-001 Kielce", "6570011469");
        GxdataspaceTest::SetParty(*correction.GetCorrectedSeller(), "Przedsiębiorstwo Źdźbło Sp. z o.o.",
                                  "ul. Ślusarska 5\r\n90-001 Łódź", "5261040828");
        GxdataspaceTest::SetParty(*correction.GetCorrectedPurchaser(), "Hurtownia Świętokrzyska S.A.",
                                  "ul. Sienkiewicza 1\r\n25-002 Kielce", "6570011469");
        SetMode(1);
        // Rate, net, VAT, gross and quantity, before and then after, with amounts in hundredths:
        // net falls from 30.00 to 20.00, VAT from 6.90 to 4.60. The reference is used again after
        // the second AddItem, so adding an item must not move earlier ones.
        Gxdataspace::TCrtInvoiceRecord& fewer =
            GxdataspaceTest::AddItem(correction, {23, 3000, 690, 3690, 3}, {23, 2000, 460, 2460, 2});
        fewer.Prop<"name">().SetValue("Śrubokręt");
        fewer.Prop<"title">().SetValue("zwrot");
        // Net stays at 42.00 while VAT falls from 9.66 to 3.36. With the first item, the 23 % row
        // becomes -10.00 - 42.00 = -52.00 net and the 8 % row +42.00.
        Gxdataspace::TCrtInvoiceRecord& rate =
            GxdataspaceTest::AddItem(correction, {23, 4200, 966, 5166}, {8, 4200, 336, 4536});
        rate.Prop<"name">().SetValue("Łożysko");
        for (Gxdataspace::TCrtInvoiceRecord* item : {&fewer, &rate}) {
            for (Gxdataspace::TCrtSubrecord* side : {item->GetBefore(), item->GetAfter()}) {
                // Unit prices are derived from the line values, so the quantity must not be zero:
                // 30.00 / 3 and 20.00 / 2 both give 10.00 net, and the second item gives 42.00.
                side->GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency::FromDouble(
                    side->Prop<"net_value">().GetValue().ToDouble() / side->GetQuantity()));
                side->GetProduct()->Prop<"gross_price">().SetValue(Velmocommons::Currency::FromDouble(
                    side->Prop<"gross_value">().GetValue().ToDouble() / side->GetQuantity()));
            }
        }
    }

    // The body of the correction's first page, with an A4 sheet and the default invoice template.
    std::vector<std::string> Body()
    {
        // A new script for each call starts with nothing kept, so a test can change the correction
        // and render again. The document and the template are set before Make runs.
        TCorrectionBodyScript script(A4, Options);
        script.SetDocument(correction);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return script.Body;
    }

    // The last line gets its newline too, so a search can tie a cell to the end of its line.
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource A4;
    Docoutput::TInvoicePrintOptions Options;
    Companysettings::TInvoiceTemplate Layout;
};

} // namespace InvoiceTest
