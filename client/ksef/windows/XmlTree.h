#pragma once

#include <string>

class QTreeWidget;

// An XML document as a tree of its elements: an element's text and attributes in the value
// column, the first levels expanded.
namespace Ksefwindows {

void FillXmlTree(QTreeWidget& tree, const std::string& xml, int expandDepth);

} // namespace Ksefwindows
