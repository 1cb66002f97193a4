// Documents of every version that has an official file: a test schema beside this file (written by
// the generator) imports the official file by its address and declares one element per bound type.
// A small binding of it writes one valid value per element; the document validates with libxml2,
// reads back into a fresh tree with equal values and writes the same bytes again. Invalid values are
// refused by the binding and by libxml2 alike, except where a row names the binding knowingly weaker.
#include "shared/statutory/edeclaration/generated/EdOfficialTypes.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

// Has to equal the target namespace of the test schemas: the written root and the hand-built
// documents of the invalid cases both declare it, and libxml2 matches elements by namespace as
// well as by name.
constexpr const char* TestNamespace = "urn:kv:test:edeclaration";

// One valid text per official type name, written back as given.
const std::map<std::string, std::string> ValidTexts = {
    {"TZnakowy", "Tekst"}, {"TTekstowy", "Opis dłuższy"}, {"TTekstowy1", "Opis"}, {"TProcentowy", "23.50"},
    {"TCalkowity", "-12"}, {"TNaturalny", "12"}, {"TKwota2", "1234.56"}, {"TRzeczywisty", "0.50"},
    {"TKwota2Nieujemna", "10.00"}, {"TKwotaC", "-100"}, {"TKwotaCNieujemna", "100"}, {"TData", "2024-02-29"},
    {"TDataCzas", "2024-02-29T12:30:00"}, {"TRok", "2024"}, {"TMiesiac", "12"}, {"TKwartal", "4"},
    {"TAdresEmail", "biuro@example.pl"}, {"TNrNIP", "5261040828"}, {"TNrPESEL", "44051401359"},
    {"TNrREGON", "12345678512347"}, {"TNrAKC", "PL12345678901"}, {"TNrKRS", "0000123456"},
    {"TNrIdentyfikacjiPodatkowej", "DE123456789"}, {"TNrDokumentuStwierdzajacegoTozsamosc", "ABC123456"},
    {"TImie", "Jan"}, {"TNazwisko", "Kowalski"}, {"TMiejscowosc", "Kraków"}, {"TJednAdmin", "małopolskie"},
    {"TUlica", "Długa"}, {"TNrBudynku", "12A"}, {"TNrLokalu", "3"}, {"TKodPocztowy", "31-000"},
    {"TKodKraju", "PL"}, {"TKodKrajuUrodzenia", "PL"}, {"TKodKrajuWydania", "DE"}, {"TCelZlozenia", "1"},
    {"TNrDokumentu", "12/34"}, {"TWybor1", "1"}, {"TWybor1_2", "2"}, {"TWybor1_3", "3"},
    {"CountryCodeExMS_Type", "US"}, {"MSCountryCode_Type", "EL"}, {"currCode_Type", "PLN"},
    {"MSCurrCode_Type", "EUR"}, {"MSCurrCodeExPLN_Type", "EUR"}, {"EULanguageCode_Type", "pl"},
    {"TKodUS", "1473"},
};

// The test schema's root: one optional leaf per bound type, named as the type.
class TValuesDocument : public Xsd::TXsdDocument
{
public:
    // Adds the leaves in the order of version.Types, so the elements are written in that order and
    // two documents of one version can be compared leaf by leaf.
    TValuesDocument(Xsd::TXsdStructure* structure, const EdOfficial::TVersion& version)
        : TXsdDocument("Values", structure)
    {
        Namespaces.push_back(std::string("xmlns=\"") + TestNamespace + "\"");
        for (const EdOfficial::TType& type : version.Types)
            Leaves.push_back(&Xsd::Optional(Add<Xsd::TXsdElement>(type.Name, type.Code)));
    }

    // Not owned: the pointers lead to elements of this document and are good as long as it lives.
    // Leaves[i] belongs to version.Types[i].
    std::vector<Xsd::TXsdElement*> Leaves;
};

