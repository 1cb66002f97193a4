/*
 * Keeps an nftables ruleset on disk so that it is loaded again at boot. The rules file is written
 * first and the main configuration is extended afterwards, so the include line never names a file
 * that is not there yet. Both go through ReplaceFile, and failures leave as EFirewallError with an
 * errno as the code.
 */
#include "firewall/NftablesBootFiles.h"

#include "firewall/FirewallBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Kvsrvnetfw {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error)
{
    throw EFirewallError(error, "Cannot write " + path.string() + ": " + std::strerror(error) + ".");
}

// The text in place of the file's, with the old file's owner and mode (the mode given when new).
void ReplaceFile(const std::filesystem::path& path, const std::string& text, mode_t newMode)
{
    // The temporary lies in the target's own folder because rename cannot cross file systems.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        Fail(path, errno);
    }
    struct stat old
    {
    };
    const bool existed = ::stat(path.c_str(), &old) == 0;
    int error = 0;
    // Keeps the errno of the first failed step only, so the later cleanup calls cannot hide the
    // cause.
    const auto step = [&error](bool done) {
        if (!done && error == 0) {
            error = errno;
        }
    };
    // mkostemp creates the file readable by its owner alone, so the mode has to be set in either
    // case.
    step(::fchmod(file, existed ? old.st_mode & 07777 : newMode) == 0);
    step(!existed || ::fchown(file, old.st_uid, old.st_gid) == 0);
    // write may take only part of the text, so the loop goes on from the bytes already written.
    for (std::size_t done = 0; error == 0 && done < text.size();) {
        const ssize_t count = ::write(file, text.data() + done, text.size() - done);
        step(count > 0);
        done += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    // The data is flushed before the rename, so the new name does not point at unwritten contents.
    // After an error both are skipped, while close still runs.
    step(error != 0 || ::fsync(file) == 0);
    step(::close(file) == 0);
    step(error != 0 || ::rename(temporary.c_str(), path.c_str()) == 0);
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail(path, error);
    }
}

bool HoldsLine(const std::string& text, const std::string& wanted)
{
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto first = line.find_first_not_of(" \t");
        const auto last = line.find_last_not_of(" \t\r");
        // Indentation and a trailing carriage return are ignored, but a commented-out line still
        // differs from the wanted one.
        if (first != std::string::npos && line.substr(first, last - first + 1) == wanted) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string NftablesIncludeLine(const std::string& name)
{
    // The path is the one nft sees at boot, so root is left out: "orvanta" gives include
    // "/etc/nftables.d/orvanta.nft".
    return "include \"/" + std::string(NftablesRulesFolder) + "/" + name + ".nft\"";
}

void WriteNftablesBootFiles(const std::filesystem::path& root, const std::string& name, const std::string& ruleset)
{
    const std::filesystem::path folder = root / NftablesRulesFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Fail(folder, error.value());
    }
    ReplaceFile(folder / (name + ".nft"), ruleset, 0644);

    const std::filesystem::path configuration = root / NftablesConfiguration;
    std::string content = "#!/usr/sbin/nft -f\n";
    if (std::filesystem::exists(configuration, error)) {
        std::ifstream file(configuration, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file.is_open() || file.bad()) {
            throw EFirewallError(EACCES, "Cannot read " + configuration.string() + ".");
        }
    }
    const std::string include = NftablesIncludeLine(name);
    if (HoldsLine(content, include)) {
        return;
    }
    // The added block begins with a line break itself, so this one secures the blank line before
    // its comment.
    if (!content.empty() && content.back() != '\n') {
        content += '\n';
    }
    ReplaceFile(configuration, content + "\n# The server's port, opened by kvsrvnetfw.\n" + include + "\n", 0755);
}

} // namespace Kvsrvnetfw
