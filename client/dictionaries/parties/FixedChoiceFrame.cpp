/*
 * Fills a drop-down from a table held by reference, so the table must outlive the frame, and looks
 * up the texts anew whenever FillItems runs.
 */
#include "client/dictionaries/parties/FixedChoiceFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>

#include <algorithm>

namespace Clientdictionaries {

TFixedChoiceFrame::TFixedChoiceFrame(const TFixedChoices& table, QWidget* parent)
    : TStaticDictionaryListFrame(parent), FTable(table)
{
    setObjectName(QString::fromLatin1(table.objectName));
    if (table.dropDownCount > 0) {
        SetDropDownCount(table.dropDownCount);
    }
    // Has to run here: in the base constructor FTable is not yet bound and this FillItems cannot
    // be reached.
    Rebuild(true);
}

void TFixedChoiceFrame::SelectValue(std::int32_t value)
{
    // With NipType2Table the value 3 is not offered, so 1 is selected; ThirdPartyRoleTable passes
    // an unknown value on unchanged.
    const bool offered = std::any_of(FTable.choices.begin(), FTable.choices.end(),
                                     [value](const TFixedChoice& choice) { return choice.value == value; });
    if (!offered && FTable.unknownSelectsFirst && !FTable.choices.empty()) {
        value = FTable.choices.front().value;
    }
    TStaticDictionaryListFrame::SelectValue(value);
}

void TFixedChoiceFrame::FillItems()
{
    for (const TFixedChoice& choice : FTable.choices) {
        AddItem(choice.value, Velmocommons::ToQString(Velmocommons::GTL_LngStrW(FTable.section, choice.key)));
    }
}

} // namespace Clientdictionaries
