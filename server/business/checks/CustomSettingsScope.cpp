/*
 * Rebuilds a user's settings text from two sources when the set of customised groups changes. The
 * new scope is split into kept and added groups; the kept part is cut from the user's text, the
 * added part from the company's, and both are merged into one text. Document translations follow
 * one of the groups and are copied or removed with it. Changes are made only in the user object in
 * memory.
 */
#include "server/business/checks/CustomSettingsScope.h"

#include "server/business/checks/CompanySettings.h"
#include "server/business/request/GxRequest.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/SettingsScope.h"
#include "shared/datamodel/system/SystemSettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"

#include <string>

namespace Gxserver {

using Protocol::TBusinessError;

using Companysettings::OwnSubGroups;
using Companysettings::ScopeSubGroups;
using Companysettings::TMySettings;
using Companysettings::TSettingsSubGroups;

namespace {

// Covers the thirteen low bits; higher bits of a scope belong to neither the kept nor the added
// groups.
constexpr std::uint32_t AllGroups = 0x1FFF;
constexpr std::uint32_t DocumentsGroup = 0x40;

// The company's translations, copied as new items of the user's list.
void CopyCompanyTranslations(const Gxdataspace::TSystemSettings& company, Gxdataspace::TSystemUser& user)
{
    Gxdataspace::TDocumentTranslationsList* own = user.GetTranslations();
    const Gxdataspace::TDocumentTranslationsList* source = company.GetTranslations();
    if (own == nullptr || source == nullptr) {
        return;
    }
    // The user's former items go first, otherwise the list would hold them next to the company's.
    own->MarkAllDeletedOrRemove();
    for (int i = 0; i < source->GetItemCount(); ++i) {
        const Gxdataspace::TDocumentTranslation* translation = source->GetItem(i);
        if (translation == nullptr || translation->IsDeleted()) {
            continue;
        }
        Gxdataspace::TDocumentTranslation* copy = own->AddNew();
        copy->AssignAsNew(*translation, false);
        // Clearing parent_id and marking the item as inserted make it a new row of the user's
        // list, not one tied to the company record.
        copy->Prop<"parent_id">().SetValue(0);
        copy->SetInserted(true);
    }
}

} // namespace

bool ApplyCustomSettingsScope(TGxRequest& request, Gxdataspace::TSystemUser& user,
                              std::uint32_t previousScope, int& code)
{
    const std::uint32_t scope = user.Prop<"custom_settings_scope">().GetValue();
    if (scope == previousScope) {
        return true;
    }
    // With scope 0x41 and previous scope 0x42, kept is 0x40 and added is 0x01. Bit 0x02 is in
    // neither, and that is how a dropped group disappears.
    const std::uint32_t kept = scope & previousScope & AllGroups;
    const std::uint32_t added = scope & ~previousScope & AllGroups;

    std::string companyPart;
    // The company record is read only when a group is added, so removing groups works without it.
    if (added != 0) {
        Gxdataspace::TSystemSettings company;
        if (!LoadSystemSettings(request, company, code)) {
            return false;
        }
        TMySettings companySettings;
        if (!LoadSettingsText(companySettings, company.Prop<"global_settings">().GetValue())) {
            code = Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS);
            return false;
        }
        companySettings.SaveToStream(companyPart, ScopeSubGroups(added));
        if ((added & DocumentsGroup) != 0) {
            CopyCompanyTranslations(company, user);
        }
    }

    std::string ownPart;
    TMySettings ownSettings;
    if (!LoadSettingsText(ownSettings, user.Prop<"custom_settings">().GetValue())) {
        code = Protocol::ERROR_INVALID_REQUEST_PARAM;
        return false;
    }
    ownSettings.SaveToStream(ownPart, OwnSubGroups(kept));

    TMySettings merged;
    if (!ownPart.empty()) {
        merged.LoadFromStream(ownPart);
    }
    // Loaded after the user's part, so the company's value wins wherever both texts hold the same
    // setting.
    if (!companyPart.empty()) {
        merged.LoadFromStream(companyPart);
    }
    user.Prop<"custom_settings">().SetValue(merged.AsString(OwnSubGroups(kept | added)));

    // Acts only when the documents bit goes from set to clear; a user who never had it keeps the
    // list untouched.
    if ((previousScope & DocumentsGroup) != 0 && (scope & DocumentsGroup) == 0 && user.GetTranslations() != nullptr) {
        user.GetTranslations()->MarkAllDeletedOrRemove();
    }
    return true;
}

} // namespace Gxserver
