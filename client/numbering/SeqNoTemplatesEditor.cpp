/*
 * Edits a working copy of the templates and leaves the settings alone until SaveTemplates. Begin
 * takes the backup that RestoreTemplates returns to, so it has to run before any edit that may be
 * cancelled. Reads and writes of the selected template go through Editable.
 */
#include "client/numbering/SeqNoTemplatesEditor.h"

#include <algorithm>

namespace Clientnumbering {

void TSeqNoTemplatesEditor::LoadTemplates(const Companysettings::TSeqNoTemplates& templates)
{
    FWorking.Copy(templates);
    // Checks the old selection against the new list: index 20 in a list of 10 becomes -1.
    Select(FSelected);
}

void TSeqNoTemplatesEditor::SaveTemplates(Companysettings::TSeqNoTemplates& templates) const
{
    templates.Copy(FWorking);
}

void TSeqNoTemplatesEditor::Begin()
{
    FBackup.Copy(FWorking);
    if (FSelected < 0) {
        Select(0);
    }
}

void TSeqNoTemplatesEditor::RestoreTemplates()
{
    FWorking.Copy(FBackup);
}

void TSeqNoTemplatesEditor::Select(int index)
{
    FSelected = index >= 0 && index < KindCount() ? index : -1;
}

int TSeqNoTemplatesEditor::KindCount() const
{
    return std::min(FWorking.getCount(), EditableKinds);
}

Companysettings::TSeqNoTemplate* TSeqNoTemplatesEditor::Editable() const
{
    // The range is checked again because RestoreTemplates may change the list without a new
    // Select.
    return FSelected >= 0 && FSelected < KindCount() ? FWorking.Pointer(FSelected) : nullptr;
}

const Companysettings::TSeqNoTemplate* TSeqNoTemplatesEditor::SelectedTemplate() const
{
    return Editable();
}

TSeqNoTemplateFields TSeqNoTemplatesEditor::SelectedFields() const
{
    const Companysettings::TSeqNoTemplate* selected = Editable();
    if (selected == nullptr) {
        return {};
    }
    // Padding 0 doubles as "not padded", so no separate flag is stored.
    return {selected->Prefix, selected->Suffix, selected->Padding != 0, selected->Padding};
}

bool TSeqNoTemplatesEditor::StoreFields(const TSeqNoTemplateFields& fields)
{
    Companysettings::TSeqNoTemplate* selected = Editable();
    if (FLoading || selected == nullptr) {
        return false;
    }
    selected->Prefix = fields.Prefix;
    selected->Suffix = fields.Suffix;
    selected->Padding = fields.Padded ? std::min(fields.Padding, MaxPadding) : 0;
    return true;
}

bool TSeqNoTemplatesEditor::SetPadding(int value)
{
    Companysettings::TSeqNoTemplate* selected = Editable();
    if (value < 0 || FLoading || selected == nullptr) {
        return false;
    }
    // The cast follows the check for negative values; 150 is stored as 100.
    selected->Padding = std::min(static_cast<std::uint32_t>(value), MaxPadding);
    return true;
}

} // namespace Clientnumbering
