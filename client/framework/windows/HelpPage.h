#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's help as one page, free of Qt: the bodies of the hint pages (the installed HTML
// pages of the interface language), in their order, under the title; with none installed, the
// missing text in their place. Any thread.
namespace Velmocommons {

// A page without a <body> counts whole.
std::string HelpPage(std::string_view title, std::string_view missing, const std::vector<std::string>& hintPages);

} // namespace Velmocommons
