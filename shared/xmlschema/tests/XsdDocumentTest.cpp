// A whole document of the test binding: written byte for byte as the golden file
// XsdDocumentTest.order.xml beside this file (KV_UPDATE_GOLDEN=1 rewrites it after an intended change),
// valid against the test schema, read back to the same tree, also when the input writes other
// prefixes; and what loading does with broken or incomplete input.
#include "XsdTestSupport.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

using namespace XsdTest;

namespace {

// Binary mode keeps the \r\n line ends, so the comparison is byte for byte. A file that cannot be
// opened gives an empty string, which then fails against the document.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The tests use this text to compare whole trees: two trees count as the same when they write the
// same text.
std::string Written(TOrderSchema& schema)
{
    TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

// Builds and fills a new schema on each call, so a test may change the text or load it elsewhere
// without sharing any nodes.
std::string FilledOrderText()
{
    TOrderSchema schema;
    schema.Initialize();
    FillOrder(schema.Document());
    return Written(schema);
}

// The same document with the order's elements under the prefix "fa" and the common namespace under
// "c" instead of the default namespace and "etd".
std::string PrefixedCopy(const std::string& text)
{
    // Renames the declaration only; the prefix on the tags follows in the next step.
    std::string copy = std::regex_replace(text, std::regex("xmlns:etd="), "xmlns:c=");
    copy = std::regex_replace(copy, std::regex("etd:"), "c:");
    // Puts fa: on opening and closing tags without a prefix: </Line> becomes </fa:Line>. It has to
    // follow the step from etd: to c:, as the lookahead skips only c: and <etd:NIP> would become
    // <fa:etd:NIP>. The XML declaration is not matched, because a question mark follows its
    // bracket. Attributes stay bare, since a default namespace does not apply to them.
    copy = std::regex_replace(copy, std::regex("<(/?)(?!c:)([A-Za-z])"), "<$1fa:$2");
    return std::regex_replace(copy, std::regex("xmlns=\""), "xmlns:fa=\"");
}

// An input of the order with one part taken out.
std::string Without(const std::string& text, const std::string& part)
{
    // Finds the first occurrence only; later ones stay in the text.
    const std::size_t at = text.find(part);
    // An ASSERT cannot stand in a function that returns a value, so a missing part is recorded as
    // a failure and the text goes back unchanged. Erasing at npos would throw.
    EXPECT_NE(at, std::string::npos) << part;
    std::string result = text;
    return at == std::string::npos ? result : result.erase(at, part.size());
}

} // namespace

TEST(XsdDocument, WritesTheGoldenDocument)
{
    const std::string document = FilledOrderText();
    const std::filesystem::path golden = TestFile("XsdDocumentTest.order.xml");
    const char* update = std::getenv("KV_UPDATE_GOLDEN");
    // Only the value "1" rewrites the file. The temporary stream closes at the end of its
    // statement, so the comparison below already reads the new contents.
    if (update != nullptr && std::string(update) == "1")
        std::ofstream(golden, std::ios::binary) << document;
    EXPECT_EQ(document, ReadFile(golden)) << "KV_UPDATE_GOLDEN=1 rewrites " << golden;
}

TEST(XsdDocument, WrittenDocumentIsValidAgainstTheSchema)
{
    // SchemaErrors gives "" for a valid document, so a failure here shows the validator's
    // messages.
    EXPECT_EQ(SchemaErrors(FilledOrderText()), "");
}

TEST(XsdDocument, ReadsItsOwnDocumentBackWhole)
{
    const std::string document = FilledOrderText();
    TOrderSchema schema;
    TOrder& order = static_cast<TOrder&>(schema.Initialize());
    ASSERT_TRUE(order.LoadFromXml(document));

    EXPECT_EQ(order.Header.Number.Value->GetText(), "FV/12/2026");
    EXPECT_EQ(order.Header.Currency.Value->GetText(), "PLN");
    // The text holds only the chosen branch, so reading has to set the flag from the element it
    // finds.
    EXPECT_TRUE(order.Buyer.Person.Chosen);
    EXPECT_FALSE(order.Buyer.Company.Chosen);
    // An optional element that the text lacks comes back as Omitted.
    EXPECT_TRUE(order.Buyer.Person.Phone.Omitted);
    // The quotes, ampersand and angle brackets must survive escaping on the way out and reading on
    // the way in.
    EXPECT_EQ(order.Buyer.Person.LastName.Value->GetText(), "Łęcka & \"Syn\" <sp.j.>");
    ASSERT_EQ(order.Lines.LastIndex(), 1);
    EXPECT_EQ(order.Lines.Item(0)->Name.Value->GetText(), "Stół dębowy");
    EXPECT_EQ(order.Lines.Item(1)->Discount.Value->GetText(), "5");
    EXPECT_TRUE(order.Lines.Item(0)->Discount.Omitted);
    ASSERT_EQ(order.Payments.ChildCount(), 2);
    // FillOrder sets this amount as the number 2469.495; the document carries it with two
    // decimals.
    EXPECT_EQ(order.Payments.Item(1).Amount.Value->GetText(), "2469.50");
    ASSERT_EQ(order.Notes.Count(), 2);
    EXPECT_EQ(order.Notes.ValueAt(0)->GetText(), "Handcrafted\nWooden");
    EXPECT_TRUE(order.Approved.Omitted);
    // Covers the nodes not checked one by one above.
    EXPECT_EQ(Written(schema), document);
}

TEST(XsdDocument, PrefixedDocumentReadsAsTheUnprefixedOne)
{
    const std::string document = FilledOrderText();
    const std::string prefixed = PrefixedCopy(document);
    // These two make sure that PrefixedCopy really changed the text; otherwise the test would only
    // load the ordinary document again.
    ASSERT_NE(prefixed.find("<fa:Line nr=\"1\">"), std::string::npos) << prefixed;
    ASSERT_NE(prefixed.find("<c:NIP>"), std::string::npos) << prefixed;
    EXPECT_EQ(SchemaErrors(prefixed), "");

    TOrderSchema schema;
    TOrder& order = static_cast<TOrder&>(schema.Initialize());
    ASSERT_TRUE(order.LoadFromXml(prefixed));
    // The root takes over the prefix it was read with, yet the text written below has the
    // binding's own prefixes again.
    EXPECT_EQ(order.Prefix, "fa");
    EXPECT_EQ(order.Lines.LastIndex(), 1);
    EXPECT_TRUE(order.Buyer.Person.Chosen);
    EXPECT_EQ(Written(schema), document);
}

TEST(XsdDocument, ElementsOfAnotherNamespaceAreNotTaken)
{
    // The seller's NIP in the order's namespace instead of the common one is not the NIP element.
    const std::string document = std::regex_replace(
        FilledOrderText(), std::regex("<etd:NIP>5260250274</etd:NIP>"), "<NIP>5260250274</NIP>");
    TOrderSchema schema;
    std::vector<std::string> missing;
    // Setting raise to false lets the load go on, so the list gathers every missing element
    // instead of stopping at the first.
    schema.OnMissingElement = [&](TXsdElement& element, bool& raise) {
        missing.push_back(element.Path());
        raise = false;
    };
    ASSERT_TRUE(schema.Initialize().LoadFromXml(document));
    EXPECT_EQ(missing, std::vector<std::string>{"Order::Header::etd:NIP"});
}

TEST(XsdDocument, TextThatIsNotWellFormedGivesFalseAndLeavesTheTree)
{
    TOrderSchema schema;
    TOrder& order = static_cast<TOrder&>(schema.Initialize());
    // Filled beforehand so that a load which cleared or partly replaced the tree would show in the
    // final comparison.
    FillOrder(order);
    const std::string before = Written(schema);
    // Documents that declare entities are refused before anything outside the text could be read.
    for (const char* text :
         {"", "<Order><Header></Order>", "<Order>", "not xml", "<a/><b/>",
          "<!DOCTYPE Order [<!ENTITY a \"x\">]><Order>&a;</Order>",
          "<!DOCTYPE Order [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Order>&e;</Order>"}) {
        SCOPED_TRACE(text);
        // Malformed text is reported by the result, not by an exception. The same tree takes all
        // the texts in turn, and one comparison after the loop covers them together.
        EXPECT_FALSE(order.LoadFromXml(text));
    }
    EXPECT_EQ(Written(schema), before);
}

TEST(XsdDocument, MissingRequiredElementsRaiseOrReachTheEvent)
{
    // Takes out one element inside Header and one directly under the root, each with its line end,
    // so that both depths are checked.
    const std::string document =
        Without(Without(FilledOrderText(), "<Number>FV/12/2026</Number>\r\n"), "<Year>2026</Year>\r\n");
    {
        TOrderSchema schema;
        // With no handler assigned, the first missing required element ends the load with an
        // exception.
        EXPECT_THROW(schema.Initialize().LoadFromXml(document), ENoXsdElement);
    }
    {
        TOrderSchema schema;
        std::vector<std::string> missing;
        schema.OnMissingElement = [&](TXsdElement& element, bool& raise) {
            missing.push_back(element.Path());
            raise = false;
        };
        EXPECT_TRUE(schema.Initialize().LoadFromXml(document));
        // The paths come in document order, the nested element before the later one under the
        // root.
        EXPECT_EQ(missing, (std::vector<std::string>{"Order::Header::Number", "Order::Year"}));
        // Reported, not omitted: the node keeps its state.
        EXPECT_FALSE(schema.Document().Year.Omitted);
        // The parts after the missing Number were still read.
        EXPECT_EQ(schema.Document().Lines.LastIndex(), 1);
    }
    {
        TOrderSchema schema;
        bool asked = false;
        schema.OnMissingElement = [&](TXsdElement&, bool&) { asked = true; };
        schema.Initialize();
        // Turns the check off altogether: neither the exception nor the event occurs, and the load
        // succeeds.
        schema.IgnoreValidation = true;
        EXPECT_TRUE(schema.Document().LoadFromXml(document));
        EXPECT_FALSE(asked);
    }
}

TEST(XsdDocument, MissingRequiredAttributeRaisesOrReachesTheEvent)
{
    const std::string document = Without(FilledOrderText(), " kind=\"invoice\"");
    {
        TOrderSchema schema;
        // Written out instead of EXPECT_THROW so that the message can be checked too. ADD_FAILURE
        // catches a load that ends without throwing.
        try {
            schema.Initialize().LoadFromXml(document);
            ADD_FAILURE() << "no exception";
        } catch (const ENoXsdAttribute& error) {
            EXPECT_STREQ(error.what(), "No required attribute");
        }
    }
    {
        TOrderSchema schema;
        std::vector<std::string> missing;
        schema.OnMissingAttribute = [&](TXsdAttribute& attribute, bool& raise) {
            // Only the bare attribute name is collected here, not a path as for elements.
            missing.push_back(attribute.Name);
            raise = false;
        };
        EXPECT_TRUE(schema.Initialize().LoadFromXml(document));
        EXPECT_EQ(missing, std::vector<std::string>{"kind"});
    }
    // The optional currency may be absent; its value stays as it was.
    TOrderSchema schema;
    TOrder& order = static_cast<TOrder&>(schema.Initialize());
    EXPECT_TRUE(order.LoadFromXml(Without(FilledOrderText(), " currency=\"PLN\"")));
    // Unlike an absent optional element such as Phone, an absent optional attribute is not marked
    // as Omitted.
    EXPECT_FALSE(order.Header.Currency.Omitted);
    EXPECT_EQ(order.Header.Currency.Value->GetText(), "");
}

TEST(XsdDocument, InvalidValuesRaiseOrReachTheEvent)
{
    // Changes the second line, the one with "zw"; 7 is not among the values the type allows, so it
    // counts as out of range and not as a wrong format.
    const std::string document =
        std::regex_replace(FilledOrderText(), std::regex("<Vat>zw</Vat>"), "<Vat>7</Vat>");
    {
        TOrderSchema schema;
        EXPECT_THROW(schema.Initialize().LoadFromXml(document), EXsdValueOutOfRange);
    }
    TOrderSchema schema;
    std::vector<std::string> texts;
    schema.OnInvalidValue = [&](TXsdValue& value, const std::string& text, bool& raise) {
        // The path names the element Line without an index, so it does not tell which line was
        // refused.
        texts.push_back(value.Owner->Path() + "=" + text);
        raise = false;
    };
    EXPECT_TRUE(schema.Initialize().LoadFromXml(document));
    EXPECT_EQ(texts, std::vector<std::string>{"Order::Line::Vat=7"});
    // When the handler declines the exception, the refused text is stored after all.
    EXPECT_EQ(schema.Document().Lines.Item(1)->Vat.Value->GetText(), "7");
}

TEST(XsdDocument, RefusingBeforeSetHandlerKeepsTheValues)
{
    TOrderSchema schema;
    TOrder& order = static_cast<TOrder&>(schema.Initialize());
    // Set before the handler is assigned, as the handler would refuse this text as well.
    order.Header.Number.Value->SetText("AB/1/2020");
    schema.OnBeforeSetText = [&](TXsdValue& value, const std::string&, bool& allow) {
        // Compares addresses, so just this one value is refused and the others are loaded.
        allow = &value != order.Header.Number.Value.get();
    };
    ASSERT_TRUE(order.LoadFromXml(FilledOrderText()));
    EXPECT_EQ(order.Header.Number.Value->GetText(), "AB/1/2020");
    EXPECT_EQ(order.Header.SellerNip.Value->GetText(), "5260250274");
    // A refusal by the handler gives false and throws nothing; the load above likewise ran to its
    // end.
    EXPECT_FALSE(order.Header.Number.Value->SetText("CD/2/2021"));
    // The typed way in asks its own event, which nobody assigned.
    EXPECT_TRUE(order.Header.Number.Value->SetValue("CD/2/2021"));
    EXPECT_EQ(order.Header.Number.Value->GetText(), "CD/2/2021");
}

TEST(XsdDocument, LoadsFromLinesStreamsAndFiles)
{
    TOrderSchema source;
    source.Initialize();
    FillOrder(source.Document());
    TXmlLineList lines;
    source.RootDocument->WriteXml(lines);

    TOrderSchema fromLines;
    ASSERT_TRUE(fromLines.Initialize().LoadFromStrings(lines));
    EXPECT_EQ(Written(fromLines), lines.Text());

    std::istringstream stream(lines.Text());
    // The load must start from the beginning wherever the stream stands; from position 10 the text
    // would begin inside the XML declaration.
    stream.seekg(10);
    TOrderSchema fromStream;
    ASSERT_TRUE(fromStream.Initialize().LoadFromStream(stream));
    EXPECT_EQ(Written(fromStream), lines.Text());

    TOrderSchema fromFile;
    // Reads the golden file itself, so this test also fails while that file is out of date.
    ASSERT_TRUE(fromFile.Initialize().LoadFromFile(TestFile("XsdDocumentTest.order.xml").string()));
    EXPECT_EQ(Written(fromFile), lines.Text());
    // A file that cannot be opened throws, whereas text that is not well formed only gives false.
    EXPECT_THROW(fromFile.RootDocument->LoadFromFile("/nonexistent/order.xml"), Velmocommons::EFileError);
}

TEST(XsdDocument, WritesDeclarationAndRootForAnEmptyDocument)
{
    // The smallest structure that can be written: a factory with nothing added to it and a root
    // without children.
    class TEmpty : public TXsdStructure
    {
    public:
        std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
        {
            return std::make_unique<TXsdValueFactory>();
        }
        std::unique_ptr<TXsdDocument> CreateDocument() override
        {
            return std::make_unique<TXsdDocument>("Root", this);
        }
    };
    TEmpty schema;
    schema.Initialize();
    TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    // An empty root is written as an opening and a closing tag on separate lines, not as one
    // self-closing tag.
    EXPECT_EQ(lines.Lines(),
              (std::vector<std::string>{R"(<?xml version="1.0" encoding="utf-8"?>)", "<Root>", "</Root>"}));
    // Another root name reads all the same.
    EXPECT_TRUE(schema.RootDocument->LoadFromXml("<Other><x/></Other>"));
}
