#pragma once

#include "shared/printouts/markup/GraphicsTypes.h"
#include "shared/printouts/templates/DocumentImage.h"
#include "shared/printouts/templates/TemplateTypes.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <string>
#include <string_view>

namespace Docoutput {

class TDocumentTemplate;

// One block of a document layout template. Its IniFields say which of its properties the INI form
// carries besides its type and alignment.
class TDocumentTemplateItem
{
public:
    // The owning template, or none for a scratch block.
    explicit TDocumentTemplateItem(TDocumentTemplate* documentTemplate = nullptr)
        : DocumentTemplate(documentTemplate)
    {
    }

    TDocItemType ItemType = diNone;
    TAlignment Align = TAlignment::taLeftJustify;
    // The block's own text (page footer, leading and summary texts); UTF-8.
    std::string Text;
    bool Print = true;
    TDocumentImage Image;
    bool PrintAsImage = false;
    // Not owned.
    TDocumentTemplate* DocumentTemplate = nullptr;
    TDocItemFields IniFields = 0;

    // Everything but DocumentTemplate.
    void Copy(const TDocumentTemplateItem& src);
    // The block's keys, each followed by the number: "ItemType", "ItemAlign", and by IniFields
    // "ItemPrint", "ItemPrintAsImage", "ItemText" (special characters encoded) and the image keys.
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix) const;
    // Reads alignment and the IniFields properties numbered so; missing keys keep the current values.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, int suffix);

    bool HasField(TDocItemField field) const { return (IniFields & field) != 0; }
};

} // namespace Docoutput
