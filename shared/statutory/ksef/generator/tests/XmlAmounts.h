#pragma once

// The amounts of written statutory files in whole grosze, read by element name, for the tests that
// recompute those files' figures by themselves.

#include <cstdint>
#include <map>
#include <regex>
#include <string>

namespace KsefGeneratorTest {

inline std::int64_t GroszeOf(const std::string& amount)
{
    const bool negative = amount.starts_with("-");
    const std::string digits = std::regex_replace(amount, std::regex("[-.]"), "");
    const std::int64_t value = std::stoll(digits);
    return negative ? -value : value;
}

// Element name -> amount of every element of the XML whose name matches, with or without a prefix.
inline std::map<std::string, std::int64_t> AmountsNamed(const std::string& xml, const std::string& pattern)
{
    std::map<std::string, std::int64_t> found;
    const std::regex element("<(?:[A-Za-z]+:)?(" + pattern + ")>(-?[0-9.]+)</");
    for (auto m = std::sregex_iterator(xml.begin(), xml.end(), element); m != std::sregex_iterator(); ++m)
        found[(*m)[1].str()] += GroszeOf((*m)[2].str());
    return found;
}

} // namespace KsefGeneratorTest
