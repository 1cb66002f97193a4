#pragma once

// Small facts about a document that every JPK builder asks: trimmed texts and whether the document
// has its values in PLN (issued in PLN or recalculated into PLN). No state, any thread.

#include "shared/datamodel/documents/BasicInvoice.h"

#include <cctype>
#include <string>
#include <string_view>

namespace JpkBuilders::JpkFacts {

inline constexpr std::uint32_t PlnCurrency = 1;

// Without leading and trailing white space.
inline std::string Trim(std::string_view text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

inline bool RecalculatedIntoPln(const Gxdataspace::TBasicInvoice& invoice)
{
    return invoice.Header<"recalc_between_currencies">().GetValue() &&
           invoice.Header<"recalc_currency">().GetValue() == PlnCurrency;
}

inline bool HasPlnValues(const Gxdataspace::TBasicInvoice& invoice)
{
    return invoice.Header<"base_currency">().GetValue() == PlnCurrency || RecalculatedIntoPln(invoice);
}

} // namespace JpkBuilders::JpkFacts
