#pragma once

// The typical VAT invoice (testsupport) with the Polish and English document shells loaded, and
// the invoice script over it with the default invoice template on an A4 sheet.

#include "client/printouts/invoice/InvoiceScript.h"

#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"

#include <gtest/gtest.h>

namespace InvoiceTest {

using GxdataspaceTest::Date;

class InvoiceFixture : public GxdataspaceTest::VatRowsTestBase
{
protected:
    static void SetUpTestSuite()
    {
        VatRowsTestBase::SetUpTestSuite();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    InvoiceFixture()
    {
        GxdataspaceTest::LoadTwoCurrencies(connection);
        GxdataspaceTest::FillTypicalVatInvoice(document);
    }

    // The script over the invoice with an A4 sheet and the default invoice template.
    std::vector<std::string> Make(int printMode = 0, int copyCount = 1)
    {
        Docoutput::TInvoiceScript script(A4, Options);
        script.SetDocument(document.invoice);
        script.SetPrintMode(printMode);
        script.SetCopyCount(copyCount);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    DatacoreTest::TRecordingConnection connection;
    Docoutput::TInvoicePrintOptions Options;
    Docoutput::TFixedSheetSizeSource A4;
    Companysettings::TInvoiceTemplate Layout;
};

} // namespace InvoiceTest
