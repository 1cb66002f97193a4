/*
 * Finds the shared libraries in one folder, checks type, owner and mode of the folder and then of
 * each file, and keeps those that load in FExtensions, in name order. LoadExtensions has to run
 * first, because the database, rights and backup calls just walk that list. A problem travels as
 * text, with an empty string for none, and ends as a warning in the log.
 */
#include "server/framework/extensions/VelmoServerExtensionsList.h"

#include "shared/foundation/application/MyApplication.h"
#include "server/framework/http/VelmoServerLog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace Velmoserver {

namespace {

constexpr std::string_view LibrarySuffix = ".so";

// Why the server must not trust the folder or file, or empty when it may.
std::string TrustProblem(const struct stat& info, bool folder)
{
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) {
        return folder ? "it is no folder" : "it is no regular file";
    }
    // The effective user is the one whose rights the process uses; a file of root is refused too
    // when the server runs as somebody else.
    if (info.st_uid != ::geteuid()) {
        return "it does not belong to the server's user";
    }
    // Read bits do not matter: 0644 passes, while 0602 & 0022 leaves 0002 and is refused.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return "it is writable by other users";
    }
    return {};
}

std::string TrustProblem(const std::filesystem::path& path, bool folder)
{
    struct stat info
    {
    };
    // lstat: a symbolic link is refused, whatever it points to.
    if (::lstat(path.c_str(), &info) != 0) {
        return std::strerror(errno);
    }
    return TrustProblem(info, folder);
}

void Notice(TVelmoServerLog* log, const std::string& text)
{
    if (log != nullptr) {
        log->Notice(text);
    }
}

void Warning(TVelmoServerLog* log, const std::string& text, const std::string& message)
{
    if (log != nullptr) {
        log->Warning(text, message);
    }
}

} // namespace

TVelmoServerExtensionsList::~TVelmoServerExtensionsList()
{
    // In a destructor the call reaches this class's version even if a derived class overrides it.
    UnloadExtensions();
}

void TVelmoServerExtensionsList::LoadExtensions(TVelmoServerLog* log)
{
    // The default is stored, so Folder() names it from here on.
    if (FFolder.empty()) {
        FFolder = std::filesystem::path(Velmocommons::MyApp().GetDirectory()) / "Ext";
    }
    std::error_code error;
    // The link itself is looked at, so a dangling link named "Ext" counts as present and is
    // refused with a warning below.
    if (!std::filesystem::exists(std::filesystem::symlink_status(FFolder, error))) {
        return;
    }
    if (const std::string problem = TrustProblem(FFolder, true); !problem.empty()) {
        Warning(log, "Extension folder " + FFolder.string() + " refused", problem);
        return;
    }
    std::vector<std::string> names;
    // An error while reading ends the loop without throwing; the names gathered so far are still
    // loaded.
    for (std::filesystem::directory_iterator entry(FFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() > LibrarySuffix.size() && name.ends_with(LibrarySuffix)) {
            names.push_back(name);
        }
    }
    if (names.empty()) {
        return;
    }
    // A directory lists its entries in no fixed order; sorting makes the order of loading and of
    // later questions repeatable.
    std::sort(names.begin(), names.end());
    Notice(log, std::to_string(names.size()) + " extension(s) found in " + FFolder.string() + ".");
    for (const std::string& name : names) {
        const std::filesystem::path path = FFolder / name;
        std::string problem = TrustProblem(path, false);
        auto extension = std::make_unique<TVelmoServerExtension>(FServer);
        extension->SetFilePath(path.string());
        // Load is not reached for a file with a problem, so nothing of it runs; otherwise Load can
        // put its own reason into the same string.
        if (problem.empty() && extension->Load(problem)) {
            FExtensions.push_back(std::move(extension));
            Notice(log, "Extension " + name + " loaded successfully.");
        } else {
            Warning(log, "Unable to load extension " + name, problem);
        }
    }
}

void TVelmoServerExtensionsList::UnloadExtensions()
{
    for (const std::unique_ptr<TVelmoServerExtension>& extension : FExtensions) {
        extension->Unload();
    }
}

void TVelmoServerExtensionsList::InitializeDatabases(TVelmoServerLog* log)
{
    for (const std::unique_ptr<TVelmoServerExtension>& extension : FExtensions) {
        // An extension that fails here stays in the list and is still asked later.
        if (!extension->InitializeDatabase()) {
            Warning(log,
                    "Database initialization failed for " +
                        std::filesystem::path(extension->FilePath()).filename().string() + ".",
                    {});
        }
    }
}

bool TVelmoServerExtensionsList::InitializeAccessRights(const Datacore::TBasicDataObject& user,
                                                        TAccessRightsRecord& rights) const
{
    // Without extensions the answer is true. After a refusal, rights may already hold what earlier
    // extensions added.
    return std::all_of(FExtensions.begin(), FExtensions.end(),
                       [&](const std::unique_ptr<TVelmoServerExtension>& extension) {
                           return extension->InitializeAccessRights(user, rights);
                       });
}

bool TVelmoServerExtensionsList::SkipTableFromBackup(std::int32_t tableId) const
{
    return std::any_of(FExtensions.begin(), FExtensions.end(),
                       [&](const std::unique_ptr<TVelmoServerExtension>& extension) {
                           return extension->SkipTableFromBackup(tableId);
                       });
}

} // namespace Velmoserver
