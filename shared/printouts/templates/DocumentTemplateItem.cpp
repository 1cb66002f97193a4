/*
 * Stores and restores one template block under numbered INI keys. The bits in IniFields pick the
 * optional properties, so writing and reading must test the same bits. The block's type is written
 * but not read here: the owning template reads it first to find the block that should load.
 */
#include "shared/printouts/templates/DocumentTemplateItem.h"

#include "shared/printouts/templates/DocumentTemplate.h"

#include "shared/foundation/settings/AppSettingsBase.h"

namespace Docoutput {

namespace {

// Number 3 turns ItemAlign into ItemAlign3.
std::string NumberedItemKey(std::string_view key, int suffix)
{
    return std::string(key) + std::to_string(suffix);
}

} // namespace

// DocumentTemplate stays as it was, because a copied block belongs to the template that created it
// and not to the source's.
void TDocumentTemplateItem::Copy(const TDocumentTemplateItem& src)
{
    ItemType = src.ItemType;
    Align = src.Align;
    Print = src.Print;
    Image.Copy(src.Image);
    PrintAsImage = src.PrintAsImage;
    Text = src.Text;
    IniFields = src.IniFields;
}

void TDocumentTemplateItem::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                                       int suffix) const
{
    ini.WriteInteger(section, NumberedItemKey("ItemType", suffix),
                     TDocumentTemplate::DocItemCodeToInteger(ItemType));
    ini.WriteInteger(section, NumberedItemKey("ItemAlign", suffix),
                     TDocumentTemplate::AlignmentCodeToInteger(Align));
    if (HasField(difPrint)) {
        ini.WriteBool(section, NumberedItemKey("ItemPrint", suffix), Print);
    }
    if (HasField(difPrintAsImage)) {
        ini.WriteBool(section, NumberedItemKey("ItemPrintAsImage", suffix), PrintAsImage);
    }
    if (HasField(difText)) {
        ini.WriteString(section, NumberedItemKey("ItemText", suffix),
                        Velmocommons::TAppSettingsBase::EncodeSpecialChars(Text));
    }
    if (HasField(difImage)) {
        Image.WriteToIni(ini, section, suffix);
    }
}

void TDocumentTemplateItem::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section,
                                        int suffix)
{
    // The current alignment is turned into its code to serve as the default, so a missing key
    // changes nothing.
    Align = TDocumentTemplate::IntegerToAlignmentCode(ini.ReadInteger(
        section, NumberedItemKey("ItemAlign", suffix), TDocumentTemplate::AlignmentCodeToInteger(Align)));
    if (HasField(difPrint)) {
        Print = ini.ReadBool(section, NumberedItemKey("ItemPrint", suffix), Print);
    }
    if (HasField(difPrintAsImage)) {
        PrintAsImage = ini.ReadBool(section, NumberedItemKey("ItemPrintAsImage", suffix), PrintAsImage);
    }
    if (HasField(difImage)) {
        Image.LoadFromIni(ini, section, suffix);
    }
    if (HasField(difText)) {
        const std::string key = NumberedItemKey("ItemText", suffix);
        // The key is tested first because the current Text is not encoded; as a default it would
        // pass through decoding and could change.
        if (ini.ValueExists(section, key)) {
            Text = Velmocommons::TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, key, ""));
        }
    }
}

} // namespace Docoutput
