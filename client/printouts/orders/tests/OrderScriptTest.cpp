// The order script's markup against golden files (KV_UPDATE_GOLDEN=1 rewrites them): the four kinds
// of one order, payment forms 7, 0 and 2 with the delayed ownership, an undefined purchaser, the
// second language after a page break, "<" and "&" escaped; the captions by order type; and a PDF of
// the order read back with pdftotext.
#include "client/printouts/orders/OrderScript.h"

#include "client/render/engine/tests/RenderTestSupport.h"
#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datamodel/TypicalVatInvoice.h"
#include "testsupport/files/TestFiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Docoutput::TOrderPrintoutKind;
using GxdataspaceTest::Date;

// One item line for the constructor's loop. netGrosze is the net unit price in hundredths; an
// empty symbol gives a product without one.
struct TItemSpec
{
    const char* name;
    const char* symbol;
    double rate;
    std::int64_t netGrosze;
    double ordered;
};

class OrderScriptTest : public testing::Test
{
protected:
    // GoogleTest runs this once, before it constructs the first fixture, so the data model is
    // registered by the time an order member is built. Languages 0 and 1 are both loaded because
    // the fixture sets language_2 to 1 and one golden case switches it on.
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(1, 20112));
    }

    // GoogleTest builds a new fixture for each TEST_F, so what one test changes in the order does
    // not reach the next. Within a test, successive Make calls share this one order. The values
    // set here are quoted in the assertions and golden files below, so a change to any of them has
    // to be carried over there.
    OrderScriptTest()
    {
        GxdataspaceTest::LoadTwoCurrencies(connection);
        order.Header<"document_type">().SetValue(Gxdataspace::TOrder::Kind);
        order.Header<"serial_no">().SetValue("ZAM/7/2026");
        order.Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
        order.Header<"base_currency">().SetValue(1u);
        order.Header<"language_2">().SetValue(1u);
        // The agreement and the remarks hold "<", ">" and "&" on purpose: unescaped they would mix
        // with the markup's own tags.
        order.Header<"agreement">().SetValue("U<7> & R");
        order.Header<"remarks">().SetValue("Dostawa po 16:00 & <pilne>");
        Gxdataspace::TOrderData& data = *order.GetOrderData();
        data.Prop<"type">().SetValue(1u);
        data.Prop<"calculation_mode">().SetValue(1u);
        data.Prop<"completion_date">().SetValue(Date(2026, 3, 28));
        data.Prop<"production_remarks">().SetValue("Bez lakieru");
        Gxdataspace::TPaymentTerms& terms = *order.GetPaymentTerms();
        terms.Prop<"mode">().SetValue(1u);
        terms.Prop<"timing">().SetValue(1u);
        terms.Prop<"counter">().SetValue(14);
        Gxdataspace::TCustomer& issuer = *order.GetIssuer();
        // The name is dense in Polish letters and has a dash outside ASCII, so a wrong conversion
        // of the encoding shows up in the golden files.
        issuer.Prop<"name">().SetValue("Pracownia Źdźbło – gęślą jaźń Sp. z o.o.");
        issuer.Prop<"address">().SetValue("ul. Ślusarska 5\r\n90-001 Łódź");
        issuer.Prop<"nip">().SetValue("5261040828");
        Gxdataspace::TCustomer& purchaser = *order.GetRecipient();
        purchaser.Prop<"name">().SetValue("Hurtownia Świętokrzyska S.A.");
        purchaser.Prop<"address">().SetValue("ul. Żeromskiego 12\r\n25-001 Kielce");
        purchaser.Prop<"nip">().SetValue("6570011469");
        // The two items differ in symbol, tax rate, price and quantity, so the output covers a
        // product without a symbol as well as one with it, and more than one rate.
        for (const TItemSpec& spec : {TItemSpec{"Wiertarka Łucznik", "", 23, 10000, 6},
                                      TItemSpec{"Żarówka ciepła", "ŻR-1", 8, 5000, 5}}) {
            // The static_cast is not checked at run time: it relies on the order's list creating
            // TOrderItem objects.
            auto* item = static_cast<Gxdataspace::TOrderItem*>(order.GetItems()->AddNew());
            Gxdataspace::TProduct& product = *item->GetProduct();
            product.Prop<"name">().SetValue(spec.name);
            product.Prop<"symbol">().SetValue(spec.symbol);
            product.Prop<"unit_type">().SetValue("szt.");
            product.Prop<"tax_rate">().SetValue(spec.rate);
            product.Prop<"calc_by">().SetValue(1u);
            // Grosze are hundredths, and the factor of 100 turns them into ten-thousandths: 10000
            // grosze become 1000000, which is 100.00.
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(spec.netGrosze * 100));
            // Called after the tax rate, calc_by and the net price are set, so that the
            // recalculation sees all three.
            product.RecalculateDependentPrice();
            item->GetQuantityObject()->Prop<"value">().SetValue(spec.ordered);
        }
    }

    // Prints the order as it stands at the moment of the call. Each call uses a new script with
    // default options, so nothing carries over from the kind printed before; document, kind and
    // template are all set before Make runs.
    std::vector<std::string> Make(TOrderPrintoutKind kind)
    {
        Docoutput::TOrderScript script(A4, Docoutput::TOrderPrintOptions{});
        script.SetDocument(order);
        script.SetKind(kind);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    // Every line gets a line feed, the last one too, so a golden file for a non-empty printout
    // ends with a newline.
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        return text;
    }

    // Members are constructed in this order and destroyed in reverse, so the connection, the sheet
    // size and the layout exist before the order and outlive it.
    DatacoreTest::TRecordingConnection connection;
    Docoutput::TFixedSheetSizeSource A4;
    Companysettings::TOrderTemplate Layout;
    Gxdataspace::TOrder order;
};

