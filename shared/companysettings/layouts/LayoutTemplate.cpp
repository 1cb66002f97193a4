#include "shared/companysettings/layouts/LayoutTemplate.h"

#include "shared/companysettings/layouts/DefaultTexts.h"

#include <algorithm>

namespace Companysettings {

using namespace Docoutput;

TLayoutTemplate::TLayoutTemplate(const TLayoutKindRules& rules) : FRules(rules)
{
    // This class's own override: the kind's rules are already set.
    InitializeDefaultMatrix();
}

void TLayoutTemplate::InitializeDefaultMatrix()
{
    SetMatrixSize(LayoutColumns, LayoutRows);
    ClearDefaultMatrix();
    for (const TDefaultLayoutItem& item : FRules.DefaultItems) {
        AddItem(item.Type, item.Align, item.X, item.Y, item.Width, item.Fields);
    }
}

std::string TLayoutTemplate::DefaultFooterText() const
{
    return DefaultAdFooter();
}

bool TLayoutTemplate::FollowsRules() const
{
    const auto isRequired = [&](TDocItemType type) {
        return std::find(FRules.Required.begin(), FRules.Required.end(), type) != FRules.Required.end();
    };
    for (const TDocItemType type : FRules.Required) {
        if (FindItem(type) == nullptr) {
            return false;
        }
    }
    for (int i = 0; i < GetItemCount(); ++i) {
        if (!isRequired(GetItems(i)->ItemType)) {
            return false;
        }
    }
    if (FindItemMatrixWidth(diTable) != 2 || FindItemMatrixWidth(diPageFooter) != 2) {
        return false;
    }
    const int tableRow = FindItemMatrixY(diTable);
    for (const TDocItemType type : FRules.AboveTable) {
        if (FindItemMatrixY(type) >= tableRow) {
            return false;
        }
    }
    for (const TDocItemType type : FRules.BelowTable) {
        if (tableRow >= FindItemMatrixY(type)) {
            return false;
        }
    }
    if (FRules.TextsHugTable) {
        return tableRow == FindItemMatrixY(diForeText) + 1 && FindItemMatrixY(diAfterText) == tableRow + 1 &&
               FindItemMatrixWidth(diForeText) == 2 && FindItemMatrixWidth(diAfterText) == 2;
    }
    return true;
}

bool TLayoutTemplate::Verify()
{
    if (FollowsRules()) {
        return true;
    }
    RestoreDefaultItems();
    return false;
}

} // namespace Companysettings
