#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Gxserver {

// The catalog ids and name rule of product rows (tb_products) and dictionary entries.
inline constexpr std::uint32_t ProductsTable = 17;
inline constexpr std::uint32_t ProductsDirItemsTable = 19;
inline constexpr std::uint32_t ProductId = 461;
inline constexpr std::uint32_t ProductName = 462;
inline constexpr std::uint32_t ProductFiscalName = 472;
inline constexpr std::uint32_t ProductDictionaryRef = 476;
inline constexpr std::uint32_t DirItemObject = 2272;

// Two product names are one product's when equal without the spaces around them, in lower case.
bool SameProductName(std::string_view a, std::string_view b);

// "FROM <directory> LEFT JOIN <products> ... WHERE (" test ") AND <the product row exists>": the
// dictionary products that pass the test.
std::string FromDictionaryWhere(const std::string& test);

} // namespace Gxserver
