#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Xsd {
class TXsdAtom;
}

// What the schema tree and the XML preview show, free of Qt: a node's text, which children a
// node shows, and a file's size. Any thread.
namespace Velmocommons {

// The name, "[n]" for an item of a list (from 1), " (label)" when the node has both labels, and
// for a node with a value ": " and the value with its enumeration description or else its label.
std::string XsdNodeText(const Xsd::TXsdAtom& atom);

// Elements only: no attribute, no optional element absent from what was read, no alternative of
// a choice that is not chosen, no list without items.
bool IsShownXsdChild(const Xsd::TXsdAtom& child);

// An enumeration item's caption: the value alone, the label alone, or (both or neither asked for)
// value, " - " and label.
std::string XsdEnumerationCaption(const std::string& value, const std::string& label, bool showValue, bool showLabel);

// XMLPREVIEWWND/FileSize with the size in KiB to two decimals and "K" ("1,50K"), or "???" when the
// size is unknown.
std::string XmlFileSizeText(std::optional<std::uintmax_t> bytes);

} // namespace Velmocommons
