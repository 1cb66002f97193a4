/*
 * Turns packet text into live settings and live settings into packets. Reading goes in stages:
 * parse the XML, try the settings text on a scratch object, load it into the real settings, then
 * apply the document languages. Both checks come before the first change to live state.
 */
#include "shared/companysettings/packet/PacketSettings.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/DocLanguageShells.h"
#include "shared/companysettings/packet/SettingsScope.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Companysettings {

bool ReadSettingsPacket(std::string_view text, TMySettings& settings, std::string& error)
{
    TSettingsPacket packet;
    if (!packet.LoadFromXml(text)) {
        error = Velmocommons::GTL_LngStr("ERRORS", "ErrorSettingsPacket");
        return false;
    }
    // Tried on a scratch copy first: a text the INI reader refuses must not reach the live settings.
    try {
        TMySettings scratch;
        scratch.LoadFromStream(packet.Standard);
    } catch (const Velmocommons::EConvertError& failure) {
        error = failure.what();
        return false;
    }
    settings.LoadFromStream(packet.Standard);
    // Must follow the load: GUILanguage is by now the value the packet's text may have set, and
    // that language is activated at the end.
    ApplyTranslationShells(packet, settings.GUILanguage);
    return true;
}

TSettingsPacket CustomSettingsPacket(const TMySettings& settings, std::uint32_t scope)
{
    TSettingsPacket packet;
    packet.Standard = settings.AsString(OwnSubGroups(scope));
    // Scope 0x40 passes this test and adds the languages; scope 0x80 sends the seller group
    // without them.
    if ((scope & OwnTranslationsScope) != 0) {
        AddDocLanguageShells(packet);
    }
    return packet;
}

TSettingsPacket GlobalSettingsPacket(const TMySettings& settings)
{
    TSettingsPacket packet;
    packet.Standard = settings.AsString();
    AddDocLanguageShells(packet);
    return packet;
}

std::string PacketText(const TSettingsPacket& packet)
{
    std::string text;
    for (const std::string& line : packet.SaveToXml()) {
        text += line + "\r\n";
    }
    return text;
}

} // namespace Companysettings