class TValuesSchema : public Xsd::TXsdStructure
{
public:
    // Version is bound before the body runs, so the two Create overrides can read it when
    // Initialize reaches them. During this constructor virtual calls stop at this class, so a
    // class derived from it could not replace them here.
    explicit TValuesSchema(const EdOfficial::TVersion& version) : Version(version) { Initialize(); }

    std::unique_ptr<Xsd::TXsdValueFactory> CreateValueFactory() override
    {
        // The version's factory answers its own codes; the one around it answers the built-in
        // codes too.
        auto factory = std::make_unique<Xsd::TXsdValueFactory>();
        factory->AddFactory(Version.Factory());
        return factory;
    }
    std::unique_ptr<Xsd::TXsdDocument> CreateDocument() override
    {
        return std::make_unique<TValuesDocument>(this, Version);
    }
    // The cast holds because CreateDocument above makes no other kind of document.
    TValuesDocument& Document() { return static_cast<TValuesDocument&>(*RootDocument); }
    std::string Written() const
    {
        Xsd::TXmlLineList lines;
        RootDocument->WriteXml(lines);
        return lines.Text();
    }

    // Held by reference, so the version must outlive the schema; the tests pass elements of
    // EdOfficial::Versions.
    const EdOfficial::TVersion& Version;
};

std::filesystem::path TestSchemaOf(const EdOfficial::TVersion& version)
{
    // For example eDElem_v10_0E gives schemas/eDElem_v10_0E.xsd under the test's source folder.
    return std::filesystem::path(TestSupport::SourceFolder()) / "schemas" / (std::string(version.Namespace) + ".xsd");
}

const EdOfficial::TVersion& VersionNamed(const std::string& name)
{
    for (const EdOfficial::TVersion& version : EdOfficial::Versions)
        if (name == version.Namespace)
            return version;
    // A misspelt name in a table row fails the test here instead of being passed over.
    throw std::invalid_argument("no version " + name);
}

TEST(EdDocument, OneValidValuePerTypeValidatesAndReadsBack)
{
    for (const EdOfficial::TVersion& version : EdOfficial::Versions) {
        SCOPED_TRACE(version.Namespace);
        TValuesSchema written(version);
        for (Xsd::TXsdElement* leaf : written.Document().Leaves) {
            // A newly bound type without a sample stops the test here, with its name in the
            // message. ASSERT leaves the whole test, so the versions after it are not tried.
            ASSERT_TRUE(ValidTexts.contains(leaf->Name)) << leaf->Name;
            ASSERT_TRUE(leaf->Value->SetText(ValidTexts.at(leaf->Name))) << leaf->Name;
            // The samples are in the form the binding writes, such as 0.50 with both decimals, so
            // the text must come back unchanged.
            EXPECT_EQ(leaf->Value->GetText(), ValidTexts.at(leaf->Name)) << leaf->Name;
        }
        const std::string text = written.Written();
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // errors of libxml2.
        EXPECT_EQ(TestSupport::OfficialXsdErrors(text, TestSchemaOf(version)), std::vector<std::string>());

        TValuesSchema read(version);
        ASSERT_TRUE(read.RootDocument->LoadFromXml(text));
        // Both trees come from the same version, so equal indexes mean the same type.
        for (std::size_t i = 0; i < read.Document().Leaves.size(); ++i)
            EXPECT_EQ(read.Document().Leaves[i]->Value->GetText(), written.Document().Leaves[i]->Value->GetText());
        // Catches what the leaf values alone do not show, such as a lost namespace declaration or
        // a changed element order.
        EXPECT_EQ(read.Written(), text);
    }
}

struct TInvalidCase
{
    const char* Version;
    const char* Type;
    // Pasted into the XML as it stands, so a row must not hold markup characters such as & or <.
    std::string Text;
    // Empty: the binding refuses the text too; else why it stores it, fitted or unchecked, as Stored.
    const char* Weaker = "";
    // Read only when Weaker is given: the text the value holds after SetText.
    std::string Stored = {};
};

