/*
 * Maps a window name to one XML file in the store's folder and reads or replaces that file as a
 * whole. Reading and writing check the name first, so a path is built only from a name that
 * passed. The two differ on failure: Read swallows exceptions and returns an empty string, Write
 * lets them out to the caller.
 */
#include "client/objectwindows/lists/ListStateStore.h"

#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <algorithm>
#include <exception>

namespace Velmocommons {

namespace {

constexpr std::size_t LongestName = 64;

bool IsNameCharacter(char c)
{
    // Plain ASCII ranges, so the answer does not depend on the locale; dots, slashes and accented
    // letters are refused.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

TListStateStore::TListStateStore(std::filesystem::path folder) : FFolder(std::move(folder)) {}

TListStateStore TListStateStore::ForCurrentUser()
{
    return TListStateStore(std::filesystem::path(MyApp().GetConfigDirectory()) / "lists");
}

bool TListStateStore::IsWindowName(std::string_view window)
{
    // The test for empty is needed because all_of is true for no characters. "HistoryWnd" passes,
    // "a.b" and a name of 65 letters do not.
    return !window.empty() && window.size() <= LongestName &&
           std::all_of(window.begin(), window.end(), IsNameCharacter);
}

std::string TListStateStore::Read(std::string_view window) const
{
    if (!IsWindowName(window)) {
        return {};
    }
    try {
        return ReadSettingsFile(FFolder / (std::string(window) + ".xml")).value_or(std::string());
    } catch (const std::exception&) {
        // An unreadable state is no state: the window opens with its default filters.
        return {};
    }
}

void TListStateStore::Write(std::string_view window, std::string_view state) const
{
    if (IsWindowName(window)) {
        ReplaceSettingsFile(FFolder / (std::string(window) + ".xml"), state);
    }
}

} // namespace Velmocommons
