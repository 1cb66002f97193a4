#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Gxserver {

// The catalog ids and name rule of product rows (tb_products) and dictionary entries.

// The form in which the names of one product are equal: Unicode lower case, so that letter case
// never parts them, Polish letters included ("ŁÓDŹ" is "łódź"). Every comparison of product names
// (the links of saved documents, the relinking of action 62, the update after a schema step) takes it.
std::string ProductNameKey(std::string_view name);
// Two product names are one product's when their keys are equal without the spaces around them.
bool SameProductName(std::string_view a, std::string_view b);

// "FROM <directory> LEFT JOIN <products> ... WHERE (" test ") AND <the product row exists>": the
// dictionary products that pass the test.
std::string FromDictionaryWhere(const std::string& test);

} // namespace Gxserver
