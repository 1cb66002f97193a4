#include "manager/remotestorage/core/RemoteItems.h"

#include "manager/remotestorage/core/ArchiveNames.h"
#include "shared/foundation/application/Version.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/dates/DateUtils.h"

#include <charconv>
#include <chrono>
#include <random>
#include <regex>

namespace Remotefilestorage {

namespace {

const std::regex& ArchiveNamePattern()
{
    static const std::regex pattern("^(LM|TQ|KV|YB)_(\\d{6})_(DAT|INI)_(\\d{14})_(\\d+)_(\\d{3})$",
                                    std::regex::ECMAScript | std::regex::icase);
    return pattern;
}

int Digits(const std::string& text, std::size_t at, std::size_t count)
{
    return std::stoi(text.substr(at, count));
}

std::string RandomPart()
{
    static std::mt19937 generator(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const std::string digits = std::to_string(std::uniform_int_distribution<int>(0, 999)(generator));
    return std::string(3 - digits.size(), '0') + digits;
}

std::string UpperAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

} // namespace

TRemoteItem::TRemoteItem(TRemoteDirectory* parent)
    : Parent(parent), Client(parent != nullptr ? parent->Client : nullptr), Modified(Velmocommons::Now())
{
}

TRemoteFile::TRemoteFile(TRemoteDirectory* parent)
    : TRemoteItem(parent), TimeStamp(Velmocommons::Now()), ProductId(ManagerProductId),
      Version(Velmocommons::BuildVersion::ProductVersion)
{
}

bool TRemoteFile::ParseName()
{
    const std::string upper = UpperAscii(Name);
    std::smatch match;
    if (!std::regex_match(upper, match, ArchiveNamePattern())) {
        return false;
    }
    const std::string stamp = match[4];
    const auto date =
        Velmocommons::TryEncodeDate(Digits(stamp, 0, 4), Digits(stamp, 4, 2), Digits(stamp, 6, 2));
    const auto time =
        Velmocommons::TryEncodeTime(Digits(stamp, 8, 2), Digits(stamp, 10, 2), Digits(stamp, 12, 2));
    const std::string size = match[5];
    std::int64_t sizeValue = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), sizeValue);
    // A size that no 64-bit number holds marks a stranger's file, not a broken listing.
    if (!date || !time || error != std::errc() || end != size.data() + size.size()) {
        return false;
    }
    TimeStamp = *date + *time;
    ProductId = ProductIdOf(match[1].str());
    Version = VersionFromDigits(match[2].str());
    Caption = ProductDisplayName(ProductId) + " " + Version;
    Kind = match[3] == "DAT" ? akDatabase : akSettings;
    ArchiveSize = static_cast<std::uint32_t>(static_cast<std::uint64_t>(sizeValue));
    return true;
}

bool TRemoteFile::BuildName()
{
    const std::string code = ProductCodeOf(ProductId);
    if (code.empty() || (Kind != akDatabase && Kind != akSettings)) {
        return false;
    }
    Name = code + "_" + VersionDigits(Version) + "_" + (Kind == akDatabase ? "DAT" : "INI") + "_" +
           Velmocommons::FormatDateTime("yyyymmddhhnnss", TimeStamp) + "_" + std::to_string(ArchiveSize) +
           "_" + RandomPart();
    return true;
}

TRemoteDirectory::TRemoteDirectory(TRemoteDirectory* parent) : TRemoteItem(parent) {}

bool TRemoteDirectory::ParseName()
{
    Caption = "[" + Name + "]";
    return true;
}

TRemoteItem* TRemoteDirectory::FindByName(const std::string& name) const
{
    for (int i = 0; i < Items.getCount(); ++i) {
        if (Items.getPointer(i)->Name == name) {
            return Items.getPointer(i);
        }
    }
    return nullptr;
}

} // namespace Remotefilestorage
