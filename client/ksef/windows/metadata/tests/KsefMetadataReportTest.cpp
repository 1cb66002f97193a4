// The sent-and-received list of two records as its XHTML and SpreadsheetML reports, against
// golden files (rewritten with KV_UPDATE_GOLDEN=1 after an intended change): the heading row of the
// list's captions, the rows in the list's order with Polish letters, amounts and the title.
#include "client/ksef/windows/metadata/KsefMetadataModel.h"
#include "client/ksef/windows/metadata/KsefMetadataReport.h"
#include "shared/statutory/ksef/model/KsefInvoicesMetadata.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Ksefwindows;

// The first record's seller carries an ampersand and angle brackets, which the markup of both
// reports has to escape. The second has negative amounts, another currency and a buyer identified
// by something other than a NIP, so the two rows differ in more than their texts.
const char* const TwoRecords =
    "{\"invoices\":["
    "{\"ksefNumber\":\"5265877635-20260314-0100001AF629-AF\",\"invoiceNumber\":\"FV 12/03/2026\","
    "\"issueDate\":\"2026-03-14\",\"invoicingDate\":\"2026-03-14T10:00:00.000+01:00\","
    "\"seller\":{\"nip\":\"5265877635\",\"name\":\"Przedsiębiorstwo Źdźbło & Syn <S.A.>\"},"
    "\"buyer\":{\"identifier\":{\"type\":\"Nip\",\"value\":\"6570011469\"},\"name\":\"Hurtownia Świętokrzyska\"},"
    "\"netAmount\":1234.5,\"grossAmount\":1518.44,\"vatAmount\":283.94,\"currency\":\"PLN\","
    "\"invoicingMode\":\"Online\",\"invoiceType\":\"Vat\",\"invoiceHash\":\"a+b/c=\"},"
    "{\"ksefNumber\":\"6570011469-20260331-010000ABCDEF-01\",\"invoiceNumber\":\"KOR 1/03/2026\","
    "\"issueDate\":\"2026-03-31\",\"invoicingDate\":\"2026-03-31T23:30:00.000+02:00\","
    "\"seller\":{\"nip\":\"6570011469\",\"name\":\"Łódzka Spółdzielnia\"},"
    "\"buyer\":{\"identifier\":{\"type\":\"VatUe\",\"value\":\"DE123456789\"},\"name\":\"Müller GmbH\"},"
    "\"netAmount\":-100,\"grossAmount\":-123,\"vatAmount\":-23,\"currency\":\"EUR\","
    "\"invoicingMode\":\"Offline\",\"invoiceType\":\"Kor\",\"invoiceHash\":\"xyz=\"}]}";

// Each line gets its newline, the last one too, so a golden file ends with a newline.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// With the variable set the file is written first and then read back, so the comparison passes in
// that run and shows nothing about the change; the difference has to be read in the golden file
// itself.
void ExpectGolden(const std::string& text, const char* name)
{
    const std::filesystem::path golden = std::filesystem::path(TestSupport::SourceFolder()) / "golden" / name;
    if (std::getenv("KV_UPDATE_GOLDEN") != nullptr)
        TestSupport::WriteFile(golden, text);
    EXPECT_EQ(text, TestSupport::ReadFile(golden)) << name;
}

TEST(KsefMetadataReport, ATwoRowListReadsAsItsGoldenPageAndWorkbook)
{
    // Declared before the model, which keeps a pointer to it, and so destroyed after it.
    Ksef::TKsefInvoicesMetadata metadata;
    metadata.AddFromJson(TwoRecords);
    TKsefMetadataModel list;
    list.Show(&metadata);
    // Stops the test before a list of the wrong length could be written over the golden files in
    // an updating run.
    ASSERT_EQ(list.rowCount(), 2);
    const struct
    {
        Docoutput::TTableScriptType form;
        const char* golden;
    } forms[] = {{Docoutput::tsHTML, "TwoRows.xhtml"}, {Docoutput::tsXLS, "TwoRows.xls"}};
    for (const auto& form : forms) {
        // A new vector for each form, since the report appends to what it is given.
        std::vector<std::string> lines;
        ASSERT_TRUE(BuildKsefMetadataReport(list, "Faktury wysłane do KSeF - Podmiot1 - 03.2026", form.form, lines));
        ExpectGolden(Joined(lines), form.golden);
    }
}

TEST(KsefMetadataReport, AnEmptyListMakesNoReport)
{
    Ksef::TKsefInvoicesMetadata metadata;
    TKsefMetadataModel list;
    // A result without records and no result at all are the two ways to an empty list. Both calls
    // share one vector, so the last check covers them together.
    list.Show(&metadata);
    std::vector<std::string> lines;
    EXPECT_FALSE(BuildKsefMetadataReport(list, "x", Docoutput::tsHTML, lines));
    list.Show(nullptr);
    EXPECT_FALSE(BuildKsefMetadataReport(list, "x", Docoutput::tsXLS, lines));
    EXPECT_TRUE(lines.empty());
}

} // namespace
