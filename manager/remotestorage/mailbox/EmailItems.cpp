#include "manager/remotestorage/mailbox/EmailItems.h"

#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/text/StrConv.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Remotefilestorage {

namespace {

static_assert(std::endian::native == std::endian::little, "the mailbox file is little-endian");

const char* const InvalidStructure = "Invalid mailbox file structure.";

template <typename T> void WriteValue(std::ostream& stream, T value)
{
    stream.write(reinterpret_cast<const char*>(&value), sizeof value);
}

std::uint64_t Remaining(std::istream& stream)
{
    const auto here = stream.tellg();
    stream.seekg(0, std::ios::end);
    const auto end = stream.tellg();
    stream.seekg(here);
    return here < 0 || end < here ? 0 : static_cast<std::uint64_t>(end - here);
}

template <typename T> T ReadValue(std::istream& stream)
{
    T value{};
    if (Remaining(stream) < sizeof value || !stream.read(reinterpret_cast<char*>(&value), sizeof value)) {
        throw EMailboxFileError(InvalidStructure);
    }
    return value;
}

void WriteText(std::ostream& stream, const std::string& text)
{
    const std::u16string units = Velmocommons::Utf8ToUtf16(text);
    WriteValue(stream, static_cast<std::int32_t>(units.size()));
    for (const char16_t unit : units) {
        WriteValue(stream, static_cast<std::uint16_t>(unit));
    }
}

std::string ReadText(std::istream& stream)
{
    // The count is taken as unsigned, so a negative one runs past the end as well.
    const auto count = static_cast<std::uint32_t>(ReadValue<std::int32_t>(stream));
    if (2ull * count > Remaining(stream)) {
        throw EMailboxFileError(InvalidStructure);
    }
    std::u16string units(count, u'\0');
    for (char16_t& unit : units) {
        unit = static_cast<char16_t>(ReadValue<std::uint16_t>(stream));
    }
    return Velmocommons::Utf16ToUtf8(units);
}

bool SameLine(const std::string& left, const std::string& right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

void TEmailFile::SaveToStream(std::ostream& stream) const
{
    WriteText(stream, Name);
    WriteText(stream, Description);
    WriteValue(stream, static_cast<double>(Modified));
    WriteValue(stream, StoredSize);
    WriteText(stream, Uidl);
    WriteValue(stream, static_cast<std::uint8_t>(HeadersPending ? 1 : 0));
    WriteText(stream, From);
    WriteValue(stream, static_cast<std::int32_t>(Recipients.size()));
    for (const std::string& recipient : Recipients) {
        WriteText(stream, recipient);
    }
}

void TEmailFile::LoadFromStream(std::istream& stream, int)
{
    Name = ReadText(stream);
    Description = ReadText(stream);
    Modified = ReadValue<double>(stream);
    StoredSize = ReadValue<std::int32_t>(stream);
    Uidl = ReadText(stream);
    HeadersPending = ReadValue<std::uint8_t>(stream) != 0;
    From = ReadText(stream);
    const std::int32_t count = ReadValue<std::int32_t>(stream);
    Recipients.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        Recipients.push_back(ReadText(stream));
    }
    ParseName();
}

int TEmailDirectory::CountPendingHeaders() const
{
    int pending = 0;
    for (unsigned i = 0; i < Count(); ++i) {
        pending += GetFile(i)->HeadersPending ? 1 : 0;
    }
    return pending;
}

void TEmailDirectory::SaveToFile(const std::string& path) const
{
    // Written beside and renamed, so that a failure leaves the previous file whole.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        WriteValue(stream, FormatVersion);
        WriteValue(stream, static_cast<std::int32_t>(Count()));
        for (unsigned i = 0; i < Count(); ++i) {
            GetFile(i)->SaveToStream(stream);
        }
        stream.flush();
        if (!stream) {
            stream.close();
            std::filesystem::remove(temporary);
            throw Velmocommons::Exception("Cannot write the mailbox file " + path + ".");
        }
    }
    std::filesystem::rename(temporary, path);
}

void TEmailDirectory::LoadFromFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw Velmocommons::Exception("Cannot open the mailbox file " + path + ".");
    }
    const std::uint64_t size = Remaining(stream);
    if (size == 0) {
        Clear();
        return;
    }
    if (size < 8) {
        throw EMailboxFileError(InvalidStructure);
    }
    const auto version = ReadValue<std::int32_t>(stream);
    const auto count = ReadValue<std::int32_t>(stream);
    Clear();
    for (std::int32_t i = 0; i < count; ++i) {
        auto* file = new TEmailFile(this);
        Add(file);
        file->LoadFromStream(stream, version);
    }
}

void TEmailDirectory::SyncWithUidl(const std::vector<std::string>& uidl)
{
    for (unsigned i = 0; i < Count();) {
        if (MessageNumberOf(uidl, GetFile(i)->Uidl) == 0) {
            Remove(GetItem(i));
        } else {
            ++i;
        }
    }
    for (const std::string& line : uidl) {
        bool known = false;
        for (unsigned i = 0; i < Count() && !known; ++i) {
            known = SameLine(GetFile(i)->Uidl, line);
        }
        if (!known) {
            auto* file = new TEmailFile(this);
            file->Uidl = line;
            file->Modified = Velmocommons::Now();
            Add(file);
        }
    }
}

int MessageNumberOf(const std::vector<std::string>& uidl, const std::string& line)
{
    for (std::size_t i = 0; i < uidl.size(); ++i) {
        if (SameLine(uidl[i], line)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

} // namespace Remotefilestorage
