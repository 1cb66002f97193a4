#include "client/printouts/images/ExchangedFiles.h"

#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Docoutput {

namespace {

constexpr auto OwnerOnlyFolder = std::filesystem::perms::owner_all;
constexpr auto OwnerOnlyFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

} // namespace

Datacore::TRequest ExtendedActionRequest(Protocol::TExtendedAction action)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(action)));
    return request;
}

std::string ReplyValue(const std::vector<std::string>& lines, const std::string& name)
{
    for (const std::string& line : lines) {
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 && line[name.size()] == '=') {
            return line.substr(name.size() + 1);
        }
    }
    return {};
}

std::string LowerText(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string TrimmedText(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool MakePrivateFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (part.empty() || std::filesystem::is_directory(made, error)) {
            continue;
        }
        if (!std::filesystem::create_directory(made, error) || error) {
            return false;
        }
        std::filesystem::permissions(made, OwnerOnlyFolder, error);
    }
    // The scope's own folder is owner-only even when an older program made it.
    std::filesystem::permissions(folder, OwnerOnlyFolder, error);
    return std::filesystem::is_directory(folder, error);
}

bool WritePrivateFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::error_code error;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        std::filesystem::permissions(temporary, OwnerOnlyFile, error);
        if (!file || error || !file.write(bytes.data(), std::streamsize(bytes.size())) || !file.flush()) {
            file.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace Docoutput
