/*
 * Holds one client's named variables in memory during a request and in a text file between
 * requests. OpenFromRequest or Load fills them from the file, the setters change them in memory,
 * and Save alone writes them back. Without an id, Load, Save, Delete and ClearVariables do
 * nothing. The remembered file text steers Save: it skips an unchanged file, creates one for a new
 * id and otherwise replaces the old one by a rename.
 */
#include "server/framework/sessions/VelmoServerSession.h"

#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/http/PostArray.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

namespace Velmoserver {

using Velmocommons::EFileError;

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    // The form of std::equal with both ends also compares lengths. Only A to Z are folded, so the
    // locale plays no part and UTF-8 bytes must match exactly.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string LowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Names the folder only: a session file's name is the secret part of its id.
[[noreturn]] void RaiseFileError(std::string_view what, const std::filesystem::path& folder)
{
    // The message is taken from errno, so a caller that cleans up first has to put the failed
    // call's value back.
    throw EFileError(std::string(what) + " " + folder.string() + ": " + std::strerror(errno));
}

// Writes the whole text to the descriptor; false on failure.
bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        // One call may take only part of the text; the loop offers the rest again and repeats a
        // call that a signal interrupted.
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

TVelmoServerSession::TVelmoServerSession(const TPostArray& fields, std::filesystem::path folder)
    : FFields(fields), FFolder(std::move(folder))
{
}

bool TVelmoServerSession::IsWellFormedId(std::string_view id)
{
    // The size is tested first, which keeps the iterator offset in range. The alphabet has no
    // slash or dot, so an accepted id cannot lead FilePath out of the folder.
    return id.size() == IdPrefix.size() + IdRandomLength && id.starts_with(IdPrefix) &&
           std::all_of(id.begin() + static_cast<std::ptrdiff_t>(IdPrefix.size()), id.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

std::string TVelmoServerSession::FileNameOf(std::string_view id)
{
    // Cuts by length without looking at the prefix. An id shorter than the prefix gives an empty
    // name, where substr would throw for a start past the end.
    return std::string(id.substr(std::min(id.size(), IdPrefix.size())));
}

std::filesystem::path TVelmoServerSession::FilePath(std::string_view id) const
{
    // The id is not checked here: callers that hold an id from outside test it with IsWellFormedId
    // first.
    return FFolder / FileNameOf(id.empty() ? std::string_view(FId) : id);
}

std::string TVelmoServerSession::GenerateSessionId() const
{
    // Lower-casing the letters of the 62-character alphabet gives digits weight 1 and letters
    // weight 2, as the ids of this system have always been drawn. No look for a file of the id:
    // 32 random characters do not meet another's, and the first save would refuse to replace one.
    return std::string(IdPrefix) + LowerAscii(Velmocommons::RandomText(IdRandomLength, true));
}

void TVelmoServerSession::Load()
{
    if (FId.empty()) {
        return;
    }
    std::optional<std::string> text = ReadRegularFile(FilePath());
    // Here a missing file is an error, while OpenFromRequest takes it as no session.
    if (!text) {
        RaiseFileError("Unable to open a session file in", FFolder);
    }
    SetStoredText(std::move(*text));
}

void TVelmoServerSession::OpenFromRequest()
{
    if (!FId.empty()) {
        return;
    }
    const std::string requested = FFields.GetRaw(RequestFields::SessionId);
    if (!IsWellFormedId(requested)) {
        return;
    }
    std::optional<std::string> text = ReadRegularFile(FilePath(requested));
    if (!text) {
        return;
    }
    // The id is adopted only after its file has been read, so a refused one leaves this object as
    // it was.
    FId = requested;
    SetStoredText(std::move(*text));
}

void TVelmoServerSession::SetStoredText(std::string text)
{
    FVariables.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line break still counts.
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string_view line(text.data() + start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        start = end + 1;
        // The first "=" divides the line, so a value may hold more of them: "a=b=c" gives the name
        // "a" and the value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string name = Velmocommons::AnsiTrimText(line.substr(0, equals));
        // The first of several equal names wins: after "Login=x", a line "login=y" is dropped.
        if (FindVariable(name) == nullptr) {
            FVariables.push_back({name, std::string(line.substr(equals + 1))});
        }
    }
    // Moved last, because the lines above are views into text. The text is kept as read rather
    // than as parsed, so a file with bare LF ends or dropped lines differs from what Save builds
    // and is rewritten then.
    FStoredText = std::move(text);
}

std::optional<std::string> TVelmoServerSession::ReadRegularFile(const std::filesystem::path& path) const
{
    // Every request reads its session's file: plain calls, one descriptor, no stream.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat info
    {
    };
    // Asked of the open descriptor rather than the path, so the file tested is the one that is
    // read.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t size = 0;
    for (;;) {
        // A file of unchanged size comes here too, before the last read: that read needs room,
        // since asking for 0 bytes returns 0 just as the end of the file does.
        if (size == text.size()) {
            // A file that grew since fstat is read to its end.
            text.resize(text.size() + 256);
        }
        const ssize_t read = ::read(descriptor, text.data() + size, text.size() - size);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            // close may change errno, which RaiseFileError reads.
            const int failure = errno;
            ::close(descriptor);
            errno = failure;
            RaiseFileError("Unable to read a session file in", FFolder);
        }
        if (read == 0) {
            break;
        }
        size += static_cast<std::size_t>(read);
    }
    ::close(descriptor);
    // Cuts off the part of the buffer that no read filled.
    text.resize(size);
    return text;
}

void TVelmoServerSession::Create()
{
    // Variables set before there was an id are kept, and the first Save writes them to the new
    // file.
    if (FId.empty()) {
        FId = GenerateSessionId();
        FStoredText.reset();
    }
}

void TVelmoServerSession::Begin()
{
    // Create does nothing once an id is taken, so this order prefers the request's stored session.
    OpenFromRequest();
    Create();
}

void TVelmoServerSession::ClearVariables()
{
    // Only memory is cleared; the file keeps its old variables until the next Save.
    if (!FId.empty()) {
        FVariables.clear();
    }
}

void TVelmoServerSession::Delete()
{
    if (FId.empty()) {
        return;
    }
    std::error_code error;
    // Must come before the id is cleared, as FilePath builds the name from it. A failed removal is
    // ignored, and the session is forgotten all the same.
    std::filesystem::remove(FilePath(), error);
    FVariables.clear();
    FId.clear();
    FStoredText.reset();
}

void TVelmoServerSession::RemoveEndedFiles(const std::vector<std::string>& ids) const
{
    // The result of unlink is not looked at, so a file that is already gone does not stop the
    // rest.
    for (const std::string& id : ids) {
        // Only a generated id names a file inside the folder.
        if (id != FId && IsWellFormedId(id)) {
            ::unlink(FilePath(id).c_str());
        }
    }
}

void TVelmoServerSession::EnsureFolder() const
{
    std::error_code error;
    if (std::filesystem::is_directory(FFolder, error)) {
        return;
    }
    if (FFolder.has_parent_path()) {
        std::filesystem::create_directories(FFolder.parent_path(), error);
    }
    // The last folder is made by mkdir so that it gets mode 0700 from the start. EEXIST is
    // accepted because another request may have made it since the test above.
    if (::mkdir(FFolder.c_str(), 0700) != 0 && errno != EEXIST) {
        RaiseFileError("Unable to create the session folder", FFolder);
    }
}

void TVelmoServerSession::Save()
{
    if (FId.empty()) {
        return;
    }
    std::string text;
    for (const TField& variable : FVariables) {
        text += variable.Name + "=" + variable.Value + "\r\n";
    }
    // Most requests change nothing (logtime moves once a second); creating and renaming files in the
    // one session folder on every request would make all sessions queue for it.
    if (FStoredText == text) {
        return;
    }
    EnsureFolder();
    const std::filesystem::path path = FilePath();
    if (!FStoredText) {
        WriteNewFile(path, text);
        FStoredText = std::move(text);
        return;
    }
    // The temporary file lies beside the real one, since rename replaces a file in one step only
    // within a file system. mkstemp writes the name it chose over the X's in this string.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data()); // owner-only
    if (descriptor < 0) {
        RaiseFileError("Unable to write a session file in", FFolder);
    }
    const bool written = WriteAll(descriptor, text);
    // Closed even after a failed write, so the descriptor does not leak; a failing close counts as
    // a failed write, because some errors show only then.
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int failure = errno;
        ::unlink(temporary.c_str());
        errno = failure;
        RaiseFileError("Unable to write a session file in", FFolder);
    }
    // Set only after the rename: when a save fails, the old text stays and the next Save tries
    // again.
    FStoredText = std::move(text);
}

void TVelmoServerSession::WriteNewFile(const std::filesystem::path& path, std::string_view text) const
{
    // Nobody reads a new session's file before the reply names it: it is made in place, owner-only,
    // under a name no other file has, without a temporary one to rename.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        RaiseFileError("Unable to write a session file in", FFolder);
    }
    const bool written = WriteAll(descriptor, text);
    const bool closed = ::close(descriptor) == 0;
    // A partly written file is removed; left behind, it would make O_EXCL refuse the same name at
    // the next Save.
    if (!written || !closed) {
        const int failure = errno;
        ::unlink(path.c_str());
        errno = failure;
        RaiseFileError("Unable to write a session file in", FFolder);
    }
}

