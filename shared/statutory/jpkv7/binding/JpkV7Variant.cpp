#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"

namespace JpkV7_v3_0 {

namespace {

constexpr const char* Host = "http://crd.gov.pl/";

std::string Declaration(const std::string& prefix, const std::string& path)
{
    return (prefix.empty() ? "xmlns" : "xmlns:" + prefix) + "=\"" + Host + path + "\"";
}

} // namespace

TJpkV7_JPK* TJpkV7::Document()
{
    return dynamic_cast<TJpkV7_JPK*>(RootDocument.get());
}

void TJpkV7::SelectVariant(bool quarterly)
{
    TJpkV7_JPK& root = *Document();
    root.Namespaces.push_back(
        Declaration("", quarterly ? "wzor/2025/12/19/14089/" : "wzor/2025/12/19/14090/"));
    root.Namespaces.push_back(Declaration("kk", "xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/"));
    root.Namespaces.push_back(
        Declaration("kus", "xml/schematy/dziedzinowe/mf/2022/01/05/eD/KodyUrzedowSkarbowych/"));
    root.Namespaces.push_back(Declaration("etd", "xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"));
    root.Namespaces.push_back("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");

    root.Naglowek.KodFormularzaV7M.Omitted = quarterly;
    root.Naglowek.KodFormularzaV7K.Omitted = !quarterly;
    auto& header = root.Deklaracja.Naglowek;
    header.KodFormularzaDeklVAT7.Omitted = quarterly;
    header.KodFormularzaDeklVAT7K.Omitted = !quarterly;
    header.WariantFormularzaDeklVAT7.Omitted = quarterly;
    header.WariantFormularzaDeklVAT7K.Omitted = !quarterly;
    header.Kwartal.Omitted = !quarterly;
}

} // namespace JpkV7_v3_0
