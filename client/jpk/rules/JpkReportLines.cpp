/*
 * Composes the report's finished sentences, each returned without a line break. The texts are
 * compared whole by the tests, so a changed character counts.
 */
#include "client/jpk/rules/JpkReportLines.h"

namespace Clientjpk {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

} // namespace

std::string NoPlnValuesLine(std::string_view number)
{
    return "Dokument " + std::string(number) + " nie posiada wartości w PLN i został pominięty.";
}

std::string NoCurrencyValuesLine(std::string_view number, std::string_view currencyCode)
{
    return "Dokument " + std::string(number) + " nie posiada wartości w " + std::string(currencyCode) +
           " i został pominięty.";
}

std::string UnknownDocumentTypeLine(std::string_view number, unsigned typeId)
{
    return "Dokument " + std::string(number) + " jest nieznanego rodzaju (" + std::to_string(typeId) +
           ") i został pominięty.";
}

std::string MissingDocumentColumnsLine()
{
    return "Wynik wyszukiwania nie zawiera identyfikatorów dokumentów; żaden dokument nie został "
           "przeniesiony do struktury JPK.";
}

// Value "x" refused by attribute "a" of element "E" reads: ("x") atrybutu "a" pola "E".
std::string InvalidValueLine(std::string_view value, std::string_view element, std::string_view attribute,
                             const std::optional<std::string>& documentNumber)
{
    std::string line = "Nieprawidłowa lub niedopuszczalna wartość (" + Quoted(value) + ") ";
    // An empty attribute means the element itself refused the value.
    if (!attribute.empty())
        line += "atrybutu " + Quoted(attribute) + " ";
    line += "pola " + Quoted(element) + " struktury JPK.";
    // Tests for presence, not for text, so even a document with an empty number adds the suffix.
    if (documentNumber)
        line += " Dokument: " + *documentNumber;
    return line;
}

} // namespace Clientjpk
