/*
 * Loads and saves the settings that TGxServerSettings adds to its base class, in an ini file or
 * under a registry key. Tables pair the stored names with pointers to members, and loops over them
 * drive loading, saving and the list of allowed ranges, so a new table entry reaches all of these
 * at once. Each load and save lets the base class do its part first. Reads pass the member's
 * present value as the default. The ini file has sections, while the registry is flat and needs
 * names that are unique without them.
 */
#include "server/host/GxServerSettings.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/KsefStatus.h"

#include <array>
#include <string_view>

namespace Velmoserver {

using namespace Velmocommons;

namespace {

constexpr std::string_view SectionKsef = "KSEF";
constexpr std::string_view SectionAdministrator = "ADMINISTRATOR";
constexpr std::string_view KeyInitialPassword = "InitialPassword";

// The registry stores a switch under Key alone, so Key must differ from the other names used there
// without a section, such as those in Paths.
struct TSwitchKey
{
    std::string_view Section;
    std::string_view Key;
    bool TGxServerSettings::*Value;
};

// The count must match the entries. Too small a count does not compile, but too large a one leaves
// entries with null member pointers, which the loops would then follow.
constexpr std::array<TSwitchKey, 5> Switches = {{
    {"REGON", "EnableRegonSearch", &TGxServerSettings::EnableRegonSearch},
    {"VIES", "EnableViesSearch", &TGxServerSettings::EnableViesSearch},
    {"VATREGISTER", "EnableVatRegisterSearch", &TGxServerSettings::EnableVatRegisterSearch},
    {"NBP", "EnableCurrencySearch", &TGxServerSettings::EnableCurrencySearch},
    {SectionKsef, "KsefConfigure", &TGxServerSettings::KsefConfigure},
}};

struct TLimitKey
{
    std::string_view Section;
    std::string_view Key;
    std::int32_t TGxServerSettings::*Value;
    // Upper end of the range that ValueRanges reports, in the unit of the setting itself: 1024 *
    // 1024 KB and 1024 MB are both 1 GiB.
    std::int32_t Max;
};

// 1 GiB: beyond any image a document needs.
constexpr std::array<TLimitKey, 2> Limits = {{
    {"DESIGNERIMAGES", "MaxImageKB", &TGxServerSettings::MaxDesignerImageKB, 1024 * 1024},
    {"DESIGNERIMAGES", "MaxImagesPerUserMB", &TGxServerSettings::MaxDesignerImagesPerUserMB, 1024},
}};

// Has no section of its own, because these entries are read and written under SectionKsef.
struct TPathKey
{
    std::string_view Key;
    std::string TGxServerSettings::*Value;
};

constexpr std::array<TPathKey, 8> Paths = {{
    {"KsefAccessCerFilePath", &TGxServerSettings::KsefAccessCerFilePath},
    {"KsefAccessKeyFilePath", &TGxServerSettings::KsefAccessKeyFilePath},
    {"KsefOfflineCerFilePath", &TGxServerSettings::KsefOfflineCerFilePath},
    {"KsefOfflineKeyFilePath", &TGxServerSettings::KsefOfflineKeyFilePath},
    {"KsefDemoAccessCerFilePath", &TGxServerSettings::KsefDemoAccessCerFilePath},
    {"KsefDemoAccessKeyFilePath", &TGxServerSettings::KsefDemoAccessKeyFilePath},
    {"KsefDemoOfflineCerFilePath", &TGxServerSettings::KsefDemoOfflineCerFilePath},
    {"KsefDemoOfflineKeyFilePath", &TGxServerSettings::KsefDemoOfflineKeyFilePath},
}};

struct TAddressKey
{
    std::string_view Section;
    std::string_view Key;
    // Points into the register settings and not into TGxServerSettings, so it is applied to the
    // member Registers, where the other tables use this.
    std::string Registers::TRegisterSettings::*Value;
};

constexpr std::array<TAddressKey, 8> Addresses = {{
    {"REGON", "ServiceUrl", &Registers::TRegisterSettings::RegonUrl},
    {"REGON", "UserKey", &Registers::TRegisterSettings::RegonUserKey},
    {"VIES", "ServiceUrl", &Registers::TRegisterSettings::ViesUrl},
    {"VIES", "TestServiceUrl", &Registers::TRegisterSettings::ViesTestUrl},
    {"VATREGISTER", "ApiUrl", &Registers::TRegisterSettings::VatRegisterUrl},
    {"NBP", "ApiUrl", &Registers::TRegisterSettings::NbpApiUrl},
    {"NBP", "RateFilesUrl", &Registers::TRegisterSettings::NbpRateFilesUrl},
    {"HEAD", "RegistersTrustedCertificatesFile", &Registers::TRegisterSettings::TrustedCertificatesFile},
}};

// The registry has no sections: several sections share a key name, so it takes the section's.
std::string RegistryName(const TAddressKey& entry)
{
    // ServiceUrl, for example, occurs under both REGON and VIES; the results REGONServiceUrl and
    // VIESServiceUrl keep the two apart. Changing this form would orphan values already saved.
    return std::string(entry.Section) + std::string(entry.Key);
}

// The default KSeF environment is demo or production; any other value becomes demo.
std::int32_t CheckedKsefMode(std::int32_t mode)
{
    // Falling back to demo means that a mistyped number cannot select production.
    const auto demo = static_cast<std::int32_t>(Protocol::TKsefMode::Demo);
    return mode == demo || mode == static_cast<std::int32_t>(Protocol::TKsefMode::Production) ? mode : demo;
}

} // namespace

// Appends to the ranges of the base settings. A switch may be 0 or 1, while a limit starts at 1,
// so 0 is not a way to say unlimited. No range is added here for KsefMode, which loading corrects
// by itself.
std::vector<TSettingRange> TGxServerSettings::ValueRanges()
{
    std::vector<TSettingRange> ranges = ServerSettingRanges();
    for (const TSwitchKey& entry : Switches) {
        ranges.push_back({entry.Section, entry.Key, 0, 1});
    }
    for (const TLimitKey& entry : Limits) {
        ranges.push_back({entry.Section, entry.Key, 1, entry.Max});
    }
    return ranges;
}

void TGxServerSettings::DoLoad(TDBSafeMemIniFile& ini)
{
    TVelmoServerSettings::DoLoad(ini);
    for (const TSwitchKey& entry : Switches) {
        this->*entry.Value = ini.ReadBool(entry.Section, entry.Key, this->*entry.Value);
    }
    KsefMode = CheckedKsefMode(ini.ReadInteger(SectionKsef, "KsefMode", KsefMode));
    for (const TPathKey& entry : Paths) {
        // Blanks around a path typed into the file are removed, as they are for the addresses
        // below; otherwise they would become part of the file name.
        this->*entry.Value = AnsiTrimText(ini.ReadString(SectionKsef, entry.Key, this->*entry.Value));
    }
    for (const TLimitKey& entry : Limits) {
        this->*entry.Value = ini.ReadInteger(entry.Section, entry.Key, this->*entry.Value);
    }
    for (const TAddressKey& entry : Addresses) {
        Registers.*entry.Value = AnsiTrimText(ini.ReadString(entry.Section, entry.Key, Registers.*entry.Value));
    }
    // Not trimmed, unlike the paths and addresses: blanks at either end may belong to the
    // password.
    InitialAdminPassword = ini.ReadString(SectionAdministrator, KeyInitialPassword, InitialAdminPassword);
}

// Must use the same sections and keys as the ini load above; a value written under another name
// would not be found at the next start.
void TGxServerSettings::DoSave(TDBSafeMemIniFile& ini) const
{
    TVelmoServerSettings::DoSave(ini);
    for (const TSwitchKey& entry : Switches) {
        ini.WriteBool(entry.Section, entry.Key, this->*entry.Value);
    }
    ini.WriteInteger(SectionKsef, "KsefMode", KsefMode);
    for (const TPathKey& entry : Paths) {
        ini.WriteString(SectionKsef, entry.Key, this->*entry.Value);
    }
    for (const TLimitKey& entry : Limits) {
        ini.WriteInteger(entry.Section, entry.Key, this->*entry.Value);
    }
    for (const TAddressKey& entry : Addresses) {
        ini.WriteString(entry.Section, entry.Key, Registers.*entry.Value);
    }
    ini.WriteString(SectionAdministrator, KeyInitialPassword, InitialAdminPassword);
}

void TGxServerSettings::DoLoad(const TRegistryKey& key)
{
    TVelmoServerSettings::DoLoad(key);
    for (const TSwitchKey& entry : Switches) {
        this->*entry.Value = ReadBool(key, entry.Key, this->*entry.Value);
    }
    KsefMode = CheckedKsefMode(ReadInteger(key, "KsefMode", KsefMode));
    for (const TPathKey& entry : Paths) {
        this->*entry.Value = ReadString(key, entry.Key, this->*entry.Value);
    }
    for (const TLimitKey& entry : Limits) {
        // Section and key are joined as in RegistryName, giving DESIGNERIMAGESMaxImageKB for the
        // first limit. The save below builds the same name, and the two must change together.
        this->*entry.Value =
            ReadInteger(key, std::string(entry.Section) + std::string(entry.Key), this->*entry.Value);
    }
    for (const TAddressKey& entry : Addresses) {
        Registers.*entry.Value = ReadString(key, RegistryName(entry), Registers.*entry.Value);
    }
    InitialAdminPassword = ReadString(key, KeyInitialPassword, InitialAdminPassword);
}

// Switches and paths go under their bare keys, limits and addresses under section plus key,
// exactly as the registry load reads them.
void TGxServerSettings::DoSave(const TRegistryKey& key) const
{
    TVelmoServerSettings::DoSave(key);
    for (const TSwitchKey& entry : Switches) {
        WriteBool(key, entry.Key, this->*entry.Value);
    }
    // Written as it stands: CheckedKsefMode is applied when loading, not here.
    WriteInteger(key, "KsefMode", KsefMode);
    for (const TPathKey& entry : Paths) {
        WriteString(key, entry.Key, this->*entry.Value);
    }
    for (const TLimitKey& entry : Limits) {
        WriteInteger(key, std::string(entry.Section) + std::string(entry.Key), this->*entry.Value);
    }
    for (const TAddressKey& entry : Addresses) {
        WriteString(key, RegistryName(entry), Registers.*entry.Value);
    }
    WriteString(key, KeyInitialPassword, InitialAdminPassword);
}

} // namespace Velmoserver
