#pragma once

#include <string>
#include <string_view>

// What a KSeF document read from a file, from KSeF or before it goes there gets, without the
// schema: the fraction digits its amounts are shown with, and the texts of what it breaks or lacks.
namespace Ksefrules {

// The fraction digits of a number of element named as read from text: none without a ".", at most
// as many as the text has after its first "." (-1, unset, stays unset), and at least 2 for the net
// amounts and prices (P_9A, P_9B, P_10, P_9AZ). Elements other than the quantities, prices and
// amounts keep fractionDigits.
int LoadedFractionDigits(std::string_view element, std::string_view text, int fractionDigits);

// attribute empty: the element's own value.
std::string InvalidValueMessage(std::string_view text, std::string_view attribute, std::string_view elementPath);
std::string MissingAttributeMessage(std::string_view attribute, std::string_view elementPath);
std::string MissingElementMessage(std::string_view elementPath);
std::string UnreadableDocumentMessage();

} // namespace Ksefrules
