#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {

class TAppSettingsBase;

// Hooks through which extensions read and write keys of their own, after the settings' own keys.
using TOnExtSettingsIniLoadProc = std::function<void(TAppSettingsBase& sender, TDBSafeMemIniFile& ini)>;
using TOnExtSettingsIniSaveProc = std::function<void(const TAppSettingsBase& sender, TDBSafeMemIniFile& ini)>;

// Stands in for a key of the system registry: its values are the keys of the section named after the
// key path in the user's settings store (TAppSettingsBase::RegistryFile).
struct TRegistryKey
{
    TDBSafeMemIniFile& Ini;
    std::string Path;
};

// Base of every settings class: derived classes only read and write their keys (DoLoad, DoSave); this
// class stores them as an INI file, an INI text (stream, lines, one text) or a registry key.
//
// Values that may hold any character go through EncodeSpecialChars; secret values through
// EncodeString, enciphered with the installation's settings key (see SettingsCipher.h).
class TAppSettingsBase
{
public:
    TAppSettingsBase() = default;
    TAppSettingsBase(const TAppSettingsBase&) = default;
    TAppSettingsBase& operator=(const TAppSettingsBase&) = default;
    virtual ~TAppSettingsBase() = default;

    // Whether files and texts get the HEAD section with the time they were made.
    bool IncludeHeader() const { return FIncludeHeader; }
    void SetIncludeHeader(bool value) { FIncludeHeader = value; }
    // Each hook is called when set, the Proc one first.
    void SetOnExtSettingsIniLoadProc(TOnExtSettingsIniLoadProc hook)
    {
        FOnExtSettingsIniLoadProc = std::move(hook);
    }
    void SetOnExtSettingsIniLoadEvent(TOnExtSettingsIniLoadProc hook)
    {
        FOnExtSettingsIniLoadEvent = std::move(hook);
    }
    void SetOnExtSettingsIniSaveProc(TOnExtSettingsIniSaveProc hook)
    {
        FOnExtSettingsIniSaveProc = std::move(hook);
    }
    void SetOnExtSettingsIniSaveEvent(TOnExtSettingsIniSaveProc hook)
    {
        FOnExtSettingsIniSaveEvent = std::move(hook);
    }

    // A missing file leaves the settings as they are.
    virtual void LoadFromFile(const std::filesystem::path& APath);
    // Keys already in the file that the settings do not write stay; the file is replaced whole.
    virtual void SaveToFile(const std::filesystem::path& APath) const;
    // The stream holds the bytes of the INI text.
    virtual void LoadFromStream(std::string_view AStream);
    virtual void SaveToStream(std::string& AStream) const;
    virtual void LoadFromRegistry(std::string_view APath);
    virtual void SaveToRegistry(std::string_view APath) const;
    virtual std::vector<std::string> AsStrings() const;
    virtual void FromStrings(const std::vector<std::string>& AStrings);
    virtual std::string AsString() const;
    virtual void FromString(std::string_view AString);

    // Line feed, carriage return, space and double quote become U+00FA, U+0171, U+00F7 and U+016F.
    // Every other control character becomes U+00A4 and its caret letter (tab: "¤I"), and the five
    // marks themselves get U+00A4 in front, so that decoding gives back every text exactly; the result
    // holds no control character, space or double quote.
    static std::string EncodeSpecialChars(std::string_view text);
    // A U+00A4 that starts no escape stays as it is.
    static std::string DecodeSpecialChars(std::string_view text);

    // The key of the installation this process works for (the server's key file, or the one the
    // server handed at login); the empty text forgets it. EConvertError for a text of another length.
    static void SetInstallationKey(std::string key);
    // The settings key: the one set in this program's INI file, else the installation's, else the
    // default one.
    static std::string StringEncodingKey();
    // The empty text gives the empty text. See EncipherSettingsValue and DecipherSettingsValue.
    // Encoding uses StringEncodingKey; decoding also opens a value written under the default key before
    // the installation had its own. A text that neither opens raises EConvertError.
    static std::string EncodeString(std::string_view text);
    static std::string DecodeString(std::string_view hex);

    // A value outside AMin..AMax becomes AMin (not the nearer bound).
    template <typename T>
    requires std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t>
    static T EnsureIntegralRange(T value, T AMin, T AMax)
    {
        return value < AMin || value > AMax ? AMin : value;
    }
    // An odd value becomes AMin as well.
    template <typename T>
    requires std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t>
    static T EnsureIntegralExponentialRange(T value, T AMin, T AMax)
    {
        return value % 2 != 0 ? AMin : EnsureIntegralRange(value, AMin, AMax);
    }

    // The file of the settings store that stands in for the registry: registry.ini in the
    // configuration folder.
    static std::filesystem::path RegistryFile();

protected:
    virtual void DoLoad(TDBSafeMemIniFile& ini) = 0;
    virtual void DoSave(TDBSafeMemIniFile& ini) const = 0;
    virtual void DoLoad(const TRegistryKey& key) = 0;
    virtual void DoSave(const TRegistryKey& key) const = 0;

    // Readers give the default when the value is missing or unreadable.
    virtual bool ReadBool(const TRegistryKey& key, std::string_view name, bool def) const;
    virtual void WriteBool(const TRegistryKey& key, std::string_view name, bool value) const;
    virtual std::string ReadString(const TRegistryKey& key, std::string_view name,
                                   std::string_view def) const;
    virtual void WriteString(const TRegistryKey& key, std::string_view name, std::string_view value) const;
    virtual std::int32_t ReadInteger(const TRegistryKey& key, std::string_view name, std::int32_t def) const;
    virtual void WriteInteger(const TRegistryKey& key, std::string_view name, std::int32_t value) const;

    // Section "HEAD", key "CreationDateTime": the local time as "yyyy-mm-dd hh:nn:ss", ":" being the
    // user's time separator.
    virtual void DoWriteHeader(TDBSafeMemIniFile& ini) const;

private:
    void LoadFromIni(TDBSafeMemIniFile& ini);
    void SaveToIni(TDBSafeMemIniFile& ini) const;

    bool FIncludeHeader = true;
    TOnExtSettingsIniLoadProc FOnExtSettingsIniLoadProc;
    TOnExtSettingsIniLoadProc FOnExtSettingsIniLoadEvent;
    TOnExtSettingsIniSaveProc FOnExtSettingsIniSaveProc;
    TOnExtSettingsIniSaveProc FOnExtSettingsIniSaveEvent;
};

} // namespace Velmocommons
