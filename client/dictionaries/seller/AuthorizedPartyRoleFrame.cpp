/*
 * Fills the role choice with translated names whose codes are the role numbers stored with the
 * party.
 */
#include "client/dictionaries/seller/AuthorizedPartyRoleFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientdictionaries {

namespace {

// The position decides the stored code, first entry 1 and last 3, so reordering or inserting a key
// would change the meaning of saved roles.
constexpr const char* RoleKeys[] = {"AUTHORIZEDPARTYROLE_ENFORCEMENT_AUTHORITY",
                                    "AUTHORIZEDPARTYROLE_JUDICIAL_ENFORCEMENT_OFFICER",
                                    "AUTHORIZEDPARTYROLE_TAX_AGENT"};

} // namespace

TAuthorizedPartyRoleFrame::TAuthorizedPartyRoleFrame(QWidget* parent) : TStaticDictionaryListFrame(parent)
{
    setObjectName(QStringLiteral("RoleFrame"));
    SetEmptyText(QString());
    SetShowEmpty(true);
    // Called from this constructor, where the object already has this class's type, so the rebuild
    // reaches the FillItems below; from the base constructor it would not.
    Rebuild(true);
}

void TAuthorizedPartyRoleFrame::FillItems()
{
    // Starts at 1 because 0 belongs to the empty entry, which CheckAuthorizedParty reports as
    // NoRole.
    std::int32_t code = 1;
    for (const char* key : RoleKeys) {
        AddItem(code++, Velmocommons::ToQString(Velmocommons::GTL_LngStr("DBALIASES", key)));
    }
}

} // namespace Clientdictionaries