const TVelmoServerSession::TField* TVelmoServerSession::FindVariable(std::string_view name) const
{
    const std::string trimmed = Velmocommons::AnsiTrimText(name);
    const auto found = std::find_if(FVariables.begin(), FVariables.end(),
                                    [&](const TField& variable) { return SameName(variable.Name, trimmed); });
    // The pointer leads into the vector and is valid only until a variable is added or removed.
    return found == FVariables.end() ? nullptr : &*found;
}

TVelmoServerSession::TField* TVelmoServerSession::FindVariable(std::string_view name)
{
    // The cast takes back only the const added on this line; the object itself is not const here.
    return const_cast<TField*>(std::as_const(*this).FindVariable(name));
}

void TVelmoServerSession::SetVariable(std::string_view name, std::string_view value)
{
    if (TField* variable = FindVariable(name)) {
        variable->Value = value;
    } else {
        FVariables.push_back({Velmocommons::AnsiTrimText(name), std::string(value)});
    }
}

void TVelmoServerSession::SetVariableInt64(std::string_view name, std::int64_t value)
{
    SetVariable(name, std::to_string(value));
}

std::string TVelmoServerSession::GetVariable(std::string_view name) const
{
    const TField* variable = FindVariable(name);
    return variable ? variable->Value : std::string();
}

std::int64_t TVelmoServerSession::GetVariableInt64(std::string_view name) const
{
    const std::string digits = Velmocommons::KeepIntegerChars(GetVariable(name));
    std::int64_t value = 0;
    // Without digits, or past 64 bits, from_chars reports an error and the result is 0. A caller
    // that must tell this from a stored 0 has to ask HasVariable or read the text.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

void TVelmoServerSession::RemoveVariable(std::string_view name)
{
    if (const TField* variable = FindVariable(name)) {
        // The distance from data() is the variable's index. Those behind it move down by one, so
        // indexes taken earlier no longer fit.
        FVariables.erase(FVariables.begin() + (variable - FVariables.data()));
    }
}

std::string TVelmoServerSession::GetVariableNameAt(std::size_t index) const
{
    return index < FVariables.size() ? FVariables[index].Name : std::string();
}

std::string TVelmoServerSession::GetVariableAt(std::size_t index) const
{
    return index < FVariables.size() ? FVariables[index].Value : std::string();
}

} // namespace Velmoserver
