#pragma once

#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/dictionaries/DocumentTranslation.h"

namespace Gxdataspace {

inline constexpr TColumn SystemSettingsColumns[] = {
    // The company settings as INI text.
    {2001, "global_settings", TColumnKind::Text},
};

// The one settings record of the database (tb_settings) with the company settings and the
// company's document translations; a light record has no translations list.
class TSystemSettings : public TTableDataObject<SystemSettingsColumns, Datacore::TSystemSettingsBase>
{
public:
    explicit TSystemSettings(Datacore::TBasicDataObject* = nullptr, std::uint16_t = 0, bool light = false,
                             bool = false)
        : m_translations(CreateDocumentTranslations(*this, light))
    {
    }

    TDocumentTranslationsList* GetTranslations() const { return m_translations; }

private:
    TDocumentTranslationsList* m_translations;
};

} // namespace Gxdataspace
