#pragma once

#include <string>

namespace KsefTest {

// A valid FA(3) invoice with the given number of rows (at least one), its lines joined by CR LF
// after each, UTF-8 without a byte-order mark, Polish letters in its texts.
std::string Fa3InvoiceXml(int rows);

} // namespace KsefTest
