#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Where the list windows keep the state of their filters between sessions: one UTF-8 file per
// window in a per-user folder, named after the window ("HistoryWnd" -> "HistoryWnd.xml"). A write
// replaces the file at once (an owner-only temporary file renamed over it), so a failed or
// interrupted write leaves the old state whole; a missing or unreadable file reads as "" (the
// window keeps its default filters). No Qt; any thread, one writer per window.
namespace Velmocommons {

class TListStateStore
{
public:
    explicit TListStateStore(std::filesystem::path folder);

    // The folder under the user's configuration folder of the client.
    static TListStateStore ForCurrentUser();

    // Letters, digits and "_" only, 1 to 64 of them: a name can never reach outside the folder.
    static bool IsWindowName(std::string_view window);

    // "" for a name that is no window name, a missing file or one that cannot be read.
    std::string Read(std::string_view window) const;
    // Nothing for a name that is no window name. EFileError when the file cannot be written.
    void Write(std::string_view window, std::string_view state) const;

    const std::filesystem::path& Folder() const { return FFolder; }

private:
    std::filesystem::path FFolder;
};

} // namespace Velmocommons
