// The test support itself: validation against an XML Schema (a valid document passes, every kind of
// mismatch is named) and golden files.
#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/files/XsdValidation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Both children are required once and in this order, as a sequence has it by default, and there is
// no target namespace, so the documents below carry none. The tests of mismatches lean on each of
// these rules.
constexpr const char* Schema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="invoice">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="number" type="xs:string"/>
        <xs:element name="total" type="xs:decimal"/>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// Gives each test a folder of its own with the schema above in it, written before the test and
// removed with everything the test added.
class XsdValidationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FFolder = TestSupport::FreshTestFolder("xsd");
        TestSupport::WriteFile(FFolder / "invoice.xsd", Schema);
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::filesystem::path FFolder;
};

TEST_F(XsdValidationTest, AValidDocumentHasNoErrors)
{
    EXPECT_TRUE(TestSupport::XsdErrors("<invoice><number>FV 1/2026</number><total>12.50</total></invoice>",
                                       FFolder / "invoice.xsd")
                    .empty());
}

TEST_F(XsdValidationTest, MismatchesAreNamed)
{
    // Each document breaks one rule only, so that an empty list points to the rule that went
    // unnoticed. The last one fails in the XML parser, before the schema is asked at all.
    const char* const documents[] = {
        "<invoice><number>FV 1</number><total>twelve</total></invoice>", // wrong type
        "<invoice><total>12.50</total></invoice>",                       // missing element
        "<invoice><number>1</number><total>1</total><extra/></invoice>", // element too many
        "<order/>",                                                      // wrong root
        "<invoice><number>",                                             // not well-formed
    };
    for (const char* document : documents) {
        EXPECT_FALSE(TestSupport::XsdErrors(document, FFolder / "invoice.xsd").empty()) << document;
    }
}

TEST_F(XsdValidationTest, AMissingSchemaIsAnError)
{
    // The file is never written to the folder. An empty list here would make a mistyped schema
    // path look like a valid document.
    EXPECT_FALSE(TestSupport::XsdErrors("<invoice/>", FFolder / "none.xsd").empty());
}

// A test schema that imports an official one by its address: the catalog maps the address to the
// file beside the repository.
constexpr const char* ImportingSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
    xmlns:etd="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/">
  <xs:import namespace="http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/"
      schemaLocation="%s"/>
  <xs:element name="country" type="etd:TKodKraju"/>
</xs:schema>
)";

// Puts the location in place of the two characters %s by plain replacement, not by printf. The
// template has to keep that mark: without it find gives npos and replace throws std::out_of_range.
std::string SchemaImporting(const std::string& location)
{
    std::string text = ImportingSchema;
    text.replace(text.find("%s"), 2, location);
    return text;
}

// The two checks belong together. XI passes only if the imported file was found, since the type of
// country is defined there; UK fails only if that type's list of codes is really applied and not
// just any text accepted.
TEST_F(XsdValidationTest, OfficialImportsResolveThroughTheCatalog)
{
    TestSupport::WriteFile(FFolder / "country.xsd",
                           SchemaImporting("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/"
                                           "DefinicjeTypy/KodyKrajow_v8-0E.xsd"));
    EXPECT_TRUE(TestSupport::OfficialXsdErrors("<country>XI</country>", FFolder / "country.xsd").empty());
    EXPECT_FALSE(TestSupport::OfficialXsdErrors("<country>UK</country>", FFolder / "country.xsd").empty());
}

TEST_F(XsdValidationTest, AnAddressOutsideTheCatalogIsNeverFetched)
{
    // The address is on the loopback interface, so even an attempt to fetch it would stay on this
    // machine. With the import unresolved the type of country is undefined, and errors must come
    // whatever the document says.
    TestSupport::WriteFile(FFolder / "remote.xsd", SchemaImporting("http://127.0.0.1:9/KodyKrajow.xsd"));
    EXPECT_FALSE(TestSupport::OfficialXsdErrors("<country>PL</country>", FFolder / "remote.xsd").empty());
}

TEST(OfficialSchemasTest, AMissingFileNamesWhereItWasLookedFor)
{
    // Checked first so that a folder that is not there shows as such, and not as trouble with the
    // exception below.
    EXPECT_TRUE(std::filesystem::is_regular_file(TestSupport::OfficialSchemasFolder() / "catalog.xml"));
    try {
        TestSupport::OfficialSchemaFile("no/such.xsd");
        // Reached only when the call returns normally; without this line the test would pass with
        // no exception thrown.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no/such.xsd"), std::string::npos) << error.what();
    }
}

TEST(GoldenFileTest, AMatchingTextPassesAndTheGoldenFileStays)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("golden");
    TestSupport::WriteFile(folder / "a.txt", "line 1\nline 2\n");
    TestSupport::ExpectMatchesGoldenFile("line 1\nline 2\n", folder / "a.txt");
    // Read back because a comparison that rewrote the golden file would also pass the check above.
    EXPECT_EQ(TestSupport::ReadFile(folder / "a.txt"), "line 1\nline 2\n");
    std::filesystem::remove_all(folder);
}

// A test finds the files beside its source however the compiler named the source.
TEST(SourceFolderTest, IsTheFolderHoldingTheCallingSource)
{
    // Looks for this very source by name, so renaming the file means changing the name here and in
    // the cases of the next test.
    EXPECT_TRUE(std::filesystem::is_regular_file(TestSupport::SourceFolder() + "/TestSupportTest.cpp"))
        << TestSupport::SourceFolder();
}

TEST(SourceFolderTest, ARelativeNameIsFoundInTheRepository)
{
    const std::string here = TestSupport::SourceFolder();
    struct TCase {
        const char* File;
    };
    // Names relative to a build folder one or two levels down, and to the repository itself; all
    // three must lead to the same folder as the name this source was compiled under.
    for (const TCase& c : {TCase{"../testsupport/files/tests/TestSupportTest.cpp"},
                           TCase{"../../testsupport/files/tests/TestSupportTest.cpp"},
                           TCase{"testsupport/files/tests/TestSupportTest.cpp"}}) {
        EXPECT_EQ(TestSupport::SourceFolderOf(c.File), here) << c.File;
    }
    // An absolute name just loses its last part; the folder need not exist.
    EXPECT_EQ(TestSupport::SourceFolderOf("/abs/folder/Some.cpp"), "/abs/folder");
}

} // namespace
