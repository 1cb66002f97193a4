/*
 * Fills an invoice with fixed parties and dates, runs a generator over it and returns the XML with
 * the messages and breaches. The codes, settings and clock are constants, so no result depends on
 * the day of the run. Generate binds the shared template GenerateBy to one generator and document
 * type; another generator can reuse it with its own types. The remaining helpers format expected
 * amounts, check the XML against the schema and pick elements out of it.
 */
#pragma once

// Invoices of the data model for the generator's tests, built without a server: a seller and a
// buyer with Polish letters, fixed codes of currencies and countries, a fixed clock, and the
// generated document written out and checked against the official FA(3) schema.

#include "shared/statutory/ksef/generator/KsefGenerator.h"

#include "shared/datamodel/parties/Customer.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"
#include "shared/xmlschema/tree/XmlLineList.h"

#include "testsupport/datamodel/TypicalVatInvoice.h"
#include "testsupport/datamodel/VatRowsFixture.h"
#include "testsupport/files/OfficialSchemas.h"

#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace KsefGeneratorTest {

// Answers code lookups from small tables in memory. An unknown id gives an empty code, or no value
// for the currency's words, so a test can use an id such as 9 for a missing entry.
class TFixedCodes : public KsefGenerator::TKsefCodeSource
{
public:
    std::string CurrencyCode(std::uint32_t id) const override { return Find(currencies, id); }
    std::string CountryCode(std::uint32_t id) const override { return Find(countries, id); }
    std::optional<Velmocommons::TCurrencyData> CurrencyWords(std::uint32_t id) const override
    {
        const auto found = words.find(id);
        return found != words.end() ? std::optional(found->second) : std::nullopt;
    }

    // The ids are those the invoices store: base currency 1 is PLN here. Each currency id also
    // needs its entry in the words below. GenerateBy uses its own constant instance, so changing
    // these maps in another object does not affect it.
    std::map<std::uint32_t, std::string> currencies{{1, "PLN"}, {2, "EUR"}, {3, "HUF"}};
    std::map<std::uint32_t, Velmocommons::TCurrencyData> words{
        {1, {"złoty", "złote", "złotych", "zloty", "PLN", "zł"}},
        {2, {"euro", "euro", "euro", "euro", "EUR", "€"}},
        {3, {"forint", "forinty", "forintów", "forint", "HUF", "Ft"}}};
    std::map<std::uint32_t, std::string> countries{{1, "PL"}, {2, "DE"}, {3, "CH"}, {4, "US"}};

private:
    static std::string Find(const std::map<std::uint32_t, std::string>& table, std::uint32_t id)
    {
        const auto found = table.find(id);
        return found != table.end() ? found->second : std::string();
    }
};

inline KsefGenerator::TKsefGeneratorSettings TestSettings()
{
    KsefGenerator::TKsefGeneratorSettings settings;
    settings.ProductName = "kvclient";
    settings.FileVersion = "2.4.0.17";
    return settings;
}

// The clock handed to the generator as a function: each call gives 2026-03-14 10:15:30. Both
// optionals hold a value because the date and time are valid constants.
inline Velmocommons::TDateTime FixedMoment()
{
    return *Velmocommons::TryEncodeDate(2026, 3, 14) + *Velmocommons::TryEncodeTime(10, 15, 30);
}

// A domestic VAT invoice of no rows, issued on 2026-03-14 and sold on 2026-03-13.
inline void FillPlainInvoice(GxdataspaceTest::TTestVatDocument& document)
{
    using GxdataspaceTest::Date;
    auto& invoice = document.invoice;
    invoice.Header<"document_type">().SetValue(1u);
    invoice.Header<"serial_no">().SetValue("FV 12/03/2026");
    invoice.Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
    invoice.Header<"place_of_issue">().SetValue("Łódź");
    invoice.Header<"base_currency">().SetValue(1u);
    invoice.InvoiceData<"calculation_mode">().SetValue(1u);
    // One day before the issue date, so a test can tell which of the two dates was written.
    invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
    Gxdataspace::TCustomer& seller = *invoice.GetSeller();
    seller.Prop<"name">().SetValue("Przedsiębiorstwo Źdźbło Sp. z o.o.");
    // The address is one value of two lines parted by CR LF.
    seller.Prop<"address">().SetValue("ul. Ślusarska 5\r\n90-001 Łódź");
    // The tax numbers are given with separators, the buyer's also with a country prefix, so the
    // generator does not receive bare digits.
    seller.Prop<"nip">().SetValue("526-104-08-28");
    seller.Prop<"country">().SetValue(1u);
    Gxdataspace::TCustomer& buyer = *invoice.GetPurchaser();
    buyer.Prop<"name">().SetValue("Hurtownia Świętokrzyska S.A.");
    buyer.Prop<"address">().SetValue("ul. Żeromskiego 12\r\n25-001 Kielce");
    buyer.Prop<"nip">().SetValue("PL 657-001-14-69");
    buyer.Prop<"nip_type">().SetValue(1u);
    buyer.Prop<"country">().SetValue(1u);
}

