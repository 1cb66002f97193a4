#pragma once

// Documents compared by what they say rather than by their bytes, for the official samples that the
// statutory bindings read and write back: the same elements in the same order and namespaces, each
// simple value alike once its blanks are collapsed and a number is taken by its value.
#include <string>

namespace TestSupport {

// Whitespace collapsed; a decimal number by its value (no leading zeros, no trailing zeros of the
// fraction, no fraction of 0).
std::string ValueOf(const std::string& text);
// The first difference of the two documents with its element path ("/a/b: 1.5 against 1.51"), or
// empty when they agree; a document that is not well-formed is a difference of its own.
std::string ValueSpaceDifference(const std::string& first, const std::string& second);
// The official templates' #...# placeholders with valid values of their kind: an internal
// identifier, a NIP, a date, else 17.
std::string FilledPlaceholders(const std::string& text);

} // namespace TestSupport
