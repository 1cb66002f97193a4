// The element half of the generator's tables, proved on a small declaration: the binding that
// scripts/bindings writes from edtestdeclaration.table fills a document that validates against
// EdTestDeclaration.xsd (which imports the official elementary types), reads back into a fresh tree
// and writes the same bytes; its presets (omitted and required children, captions) are those of the
// table.
#include "generated/EdTestDeclaration.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using EdTestDeclaration::TDeklaracja;
using EdTestDeclaration::TEdTestSchema;

// Unlike the schemas for the official types, this one lies directly in the test's source folder.
const std::filesystem::path Schema = std::filesystem::path(TestSupport::SourceFolder()) / "EdTestDeclaration.xsd";

std::string Written(const TEdTestSchema& schema)
{
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

// Sets one complete valid declaration. The tree must be initialized before, and the street is left
// unset on purpose of the check that it is not written.
void Fill(TDeklaracja& declaration)
{
    auto& subject = declaration.Podmiot;
    // Takes the person side of the choice between a number and a person; the reading test expects
    // the flag to come back from the XML.
    subject.Osoba.Chosen = true;
    subject.Osoba.Imie.Value->SetText("Zofia");
    subject.Osoba.Nazwisko.Value->SetText("Łęcka");
    subject.Adres.Rodzaj.Value->SetText("1");
    subject.Adres.KodKraju.Value->SetText("PL");
    subject.Adres.Miejscowosc.Value->SetText("Kraków");
    subject.Adres.NrDomu.Value->SetText("12A");
    subject.Emaile.AddValue("biuro@example.pl");
    subject.Emaile.AddValue("zofia@example.pl");
    for (int i = 0; i < 2; ++i) {
        // Items 0 and 1 are used without an AddItem, so the table must provide both lines from the
        // start; the payments below do need one.
        auto& line = *declaration.Wiersze.Item(i);
        line.Numer.Value->SetValue(i + 1);
        line.Opis.Value->SetText(i == 0 ? "Stół" : "Krzesło");
        // 1234.5 has one decimal on purpose: the document must show 1234.50.
        line.Kwota.Value->SetText(i == 0 ? "1234.5" : "99.99");
    }
    auto& payment = declaration.Platnosci.AddItem();
    payment.Data.Value->SetText("2026-03-22");
    // The sum of the two lines: 1234.50 + 99.99 = 1334.49.
    payment.Kwota.Value->SetText("1334.49");
    declaration.Rok.Value->SetText("2026");
}

TEST(EdTestDeclaration, AFilledDocumentValidatesAndReadsBack)
{
    TEdTestSchema schema;
    // The constructor does not build the tree here, so this must come before Document() is used.
    schema.Initialize();
    Fill(schema.Document());
    const std::string text = Written(schema);
    EXPECT_EQ(TestSupport::OfficialXsdErrors(text, Schema), std::vector<std::string>());
    // An omitted child that was not filled must leave no element at all, not even an empty one.
    EXPECT_EQ(text.find("Ulica"), std::string::npos);
    EXPECT_NE(text.find("<Kwota>1234.50</Kwota>"), std::string::npos);

    TEdTestSchema read;
    read.Initialize();
    ASSERT_TRUE(read.RootDocument->LoadFromXml(text));
    EXPECT_TRUE(read.Document().Podmiot.Osoba.Chosen);
    EXPECT_EQ(read.Document().Podmiot.Adres.Miejscowosc.Value->GetText(), "Kraków");
    EXPECT_EQ(read.Document().Podmiot.Emaile.Count(), 2);
    // The last index is 1, so the two lines came back as two and no more.
    EXPECT_EQ(read.Document().Wiersze.LastIndex(), 1);
    EXPECT_EQ(Written(read), text);
}

TEST(EdTestDeclaration, TheTablesPresetsHold)
{
    TEdTestSchema schema;
    schema.Initialize();
    const auto& address = schema.Document().Podmiot.Adres;
    EXPECT_EQ(address.KodKraju.Caption(), "Kod kraju");
    EXPECT_EQ(address.Miejscowosc.Caption(), "Miejscowość");
    EXPECT_TRUE(address.Ulica.Omitted);
    EXPECT_EQ(address.Ulica.Required, 0);
    EXPECT_EQ(address.NrDomu.Required, 1);
    EXPECT_TRUE(address.Rodzaj.Required);
    // Shows that the country code is bound to the class of version 10 and not to a general text
    // value.
    EXPECT_NE(dynamic_cast<eDElem_v10_0E::TeDKodKraju*>(address.KodKraju.Value.get()), nullptr);
    // The choice of a number or a person.
    auto& subject = schema.Document().Podmiot;
    EXPECT_EQ(subject.ChoiceCount(), 1);
    // Choice 0, alternative 1. The addresses are compared, so it must be the very member of the
    // subject and not a copy.
    EXPECT_EQ(subject.ChoiceItem(0, 1), &subject.Osoba);
}

TEST(EdTestDeclaration, TheSchemaRefusesWhatTheTableMarksRequired)
{
    TEdTestSchema schema;
    schema.Initialize();
    Fill(schema.Document());
    std::string text = Written(schema);
    const std::size_t year = text.find("<Rok>");
    // The 6 is the length of the closing tag. With 2026 inside, find gives year + 9, so 9 + 6 = 15
    // characters go, the whole element.
    text.erase(year, text.find("</Rok>") - year + 6);
    // The same document validates with its year in place, so the missing element is what the
    // schema objects to.
    EXPECT_FALSE(TestSupport::OfficialXsdErrors(text, Schema).empty());
}

} // namespace