// What one run leaves behind. It owns the document tree, so tests can inspect the nodes as well as
// the text after the generator is gone.
template <class TDocument> struct TGeneratedDocument
{
    std::string Xml;
    std::vector<std::string> Messages;
    std::vector<std::string> Breaches;
    std::unique_ptr<TDocument> Document;
};

// The invoice through a generator of the fixed codes and clock: its tree, bytes and messages.
template <class TGenerator, class TDocument, class TInvoice>
TGeneratedDocument<TDocument> GenerateBy(const TInvoice& invoice,
                                         KsefGenerator::TKsefGeneratorSettings settings)
{
    // Built once for each set of template arguments and kept until the program ends, so it
    // outlives every generator made here.
    static const TFixedCodes codes;
    TGenerator generator(codes, std::move(settings), FixedMoment);
    // Only the address is stored, so the invoice must live until Generate returns.
    generator.Invoice = &invoice;
    TGeneratedDocument<TDocument> result;
    generator.Generate(result.Document);
    Xsd::TXmlLineList lines;
    // Generate must have filled the document by now, as the pointer is followed without a check.
    result.Document->RootDocument->WriteXml(lines);
    result.Xml = lines.TakeText();
    result.Messages = generator.Messages;
    result.Breaches = generator.Breaches;
    return result;
}

using TGenerated = TGeneratedDocument<KsefFa_v3_0::TKsefFa>;

inline TGenerated Generate(const Gxdataspace::TBasicInvoice& invoice,
                           KsefGenerator::TKsefGeneratorSettings settings = TestSettings())
{
    return GenerateBy<KsefGenerator::TKSeFGenerator, KsefFa_v3_0::TKsefFa>(invoice, std::move(settings));
}

// An amount in grosze as the documents write it ("-12.05").
inline std::string Amount(std::int64_t grosze)
{
    // Splits the absolute value, and the sign is added from the original number: -1205 gives 12
    // and 5, written "-12.05". Taking the sign from the whole part would lose it for -5, which has
    // to become "-0.05". Cents below 10 get a leading zero.
    const std::int64_t whole = std::llabs(grosze) / 100, cents = std::llabs(grosze) % 100;
    return std::string(grosze < 0 ? "-" : "") + std::to_string(whole) + "." + (cents < 10 ? "0" : "") +
           std::to_string(cents);
}

inline std::vector<std::string> SchemaErrors(const std::string& xml)
{
    return TestSupport::OfficialXsdErrors(xml,
                                          TestSupport::OfficialSchemaFile("fa3/schemat_FA(3)_v1-0E.xsd"));
}

// "name=text" of every element of the XML whose name matches the pattern, in document order.
inline std::vector<std::string> ElementsNamed(const std::string& xml, const std::string& pattern)
{
    std::vector<std::string> found;
    // The pattern is wrapped in group 1, so alternatives such as "P_1|P_2" work, and \1 demands
    // the same name in the closing tag. A capturing group inside the pattern would take number 2
    // and displace the text, so use (?:...) there. Only elements without attributes and child
    // elements match; empty ones give "name=", and entities such as &amp; stay as written.
    const std::regex element("<(" + pattern + ")>([^<]*)</\\1>");
    for (auto match = std::sregex_iterator(xml.begin(), xml.end(), element); match != std::sregex_iterator();
         ++match)
        found.push_back((*match)[1].str() + "=" + (*match)[2].str());
    return found;
}

} // namespace KsefGeneratorTest
