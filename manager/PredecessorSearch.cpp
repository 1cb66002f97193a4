#include "manager/PredecessorSearch.h"

#include <algorithm>
#include <cctype>

namespace Kvmanager {

namespace {

constexpr std::string_view PredecessorName = "lumeo";

bool NamesPredecessor(const std::string& entry)
{
    return entry.size() >= PredecessorName.size() &&
           std::equal(PredecessorName.begin(), PredecessorName.end(), entry.begin(), [](char name, char letter) {
               return name == std::tolower(static_cast<unsigned char>(letter));
           });
}

} // namespace

std::optional<std::filesystem::path> FindLmDatabase(const TUninstallEntries& entries)
{
    for (const std::string& entry : entries.EntryNames()) {
        if (!NamesPredecessor(entry)) {
            continue;
        }
        const std::optional<std::string> folder = entries.InstallLocation(entry);
        if (!folder || folder->empty()) {
            continue;
        }
        const std::filesystem::path candidate = std::filesystem::path(*folder) / "lm.dat";
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace Kvmanager
