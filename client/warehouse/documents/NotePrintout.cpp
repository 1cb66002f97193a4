/*
 * Finds the concrete type of an inventory document by dynamic_cast and runs the matching print
 * script over it. One template holds the shared sequence of script calls, so the two kinds of note
 * differ in the script class and in the layout taken from the settings. The interface language is
 * settled first and goes to the script together with the source of sheet sizes.
 */
#include "client/warehouse/documents/NotePrintout.h"

#include "client/printouts/warehouse/GoodsDispatchedNoteScript.h"
#include "client/printouts/warehouse/GoodsReceivedNoteScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/translation/Languages.h"

namespace Clientwarehouse {

namespace {

// The caller names TScript; the note and layout types are deduced from the arguments.
template <typename TScript, typename TNote, typename TLayout>
void Write(const TNote& note, int headers, const TLayout& layout, const Companysettings::TMySettings& settings,
           int guiLanguage, std::vector<std::string>& markup)
{
    // Declared before the script that is constructed with it, so it is destroyed after the script.
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    TScript script(sheets, guiLanguage);
    script.SetPartyPrintSettings(Docoutput::PartyPrintSettings(settings));
    script.SetDocument(note);
    script.SetPrintMode(headers);
    script.SetTemplate(layout);
    script.Make(markup);
}

} // namespace

void WriteNotePrintout(const Gxdataspace::TInventoryDocument& note, int headers, Companysettings::TMySettings& settings,
                       std::vector<std::string>& markup)
{
    const Velmocommons::TLanguageRecord* shown = Velmocommons::GUILanguages().GetActive();
    // Without an active interface language the one in the settings is used.
    const int guiLanguage = shown != nullptr ? shown->Code() : settings.GUILanguage;
    // A pointer cast gives null on a mismatch and does not throw; when both casts fail, markup
    // stays as the caller passed it.
    if (const auto* dispatched = dynamic_cast<const Gxdataspace::TGoodsDispatchedNote*>(&note))
        Write<Docoutput::TGoodsDispatchedNoteScript>(*dispatched, headers, settings.GoodsDispatchedNoteTemplate(),
                                                     settings, guiLanguage, markup);
    else if (const auto* received = dynamic_cast<const Gxdataspace::TGoodsReceivedNote*>(&note))
        Write<Docoutput::TGoodsReceivedNoteScript>(*received, headers, settings.GoodsReceivedNoteTemplate(),
                                                   settings, guiLanguage, markup);
}

} // namespace Clientwarehouse
