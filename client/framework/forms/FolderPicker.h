#pragma once

#include <string>
#include <string_view>

class QWidget;

// The folder picker: a modal folder dialog over owner, starting in initialFolder. On confirming,
// folder becomes the chosen path and the answer is true; on cancelling folder stays as it was.
// Never throws. GUI thread only.
namespace Velmocommons {

bool BrowseForFolder(QWidget* owner, std::string_view title, std::string_view initialFolder, std::string& folder);

} // namespace Velmocommons
