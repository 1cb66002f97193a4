/*
 * Decides how many decimals a number read from a KSeF document keeps, and words the Polish
 * messages for documents that can't be loaded. LoadedFractionDigits goes by the element's name and
 * the number as written; the message functions just join their arguments into text. Nothing here
 * reads a file or keeps state.
 */
#include "client/ksef/rules/KsefFileRules.h"

#include <algorithm>
#include <array>

namespace Ksefrules {

namespace {

constexpr std::array<std::string_view, 8> FractionElements{"P_8B", "P_9A",  "P_9B",  "P_10",
                                                           "P_12_XII", "P_8BZ", "P_9AZ", "P_12Z_XII"};
constexpr std::array<std::string_view, 4> TwoDigitElements{"P_9A", "P_9B", "P_10", "P_9AZ"};

// Takes the list as auto because the two arrays differ in size and so in type.
bool IsOneOf(std::string_view name, const auto& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) {
        return {};
    }
    // A non-blank character was found above, so the search from the end succeeds too.
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

} // namespace

// For the listed elements the written decimals can lower the given limit, not raise it. With a
// limit of 8, P_8B "1.250" gives 3 and "10" gives 0, while P_9A "1.5" gives 1 and is lifted to 2.
int LoadedFractionDigits(std::string_view element, std::string_view text, int fractionDigits)
{
    if (!IsOneOf(element, FractionElements)) {
        return fractionDigits;
    }
    const std::string_view number = Trimmed(text);
    const std::size_t point = number.find('.');
    int digits = fractionDigits;
    if (point == std::string_view::npos) {
        digits = 0;
    } else if (const auto written = static_cast<int>(number.size() - point - 1); written < digits) {
        digits = written;
    }
    // A limit of -1 survives a number with a point, as no count is below it, and must not be
    // lifted here; without a point it has already become 0.
    if (digits != -1 && digits < 2 && IsOneOf(element, TwoDigitElements)) {
        digits = 2;
    }
    return digits;
}

std::string InvalidValueMessage(std::string_view text, std::string_view attribute, std::string_view elementPath)
{
    std::string message = "Nieprawidłowa lub niedopuszczalna wartość (\"" + std::string(text) + "\") ";
    // An empty attribute means the element's own value is wrong, so that part is left out.
    if (!attribute.empty()) {
        message += "atrybutu \"" + std::string(attribute) + "\" ";
    }
    return message + "pola \"" + std::string(elementPath) + "\" struktury KSeF.";
}

std::string MissingAttributeMessage(std::string_view attribute, std::string_view elementPath)
{
    return "Niezdefiniowany wymagany atrybut \"" + std::string(attribute) + "\" pola \"" + std::string(elementPath) +
           "\" struktury KSeF.";
}

std::string MissingElementMessage(std::string_view elementPath)
{
    return "Niezdefiniowany wymagany element \"" + std::string(elementPath) + "\" struktury KSeF.";
}

std::string UnreadableDocumentMessage()
{
    return "Struktura KSeF nie jest poprawnym dokumentem XML.";
}

} // namespace Ksefrules
