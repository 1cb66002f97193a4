#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoserver {

class TPostArray;

// The session folder's name in the server's data folder.
inline constexpr std::string_view SessionFolderName = "Sessions";

// The client's session within one request: its id and its named variables (logged, id, login,
// privileges, logtime...), kept between requests in one file per session in the session folder.
//
// Session state exists only after a successful login: an id the client sends is taken only when it
// has the form of a generated id and its file exists, so an unknown or forged id leaves this object
// without an id and nothing is written. Ids come from a cryptographic random source.
//
// File format: one "name=value" line per variable, CR LF ended, values UTF-8. Files and their
// folder are owner-only. A save replaces the file in one step, so a concurrent request of the same
// session reads either the old or the new variables, never a torn file (the later save wins).
class TVelmoServerSession
{
public:
    struct TField
    {
        std::string Name; // trimmed
        std::string Value;
    };

    static constexpr std::string_view IdPrefix = "VELMOSESSID_";
    static constexpr std::size_t IdRandomLength = 32;

    // fields: the request's form fields (its "sessionid"); folder: the session folder.
    TVelmoServerSession(const TPostArray& fields, std::filesystem::path folder);

    const std::string& Id() const { return FId; }
    const std::filesystem::path& GetFolder() const { return FFolder; }

    // Whether the text has the form of a generated id: the prefix and 32 characters of 0-9, a-z.
    static bool IsWellFormedId(std::string_view id);
    // The id without its prefix: the name of its file.
    static std::string FileNameOf(std::string_view id);
    // The file of the id; an empty id means this session's.
    std::filesystem::path FilePath(std::string_view id = {}) const;
    // A new random id. Velmocommons::Exception when the random source fails.
    std::string GenerateSessionId() const;

    // Replaces the variables by the file's; nothing without an id. EFileError when it cannot be read.
    void Load();
    // Takes the request's "sessionid" when this object has no id yet and the id is a well-formed one
    // whose file exists, and loads its variables; any other id is ignored.
    void OpenFromRequest();
    // A new id when this object has none.
    void Create();
    // At login: the request's session when it names a stored one, otherwise a new id.
    void Begin();
    // Removes the variables (the id stays).
    void ClearVariables();
    // Removes the file and the variables and forgets the id.
    void Delete();
    // Removes the files of other sessions whose rows are gone. An id of another form (a row the
    // database may hold from elsewhere) and this session's own id are left alone.
    void RemoveEndedFiles(const std::vector<std::string>& ids) const;
    // Writes the variables to the file of the id (the folder is made when missing); nothing without
    // an id. EFileError when the file cannot be written.
    void Save();

    std::size_t GetVariableCount() const { return FVariables.size(); }
    // Names are matched without regard to ASCII case, the asked name trimmed.
    bool HasVariable(std::string_view name) const { return FindVariable(name) != nullptr; }
    // Sets the variable, appended under its trimmed name when new.
    void SetVariable(std::string_view name, std::string_view value);
    void SetVariableInt64(std::string_view name, std::int64_t value);
    // The value; empty when there is no such variable.
    std::string GetVariable(std::string_view name) const;
    // The digits of the value with a minus before the first; 0 without digits or beyond 64 bits.
    std::int64_t GetVariableInt64(std::string_view name) const;
    bool GetVariableBool(std::string_view name) const { return GetVariableInt64(name) != 0; }
    void RemoveVariable(std::string_view name);
    // Empty for an index out of range.
    std::string GetVariableNameAt(std::size_t index) const;
    std::string GetVariableAt(std::size_t index) const;

private:
    // Takes the variables of a file's text.
    void SetStoredText(std::string text);
    // The whole file; none when it cannot be opened or is no regular file. EFileError when it
    // cannot be read.
    std::optional<std::string> ReadRegularFile(const std::filesystem::path& path) const;
    const TField* FindVariable(std::string_view name) const;
    TField* FindVariable(std::string_view name);
    void EnsureFolder() const;
    // The first file of a new id; EFileError when it cannot be made or written (nothing is left).
    void WriteNewFile(const std::filesystem::path& path, std::string_view text) const;

    std::vector<TField> FVariables;
    std::string FId;
    // What the file of FId holds (read or written by this object): a save that would write the same
    // text leaves the file alone. None for a new id, whose file is not made yet.
    std::optional<std::string> FStoredText;
    const TPostArray& FFields;
    std::filesystem::path FFolder;
};

} // namespace Velmoserver
