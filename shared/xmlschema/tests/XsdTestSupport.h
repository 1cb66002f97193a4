#pragma once

// Shared by the framework's tests: the filled test order, and validation with libxml2 against the
// test schema beside these files.

#include "testsupport/files/TestFiles.h"
#include "testsupport/xmlschema/XsdTestBinding.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <string>

namespace XsdTest {

inline std::filesystem::path TestFile(const std::string& name)
{
    return std::filesystem::path(TestSupport::SourceFolder()) / name;
}

// Empty when the text is valid; else libxml2's messages.
inline std::string SchemaErrors(const std::string& text)
{
    std::string errors;
    const auto collect = [](void* sink, xmlErrorPtr error) {
        if (error != nullptr && error->message != nullptr)
            *static_cast<std::string*>(sink) += error->message;
    };
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(TestFile("XsdTestOrder.xsd").c_str());
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    if (schema == nullptr)
        return "the test schema does not parse";
    xmlDocPtr doc =
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (doc == nullptr) {
        xmlSchemaFree(schema);
        return "the document does not parse";
    }
    xmlSchemaValidCtxtPtr validator = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(validator, collect, &errors);
    const int result = xmlSchemaValidateDoc(validator, doc);
    xmlSchemaFreeValidCtxt(validator);
    xmlFreeDoc(doc);
    xmlSchemaFree(schema);
    return result == 0 ? std::string() : errors + " (result " + std::to_string(result) + ")";
}

// A schema with the test factory and an empty root, for nodes and values made by hand: a node made
// with &Schema as structure and no parent gets its value from the factory.
class TBareSchema : public TXsdStructure
{
public:
    TBareSchema() { Initialize(); }
    std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
    {
        auto factory = std::make_unique<TXsdValueFactory>();
        factory->AddFactory(std::make_unique<TTestValueFactory>());
        return factory;
    }
    std::unique_ptr<TXsdDocument> CreateDocument() override
    {
        return std::make_unique<TXsdDocument>("Root", this);
    }
};

// Two lines, a buyer who is a person, two payments, two notes; the optional Approved left out.
inline void FillOrder(TOrder& order)
{
    order.Header.Kind.Value->SetText("invoice");
    order.Header.Currency.Value->SetText("PLN");
    order.Header.Number.Value->SetText("FV/12/2026");
    order.Header.IssueDate.Value->SetText("2026-03-22");
    order.Header.Created.Value->SetText("2026-03-22T10:20:30");
    order.Header.SellerNip.Value->SetText("5260250274");

    order.Buyer.Person.Chosen = true;
    order.Buyer.Person.FirstName.Value->SetText("Zofia");
    order.Buyer.Person.LastName.Value->SetText("Łęcka & \"Syn\" <sp.j.>");
    order.Buyer.Person.Phone.Omitted = true;

    TLine& first = *order.Lines.Item(0);
    first.Number.Value->SetValue(1);
    first.Name.Value->SetText("Stół dębowy");
    first.Quantity.Value->SetText("2");
    first.Price.Value->SetText("1234.5");
    first.Vat.Value->SetText("23");
    first.Discount.Omitted = true;
    TLine& second = *order.Lines.Item(1);
    second.Number.Value->SetValue(2);
    second.Name.Value->SetText("Krzesło");
    second.Quantity.Value->SetText("0.125");
    second.Price.Value->SetText("99.99");
    second.Vat.Value->SetText("zw");
    second.Discount.Value->SetText("5");

    TPayment& advance = order.Payments.AddItem();
    advance.Amount.Value->SetText("100");
    advance.Paid.Value->SetText("true");
    TPayment& rest = order.Payments.AddItem();
    rest.Amount.Value->SetValue(2469.0 + 0.495);
    rest.Paid.Value->SetValue(false);

    order.Notes.AddValue("Handcrafted\nWooden");
    order.Notes.AddValue("Deliver to <gate> 2");
    order.Year.Value->SetText("2026");
    order.Approved.Omitted = true;
}

} // namespace XsdTest
