/*
 * Carries settings as packet text in extended requests to the server, and as sections of the local
 * INI file. A load reads the packet first and then syncs pictures and certificate by the values
 * just read; a store syncs them first, so that the packet is built from settings that already
 * include them. The functions answering bool turn an Exception into an error text, a warning or a
 * plain false, while the template's load and save let it pass.
 */
#include "client/app/settingsexchange/SettingsExchange.h"

#include "client/commons/reports/ReportFormats.h"
#include "client/connection/session/ConnectionSecurity.h"
#include "client/printouts/images/DesignerImageUpload.h"
#include "client/printouts/images/DesignerImages.h"
#include "client/printouts/images/PdfCertificateFiles.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/PacketSettings.h"
#include "shared/companysettings/packet/SettingsScope.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/Languages.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

namespace Velmocommons {

namespace {

using Protocol::TExtendedAction;

constexpr std::string_view ErrorsSection = "ERRORS";

std::string Message(std::string_view key, std::string_view first, std::string_view second = {})
{
    // The argument count follows second: an INI file name with a reason gives 2, a lone reason
    // gives 1, and so does an empty second.
    return GTL_LngStr(ErrorsSection, key, GTL_StrArgsA(first, second), second.empty() ? 1 : 2);
}

Datacore::TRequest ExtendedRequest(TExtendedAction action)
{
    Datacore::TRequest request;
    // Every extended request has the same Action number; the second field tells them apart, for
    // example 33 for the user's effective settings.
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction, std::to_string(Protocol::Number(action)));
    return request;
}

} // namespace

TSettingsExchange::TSettingsExchange(Clientcommons::TServerConnection& connection,
                                     Companysettings::TMySettings& live)
    : FConnection(connection)
    , FLive(live)
    , FLocalIniFile(MyApp().GetConfigDirectory() + MyApp().IniFile())
    , FLocal(&Network::LocalSettings())
{
}

bool TSettingsExchange::LoadSettingsOrCancel()
{
    // The result is ignored on purpose of the flow: an unreadable local file has already warned,
    // and the server's settings are still loaded.
    LoadLocalSettings();
    for (;;) {
        std::string error;
        if (LoadGlobalSettings(error)) {
            return true;
        }
        // Without a prompt nobody can be asked, so the first failure ends the loop instead of
        // repeating it for ever.
        if (FPrompt == nullptr || !FPrompt->AskRetry(Message("ErrorLoadUserSettings", error))) {
            return false;
        }
    }
}

bool TSettingsExchange::LoadGlobalSettings(std::string& error)
{
    try {
        // A packet that is refused returns here, before any file is synced or the handler is
        // called.
        if (!Companysettings::ReadSettingsPacket(ReadPacket(TExtendedAction::GetUserSettingsPacket), FLive, error)) {
            return false;
        }
        Docoutput::SyncImageFiles(FConnection, FLive, false, Files());
        Docoutput::SyncCertificateFiles(FConnection, FLive, false, Files());
        // The report formats the windows print with follow the user's settings.
        Clientcommons::LoadReportFormats(FLive, Clientcommons::ReportFormats());
        // Called last, so the handler meets the new values with their files and report formats in
        // place. An Exception it throws also makes the load answer false.
        if (FLoaded) {
            FLoaded(FLive);
        }
        return true;
    } catch (const Exception& failure) {
        error = failure.what();
        return false;
    }
}

void TSettingsExchange::LoadGlobalSettingsInto(Companysettings::TMySettings& settings)
{
    std::string error;
    const bool loaded =
        Companysettings::ReadSettingsPacket(ReadPacket(TExtendedAction::GetSettingsPacket), settings, error);
    // The working copy's language is not the one the user sees.
    ActivateGUILang(FLive.GUILanguage);
    // Checked only after the interface language is put back, so a damaged packet cannot leave the
    // windows in the template's language.
    if (!loaded) {
        throw EConvertError(error);
    }
    Docoutput::SyncImageFiles(FConnection, settings, true, Files());
    Docoutput::SyncCertificateFiles(FConnection, settings, true, Files());
}

void TSettingsExchange::SaveGlobalSettings(Companysettings::TMySettings& settings)
{
    Docoutput::SyncAllDesignerImages(FConnection, settings, true, Files());
    Docoutput::StorePdfCertificate(FConnection, settings, true, Files());
    StorePacket(TExtendedAction::SetSettingsPacket,
                Companysettings::PacketText(Companysettings::GlobalSettingsPacket(settings)));
}

