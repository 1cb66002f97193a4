#pragma once

#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/dictionaries/DocumentTranslation.h"

namespace Gxdataspace {

inline constexpr TColumn SystemUserColumns[] = {
    // 1 view only, 2 view and modification.
    {1961, "actions", TColumnKind::UnsignedInteger, "2"},
    // The sections the user may enter: 0x02 invoicing, 0x04 accountance, 0x08 inventory,
    // 0x10 vindication, 0x20 orders (63: all).
    {1962, "departments", TColumnKind::UnsignedInteger, "63"},
    // The settings sections the user keeps for himself (7999: all but documents and seller).
    {1963, "custom_settings_scope", TColumnKind::UnsignedInteger, "7999"},
    {1964, "custom_settings", TColumnKind::Text},
    {1965, "provide_objects_history", TColumnKind::Boolean, "", "GX340ORV19", "KV140ORV17"},
    // The user's default customer assistant; 0 when none.
    {1966, "customer_assistant", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
};

// A user account (tb_users) with its business rights and settings and its document translations;
// a new user is a standard user. A light user has no translations list.
class TSystemUser : public TTableDataObject<SystemUserColumns, Datacore::TSystemUserBase>
{
public:
    static constexpr std::uint32_t StandardUser = 2;

    explicit TSystemUser(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                         bool light = false, bool referential = false)
        : TTableDataObject(owner, linkColumn, referential),
          m_translations(CreateDocumentTranslations(*this, light))
    {
        privileges.SetValue(StandardUser);
    }

    TDocumentTranslationsList* GetTranslations() const { return m_translations; }

private:
    TDocumentTranslationsList* m_translations;
};

} // namespace Gxdataspace
