#pragma once

// What the FA_RR(1) binding's tests share: a tree written as its bytes, the official schema's
// complaints about a document, and the folder of the official FA_RR(1) samples.

#include "shared/statutory/farr/generated/KsefFaRr_v1_1.h"

#include "shared/xmlschema/tree/XmlLineList.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace KsefFaRrTest {

inline std::string Written(const Xsd::TXsdStructure& schema)
{
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

inline std::vector<std::string> SchemaErrors(const std::string& document)
{
    return TestSupport::OfficialXsdErrors(
        document, TestSupport::OfficialSchemaFile("fa-rr/schemat_FA_RR(1)_v1-1E.xsd"));
}

inline std::filesystem::path SamplesFolder()
{
    return TestSupport::OfficialSchemasFolder().parent_path() / "samples";
}

// The official FA_RR(1) template with its placeholders filled.
std::string FilledSample();

} // namespace KsefFaRrTest