bool TSettingsExchange::SaveCustomSettings(std::string& error)
{
    try {
        // With no session user the scope is 0: neither pictures nor certificate are sent, but the
        // packet still is, built for scope 0.
        const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
        const auto scope = static_cast<std::uint32_t>(user ? user->SettingsScope : 0);
        // The report formats in use live outside the settings, so they are copied in before the
        // packet is built.
        Clientcommons::StoreReportFormats(Clientcommons::ReportFormats(), FLive);
        if ((scope & Companysettings::OwnTranslationsScope) != 0) {
            Docoutput::SyncAllDesignerImages(FConnection, FLive, false, Files());
        }
        // Each scope bit is tested by itself: a scope with only this one sends the certificate and
        // skips the pictures.
        if ((scope & Companysettings::OwnPdfScope) != 0) {
            Docoutput::StorePdfCertificate(FConnection, FLive, false, Files());
        }
        StorePacket(TExtendedAction::SetUserSettingsPacket,
                    Companysettings::PacketText(Companysettings::CustomSettingsPacket(FLive, scope)));
        return true;
    } catch (const Exception& failure) {
        error = failure.what();
        return false;
    }
}

bool TSettingsExchange::SaveCustomSettings(bool quiet)
{
    std::string error;
    if (SaveCustomSettings(error)) {
        return true;
    }
    if (!quiet) {
        Warn(Message("ErrorSaveCustomSettings", error));
    }
    return false;
}

bool TSettingsExchange::LoadLocalSettings()
{
    try {
        FLive.LoadFromFile(FLocalIniFile);
        return true;
    } catch (const Exception& failure) {
        Warn(Message("ErrorLoadLocalSettings", MyApp().IniFile(), failure.what()));
        return false;
    }
}

bool TSettingsExchange::LoadConnectionSettings(Network::TConnectionSettings& connection)
{
    Network::TLocalSettings& local = *FLocal;
    try {
        // Both reads go into copies, which replace the originals only after neither has thrown.
        // The copy of connection also carries over the fields that the security read does not set.
        Network::TLocalSettings read = local;
        read.LoadFromFile(FLocalIniFile);
        Network::TConnectionSettings secured = connection;
        Network::ReadConnectionSecurity(TDBSafeMemIniFile(FLocalIniFile), secured);
        local = read;
        connection = std::move(secured);
    } catch (const Exception&) {
        return false;
    }
    // Taken from the local settings just committed, so host, port and TLS agree in both objects.
    connection.Host = local.Path();
    connection.Port = local.Port();
    connection.UseSSL = local.UseSSL();
    return true;
}

bool TSettingsExchange::SaveLocalSettings(const Network::TConnectionSettings& connection, bool quiet)
{
    try {
        Network::TLocalSettings& local = *FLocal;
        // The local settings in memory take the connection's values before the write, and keep
        // them even if the write fails.
        local.SetPath(connection.Host);
        local.AddServer(connection.Host);
        local.SetPort(connection.Port);
        local.SetUseSSL(connection.UseSSL);
        local.SaveToFile(FLocalIniFile);
        // The group list limits this second write to the fiscal settings; the other live groups
        // belong to the server.
        FLive.SaveToFile(FLocalIniFile, {Companysettings::TSettingsSubGroup::ssgFiscal});
        return true;
    } catch (const Exception& failure) {
        if (!quiet) {
            Warn(Message("ErrorSaveLocalSettings", MyApp().IniFile(), failure.what()));
        }
        return false;
    }
}

std::string TSettingsExchange::ReadPacket(Protocol::TExtendedAction action)
{
    std::string text;
    for (const std::string& line : FConnection.Execute(ExtendedRequest(action))) {
        // Every line gets its ending back, the last one too: "a" and "b" become "a\r\nb\r\n", and
        // an empty reply gives an empty text.
        text += line + "\r\n";
    }
    return text;
}

void TSettingsExchange::StorePacket(Protocol::TExtendedAction action, const std::string& packet)
{
    Datacore::TRequest request = ExtendedRequest(action);
    request.AddValue(Protocol::BusinessFields::Settings, packet);
    // The reply's lines are not looked at, so a refused store is noticed only through an
    // exception.
    FConnection.Execute(request);
}

std::filesystem::path TSettingsExchange::Files() const
{
    // Worked out at each call, so a folder set later counts from the next sync on.
    return FFilesFolder.empty() ? std::filesystem::path(MyApp().GetUserDataDirectory()) : FFilesFolder;
}

void TSettingsExchange::Warn(const std::string& message) const
{
    // With no prompt the message is dropped, and the caller's false is the only sign of the
    // failure.
    if (FPrompt != nullptr) {
        FPrompt->Warn(message);
    }
}

} // namespace Velmocommons
