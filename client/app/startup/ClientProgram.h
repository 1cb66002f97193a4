#pragma once

#include <filesystem>

// Everything of kvclient's main() after the QApplication: the end on a signal, the application's
// server connection, the start-up and the main loop. GUI thread.
namespace Velmocommons {

// iniFile: the client's INI file. 0 once the main window has closed, after a cancelled login
// (even inside a request) and after a signal to end; 1 when the start failed (shown in a box).
int RunClient(const std::filesystem::path& iniFile);

} // namespace Velmocommons
