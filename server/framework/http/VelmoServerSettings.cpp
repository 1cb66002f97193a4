/*
 * Moves the listener and log settings between the object's fields and two stores, an ini file and
 * a registry key. The DoLoad and DoSave of each store mirror each other, so a new setting needs a
 * line in all four and, if it is a number or a switch, an entry in ServerSettingRanges. The ini
 * form groups the keys in two sections, while the registry form reads and writes the same names
 * without sections. Loading enforces no range itself; for the ini file that is the work of
 * CheckSettingValues.
 */
#include "server/framework/http/VelmoServerSettings.h"

#include "shared/foundation/numbers/VatRateTexts.h"

namespace Velmoserver {

using namespace Velmocommons;

namespace {

// The section names here and the key names below must agree with the table in ServerSettingRanges,
// or a value would be loaded without its range having been checked.
constexpr std::string_view SectionHttpServer = "HTTPSERVER";
constexpr std::string_view SectionLogs = "LOGS";

} // namespace

void TVelmoServerSettings::DoLoad(TDBSafeMemIniFile& ini)
{
    // The fallback is the field itself: on a fresh object a missing Port gives 80, but on one that
    // already holds 8080 it stays 8080 rather than going back to the class default.
    Port = ini.ReadInteger(SectionHttpServer, "Port", Port);
    UseSSL = ini.ReadBool(SectionHttpServer, "UseSSL", UseSSL);
    // The three texts are trimmed, so that spaces around a value do not become part of an address
    // or a file name; an address of spaces alone thus ends up empty, which stands for every
    // interface.
    ListenAddress = AnsiTrimText(ini.ReadString(SectionHttpServer, "ListenAddress", ListenAddress));
    SSLCertificateFile =
        AnsiTrimText(ini.ReadString(SectionHttpServer, "SSLCertificateFile", SSLCertificateFile));
    SSLPrivateKeyFile =
        AnsiTrimText(ini.ReadString(SectionHttpServer, "SSLPrivateKeyFile", SSLPrivateKeyFile));
    MaxConnections = ini.ReadInteger(SectionHttpServer, "MaxConnections", MaxConnections);
    MaxConnectionsPerAddress =
        ini.ReadInteger(SectionHttpServer, "MaxConnectionsPerAddress", MaxConnectionsPerAddress);
    MaxReplyMB = ini.ReadInteger(SectionHttpServer, "MaxReplyMB", MaxReplyMB);
    EnableProtocolLog = ini.ReadBool(SectionLogs, "EnableProtocolLog", EnableProtocolLog);
    LogRequestsOnError = ini.ReadBool(SectionLogs, "LogRequestsOnError", LogRequestsOnError);
    LogQueriesOnError = ini.ReadBool(SectionLogs, "LogQueriesOnError", LogQueriesOnError);
    // Sizes stay in the unit their names end in and are turned into bytes only at use:
    // TVelmoServerLog makes 262144 bytes of 256 KB and treats a size below 1 as 1.
    MaxDumpSizeKB = ini.ReadInteger(SectionLogs, "MaxDumpSizeKB", MaxDumpSizeKB);
    MaxDumpFolderSizeMB = ini.ReadInteger(SectionLogs, "MaxDumpFolderSizeMB", MaxDumpFolderSizeMB);
    MaxProtocolLogMB = ini.ReadInteger(SectionLogs, "MaxProtocolLogMB", MaxProtocolLogMB);
    MaxLoggedErrorsPerAddress = ini.ReadInteger(SectionLogs, "MaxLoggedErrorsPerAddress", MaxLoggedErrorsPerAddress);
    MinFreeDiskMB = ini.ReadInteger(SectionLogs, "MinFreeDiskMB", MinFreeDiskMB);
}

void TVelmoServerSettings::DoSave(TDBSafeMemIniFile& ini) const
{
    // Writes every field, defaults included, so settings once saved no longer depend on the
    // defaults in the class.
    ini.WriteInteger(SectionHttpServer, "Port", Port);
    ini.WriteBool(SectionHttpServer, "UseSSL", UseSSL);
    ini.WriteString(SectionHttpServer, "ListenAddress", ListenAddress);
    ini.WriteString(SectionHttpServer, "SSLCertificateFile", SSLCertificateFile);
    ini.WriteString(SectionHttpServer, "SSLPrivateKeyFile", SSLPrivateKeyFile);
    ini.WriteInteger(SectionHttpServer, "MaxConnections", MaxConnections);
    ini.WriteInteger(SectionHttpServer, "MaxConnectionsPerAddress", MaxConnectionsPerAddress);
    ini.WriteInteger(SectionHttpServer, "MaxReplyMB", MaxReplyMB);
    ini.WriteBool(SectionLogs, "EnableProtocolLog", EnableProtocolLog);
    ini.WriteBool(SectionLogs, "LogRequestsOnError", LogRequestsOnError);
    ini.WriteBool(SectionLogs, "LogQueriesOnError", LogQueriesOnError);
    ini.WriteInteger(SectionLogs, "MaxDumpSizeKB", MaxDumpSizeKB);
    ini.WriteInteger(SectionLogs, "MaxDumpFolderSizeMB", MaxDumpFolderSizeMB);
    ini.WriteInteger(SectionLogs, "MaxProtocolLogMB", MaxProtocolLogMB);
    ini.WriteInteger(SectionLogs, "MaxLoggedErrorsPerAddress", MaxLoggedErrorsPerAddress);
    ini.WriteInteger(SectionLogs, "MinFreeDiskMB", MinFreeDiskMB);
}

void TVelmoServerSettings::DoLoad(const TRegistryKey& key)
{
    Port = ReadInteger(key, "Port", Port);
    UseSSL = ReadBool(key, "UseSSL", UseSSL);
    // Texts from the registry are taken as read, without the trimming done for the ini file.
    ListenAddress = ReadString(key, "ListenAddress", ListenAddress);
    SSLCertificateFile = ReadString(key, "SSLCertificateFile", SSLCertificateFile);
    SSLPrivateKeyFile = ReadString(key, "SSLPrivateKeyFile", SSLPrivateKeyFile);
    MaxConnections = ReadInteger(key, "MaxConnections", MaxConnections);
    MaxConnectionsPerAddress = ReadInteger(key, "MaxConnectionsPerAddress", MaxConnectionsPerAddress);
    MaxReplyMB = ReadInteger(key, "MaxReplyMB", MaxReplyMB);
    EnableProtocolLog = ReadBool(key, "EnableProtocolLog", EnableProtocolLog);
    LogRequestsOnError = ReadBool(key, "LogRequestsOnError", LogRequestsOnError);
    LogQueriesOnError = ReadBool(key, "LogQueriesOnError", LogQueriesOnError);
    MaxDumpSizeKB = ReadInteger(key, "MaxDumpSizeKB", MaxDumpSizeKB);
    MaxDumpFolderSizeMB = ReadInteger(key, "MaxDumpFolderSizeMB", MaxDumpFolderSizeMB);
    MaxProtocolLogMB = ReadInteger(key, "MaxProtocolLogMB", MaxProtocolLogMB);
    MaxLoggedErrorsPerAddress = ReadInteger(key, "MaxLoggedErrorsPerAddress", MaxLoggedErrorsPerAddress);
    MinFreeDiskMB = ReadInteger(key, "MinFreeDiskMB", MinFreeDiskMB);
}

void TVelmoServerSettings::DoSave(const TRegistryKey& key) const
{
    // These names must stay the ones DoLoad reads from the key; one changed on a single side would
    // make the next load keep the field's present value.
    WriteInteger(key, "Port", Port);
    WriteBool(key, "UseSSL", UseSSL);
    WriteString(key, "ListenAddress", ListenAddress);
    WriteString(key, "SSLCertificateFile", SSLCertificateFile);
    WriteString(key, "SSLPrivateKeyFile", SSLPrivateKeyFile);
    WriteInteger(key, "MaxConnections", MaxConnections);
    WriteInteger(key, "MaxConnectionsPerAddress", MaxConnectionsPerAddress);
    WriteInteger(key, "MaxReplyMB", MaxReplyMB);
    WriteBool(key, "EnableProtocolLog", EnableProtocolLog);
    WriteBool(key, "LogRequestsOnError", LogRequestsOnError);
    WriteBool(key, "LogQueriesOnError", LogQueriesOnError);
    WriteInteger(key, "MaxDumpSizeKB", MaxDumpSizeKB);
    WriteInteger(key, "MaxDumpFolderSizeMB", MaxDumpFolderSizeMB);
    WriteInteger(key, "MaxProtocolLogMB", MaxProtocolLogMB);
    WriteInteger(key, "MaxLoggedErrorsPerAddress", MaxLoggedErrorsPerAddress);
    WriteInteger(key, "MinFreeDiskMB", MinFreeDiskMB);
}

} // namespace Velmoserver