// One row of the golden test: the file's base name, the kind to print and the four order fields
// that vary.
struct TGoldenCase
{
    const char* golden;
    TOrderPrintoutKind kind;
    unsigned paymentMode;
    bool delayedOwnership;
    bool undefinedPurchaser;
    bool secondLanguage;
};

TEST_F(OrderScriptTest, EachKindAndPaymentFormMatchesItsGoldenMarkup)
{
    // Each row sets all four fields, including the false ones, because the rows share one order
    // and a value left from the row before would change the markup. The last row, for example,
    // turns undefinedPurchaser off again after the fifth turned it on.
    const TGoldenCase cases[] = {
        {"estimate", TOrderPrintoutKind::Estimate, 1, true, false, false},
        {"offer-cash-delayed", TOrderPrintoutKind::Offer, 0, true, false, false},
        {"order-transfer", TOrderPrintoutKind::Order, 1, false, false, false},
        {"order-paid-cash-delayed", TOrderPrintoutKind::Order, 2, true, false, false},
        {"order-no-payment-lines", TOrderPrintoutKind::Order, 7, true, true, false},
        {"specification-two-languages", TOrderPrintoutKind::Specification, 1, true, false, true},
    };
    for (const TGoldenCase& c : cases) {
        // Adds the case name to any failure inside the loop, which would otherwise not tell which
        // row it came from.
        SCOPED_TRACE(c.golden);
        order.GetPaymentTerms()->Prop<"mode">().SetValue(c.paymentMode);
        order.GetOrderData()->Prop<"delayed_ownership_transfer">().SetValue(c.delayedOwnership);
        order.Header<"undefined_recipient">().SetValue(c.undefinedPurchaser);
        order.Header<"use_language_2">().SetValue(c.secondLanguage);
        TestSupport::ExpectMatchesGoldenFile(Joined(Make(c.kind)), TestSupport::SourceFolder() + "/golden/" +
                                                                       c.golden + ".markup");
    }
}

