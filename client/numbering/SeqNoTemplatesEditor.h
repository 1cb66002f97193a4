#pragma once

#include "shared/companysettings/numbering/SeqNoTemplates.h"

#include <cstdint>
#include <string>

// What the number template editor decides, without Qt: the working list being edited, the state
// taken when the window was shown (Cancel goes back to it), the selected kind and the loading flag
// that keeps programmatic changes of the controls from writing into a template. The editable kinds
// are the list's first 22 positions, in the order of the default templates; the stocktaking
// template after them keeps its stored value. A plain value; GUI thread only.
namespace Clientnumbering {

// What the controls show of the selected template.
struct TSeqNoTemplateFields
{
    std::string Prefix;
    std::string Suffix;
    // Whether the counter is padded, and to how many digits (kept apart: unpadding keeps the digits
    // shown).
    bool Padded = false;
    std::uint32_t Padding = 0;
};

class TSeqNoTemplatesEditor
{
public:
    static constexpr int EditableKinds = 22;
    static constexpr std::uint32_t MaxPadding = 100;

    // The working list becomes a copy of the settings' templates.
    void LoadTemplates(const Companysettings::TSeqNoTemplates& templates);
    // The settings' templates become a copy of the working list.
    void SaveTemplates(Companysettings::TSeqNoTemplates& templates) const;

    // On showing: remembers the working list and selects the first kind when none is.
    void Begin();
    // Cancel: the working list as it was when the window was shown.
    void RestoreTemplates();

    // -1 when none; an index outside the editable kinds the list holds selects none.
    int Selected() const { return FSelected; }
    void Select(int index);
    // How many kinds the editor offers: the editable ones the working list holds.
    int KindCount() const;
    // The selected template; null when none is selected.
    const Companysettings::TSeqNoTemplate* SelectedTemplate() const;
    TSeqNoTemplateFields SelectedFields() const;

    // While the controls are filled from a template, their change events store nothing.
    void SetLoading(bool loading) { FLoading = loading; }
    bool Loading() const { return FLoading; }

    // The controls' values into the selected template: padding 0 when unpadded. True when a
    // template changed and its example is to be asked for again; nothing while loading.
    bool StoreFields(const TSeqNoTemplateFields& fields);
    // The up-down moved: a negative value is refused (false, nothing stored), as is any change
    // while loading or with nothing selected; otherwise the padding is the value.
    bool SetPadding(int value);

    const Companysettings::TSeqNoTemplates& Working() const { return FWorking; }

private:
    Companysettings::TSeqNoTemplate* Editable() const;

    Companysettings::TSeqNoTemplates FWorking;
    Companysettings::TSeqNoTemplates FBackup;
    int FSelected = -1;
    bool FLoading = false;
};

} // namespace Clientnumbering
