/*
 * Each builder here initializes a schema object, sets the header and taxpayer, lets the invoice
 * list fill in the rest, then writes the tree to text and validates that text. Both files cover
 * March 2026, the month in which the tests date their corrections. Schema errors are returned and
 * not asserted, so a test can show the XML beside them.
 */
#pragma once

// The JPK files of the correction tests: a JPK_V7M(3) register and a JPK_FA(4) file of one
// document, with a fixed header and taxpayer, written out and checked against the official schemas.

#include "shared/statutory/jpk/builders/JpkFaInvoicesList.h"
#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v4_0.h"
#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"
#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"

#include <string>
#include <vector>

namespace KsefGeneratorTest {

// Holds only strings of its own, so it outlives the schema object, which is local to the builder.
struct TJpkFile
{
    std::string Xml;
    std::vector<std::string> SchemaErrors;
};

inline std::string WrittenJpk(const Xsd::TXsdStructure& schema)
{
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

// The element must already have its Value object, so the schema is initialized before the first
// call.
inline void SetJpkText(Xsd::TXsdElement& element, const char* text)
{
    element.Value->SetText(text);
}

inline TJpkFile JpkFaFile(const JpkBuilders::TJpkFaInvoicesList& list)
{
    JpkFa_v4_0::TJpkFa schema;
    schema.Initialize();
    auto& root = schema.Document();
    SetJpkText(root.Naglowek.DataWytworzeniaJPK, "2026-04-10T08:15:00");
    SetJpkText(root.Naglowek.DataOd, "2026-03-01");
    SetJpkText(root.Naglowek.DataDo, "2026-03-31");
    SetJpkText(root.Naglowek.KodUrzedu, "1471");
    auto& subject = root.Podmiot1;
    // NIP is one branch of a choice, so it is marked chosen as well as given a text.
    subject.IdentyfikatorPodmiotu.NIP.Chosen = true;
    SetJpkText(subject.IdentyfikatorPodmiotu.NIP, "5261040828");
    SetJpkText(subject.IdentyfikatorPodmiotu.PelnaNazwa, "Przedsiębiorstwo Źdźbło Sp. z o.o.");
    // The taxpayer's address is given once, through AdresPodmiotu, which is chosen below while
    // this alternative is left out.
    subject.AdresPodmiotu2.Omitted = true;
    auto& address = subject.AdresPodmiotu;
    address.Chosen = true;
    SetJpkText(address.Wojewodztwo, "łódzkie");
    SetJpkText(address.Powiat, "Łódź");
    SetJpkText(address.Gmina, "Łódź");
    SetJpkText(address.NrDomu, "5");
    SetJpkText(address.Miejscowosc, "Łódź");
    SetJpkText(address.KodPocztowy, "90-001");
    address.Ulica.Omitted = true;
    address.NrLokalu.Omitted = true;
    list.FillJpkFa_v4_0(root);
    TJpkFile file{WrittenJpk(schema), {}};
    // The check runs on the very text that is returned, so the errors belong to the XML a test
    // prints.
    file.SchemaErrors =
        TestSupport::OfficialXsdErrors(file.Xml, TestSupport::OfficialSchemaFile("jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd"));
    return file;
}

inline TJpkFile JpkV7File(const JpkBuilders::TJpkV7InvoicesList& list)
{
    JpkV7_v3_0::TJpkV7 schema;
    schema.Initialize();
    // The monthly variant is selected before the root is taken and filled, matching the JPK_V7M
    // schema used for the check below.
    schema.SelectVariantM();
    auto& root = *schema.Document();
    auto& header = root.Naglowek;
    SetJpkText(header.DataWytworzeniaJPK, "2026-04-10T08:15:00");
    SetJpkText(header.NazwaSystemu, "kv");
    SetJpkText(header.CelZlozenia, "1");
    SetJpkText(header.KodUrzedu, "1471");
    SetJpkText(header.Rok, "2026");
    SetJpkText(header.Miesiac, "3");
    auto& taxpayer = root.Podmiot1.OsobaNiefizyczna;
    // The taxpayer is written as a natural person here, though with a full name as in the JPK_FA
    // file.
    taxpayer.Chosen = true;
    SetJpkText(taxpayer.NIP, "5261040828");
    SetJpkText(taxpayer.PelnaNazwa, "Przedsiębiorstwo Źdźbło Sp. z o.o.");
    SetJpkText(taxpayer.Email, "biuro@zdzblo.pl");
    taxpayer.Telefon.Omitted = true;
    // Only the register is under test, so the declaration part is left out.
    root.Deklaracja.Omitted = true;
    list.FillJpkV7_v3_0(root);
    TJpkFile file{WrittenJpk(schema), {}};
    file.SchemaErrors = TestSupport::OfficialXsdErrors(
        file.Xml, TestSupport::OfficialSchemaFile("jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd"));
    return file;
}

} // namespace KsefGeneratorTest
