#pragma once

#include <string>

namespace Ksefvisualizer {

// The invoice page's stylesheet: the rules of every class that the section writers use, in order,
// without the style tags.
const std::string& VisualizerStyleSheet();

} // namespace Ksefvisualizer