// Rows with three fields must be refused by both sides. The longer rows are refused by the schema
// alone: 1.005 is stored as 1.01, 150 as 100.00, and 241 letters as the first 240.
const TInvalidCase InvalidCases[] = {
    {"eDElem_v10_0E", "TNrREGON", "123456789AB"},
    {"eDElem_v10_0E", "TNrNIP", "0123456789"},
    {"eDElem_v10_0E", "TKodKraju", "UK"},
    {"eDElem_v10_0E", "TKodKraju", "XX"},
    {"eDElem_v10_0E", "TKodKrajuWydania", "PL"},
    {"eDElem_v10_0E", "TData", "2051-01-01"},
    {"eDElem_v8_0E", "TRok", "2051"},
    {"eDElem_v6_0E", "TData", "2031-01-01"},
    {"eDElem_v5_0E", "TKodKraju", "SS"},
    {"eDElem_v10_0E", "TKwartal", "5"},
    {"eDElem_v10_0E", "TWybor1", "2"},
    {"eDElem_v10_0E", "TNrDokumentu", "1/234"},
    {"eDElem_v10_0E", "TMiejscowosc", ""},
    {"eDStruct_v12_0E", "TRok", "2091"},
    {"eDStruct_v12_0E", "TTekstowy1", ""},
    {"eDKodyKraj_v13_0E", "TKodKraju", "EL"},
    {"eDKodyKraj_v5_0E", "TKodKraju", "SS"},
    {"eDKodyCechKraj_v3_0E", "MSCountryCode_Type", "GR"},
    {"eDKodyCechKraj_v3_0E", "currCode_Type", "XAU"},
    {"eDUs_v7_0E", "TKodUS", "3024"},
    {"eDElem_v10_0E", "TKodKrajuUrodzenia", "pl", "patterns ignore letter case", "pl"},
    {"eDElem_v10_0E", "TZnakowy", std::string(241, 'z'), "an over-long token is cut", std::string(240, 'z')},
    {"eDElem_v10_0E", "TKwota2", "1.005", "amounts are rounded to their decimals", "1.01"},
    {"eDElem_v10_0E", "TProcentowy", "150", "decimals are clamped to their range", "100.00"},
    {"eDKodyCechKraj_v3_0E", "CountryCodeExMS_Type", "PL", "the type is bound without its list", "PL"},
};

TEST(EdDocument, InvalidValuesAreRefusedByTheBindingAndTheSchema)
{
    for (const TInvalidCase& c : InvalidCases) {
        // The text is cut to 20 characters so that the 241-letter row does not flood the message.
        SCOPED_TRACE(std::string(c.Version) + " " + c.Type + " \"" + c.Text.substr(0, 20) + "\"");
        const EdOfficial::TVersion& version = VersionNamed(c.Version);
        // Put together by hand, because a refused text never gets into a tree that could write it.
        const std::string document = std::string("<Values xmlns=\"") + TestNamespace + "\"><" + c.Type + ">" + c.Text +
                                     "</" + c.Type + "></Values>";
        // Holds for the weaker rows too: the schema has to refuse each text in the table.
        EXPECT_FALSE(TestSupport::OfficialXsdErrors(document, TestSchemaOf(version)).empty());

        TValuesSchema schema(version);
        // Stays null when the version binds no such type, which the ASSERT below reports as a
        // wrong row.
        Xsd::TXsdElement* leaf = nullptr;
        for (Xsd::TXsdElement* candidate : schema.Document().Leaves)
            if (candidate->Name == c.Type)
                leaf = candidate;
        ASSERT_NE(leaf, nullptr);
        if (std::string(c.Weaker).empty()) {
            // Any exception will do here; EdValueEdgeCaseTest.cpp tells a wrong format from a
            // value out of range.
            EXPECT_ANY_THROW(leaf->Value->SetText(c.Text));
        } else {
            EXPECT_TRUE(leaf->Value->SetText(c.Text)) << c.Weaker;
            EXPECT_EQ(leaf->Value->GetText(), c.Stored) << c.Weaker;
        }
    }
}

} // namespace