// Spells out the differences between the kinds that must hold whatever the golden files contain:
// rewriting those files cannot make these checks pass. The order keeps the constructor's payment
// terms, whose counter of 14 appears as "14 dni".
TEST_F(OrderScriptTest, WhatEachKindPrints)
{
    const std::string estimate = Joined(Make(TOrderPrintoutKind::Estimate));
    const std::string offer = Joined(Make(TOrderPrintoutKind::Offer));
    const std::string ordered = Joined(Make(TOrderPrintoutKind::Order));
    const std::string specification = Joined(Make(TOrderPrintoutKind::Specification));
    EXPECT_NE(estimate.find("KOSZTORYS nr ZAM/7/2026"), std::string::npos);
    EXPECT_EQ(estimate.find("Termin płatności"), std::string::npos) << "an estimate prints no payment lines";
    EXPECT_NE(offer.find("Termin płatności: 14 dni"), std::string::npos);
    for (const std::string* text : {&estimate, &offer})
        EXPECT_EQ(text->find("zamawiający (podpis)"), std::string::npos) << "no purchaser signature";
    EXPECT_NE(ordered.find("Potwierdzam złożenie zamówienia i akceptuję jego warunki"), std::string::npos);
    EXPECT_NE(ordered.find("Sygnatura umowy: U&lt;7&gt; &amp; R"), std::string::npos);
    EXPECT_NE(ordered.find("Dostawa po 16:00 &amp; &lt;pilne&gt;"), std::string::npos);
    EXPECT_NE(specification.find("ZLECENIE REALIZACJI ZAMÓWIENIA nr ZAM/7/2026"), std::string::npos);
    EXPECT_EQ(specification.find("WYKONAWCA"), std::string::npos) << "no issuer block";
    // The agreement and the remarks are set on the order, so their absence here shows that this
    // kind leaves them out, not that they were empty.
    EXPECT_EQ(specification.find("Sygnatura umowy"), std::string::npos);
    EXPECT_EQ(specification.find("Termin płatności"), std::string::npos);
    EXPECT_EQ(specification.find("Dostawa po 16:00"), std::string::npos);
    EXPECT_NE(specification.find("Bez lakieru"), std::string::npos) << "the production remarks";
    // A product with a symbol prints as name, " | " and symbol.
    EXPECT_NE(specification.find("Żarówka ciepła | ŻR-1"), std::string::npos);
    EXPECT_NE(specification.find("przyjęto do realizacji (podpis)"), std::string::npos);
    EXPECT_NE(specification.find("sporządził (podpis)"), std::string::npos);
}

TEST_F(OrderScriptTest, TheOrderTypeNamesTheParties)
{
    const struct
    {
        unsigned type;
        const char* issuer;
        const char* purchaser;
        const char* signature;
    } cases[] = {
        {1, "WYKONAWCA", "ZAMAWIAJĄCY", "wykonawca (podpis)"},
        {2, "DOSTAWCA", "ZAMAWIAJĄCY", "dostawca (podpis)"},
        {4, "SPRZEDAWCA", "NABYWCA", "sprzedawca (podpis)"},
    };
    for (const auto& c : cases) {
        order.GetOrderData()->Prop<"type">().SetValue(c.type);
        const std::string text = Joined(Make(TOrderPrintoutKind::Order));
        // The leading ">" and the closing tag tie the caption to a whole run of text up to the
        // paragraph's end, so the same word inside a longer sentence does not count. The type in
        // the message identifies the failing row, and EXPECT lets the remaining rows run.
        EXPECT_NE(text.find(std::string(">") + c.issuer + "</p>"), std::string::npos) << c.type;
        EXPECT_NE(text.find(std::string(">") + c.purchaser + "</p>"), std::string::npos) << c.type;
        EXPECT_NE(text.find(c.signature), std::string::npos) << c.type;
    }
}

TEST_F(OrderScriptTest, ThePdfShowsTheTitleAndThePurchasersDeclaration)
{
    QByteArray markup;
    // The renderer gets the lines joined with CR LF here, not with the line feeds that Joined adds
    // for the golden files.
    for (const std::string& line : Make(TOrderPrintoutKind::Order))
        markup += QByteArray::fromStdString(line) + "\r\n";
    const std::unique_ptr<Renderengine::RenderDocument> printout = RenderTest::load(markup);
    // The folder and the PDF in it are removed when the test leaves this scope, also after a
    // failed ASSERT.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("order.pdf"));
    QString error;
    ASSERT_TRUE(printout->writePdf(pdf, &error)) << error.toStdString();
    QProcess process;
    // The "-" makes pdftotext write to standard output, which is read back below.
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Also false when pdftotext cannot be started, so the test fails, and is not skipped, on a
    // machine without the tool.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // pdftotext breaks lines where the page does. Folding each run of white space into one space
    // lets a phrase match even when it was wrapped.
    const QString text =
        QString::fromUtf8(process.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    EXPECT_TRUE(text.contains(QStringLiteral("ZAMÓWIENIE nr ZAM/7/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Potwierdzam złożenie zamówienia i akceptuję jego warunki")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Hurtownia Świętokrzyska S.A."))) << text.toStdString();
}

} // namespace
