#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Companysettings {
class TMessageTemplates;
}

// What the e-mail compose frame decides, free of Qt: how a formatting button wraps the selected
// text in the bracket markup (what replaces the selection and what stays selected), a selection
// turned into list items, the value tags' texts, the template list's captions, duplicate names,
// the entry selected after a delete, when typed work needs the save question, and what is shown
// and enabled (undo once something was typed, in either use of the frame). Texts are UTF-8; positions count bytes of the replacement. A line break is the
// memo's LF.
namespace Clientcommons {

// The text that takes the selection's place and the part of it selected afterwards.
struct TTagInsertion
{
    std::string Replacement;
    std::size_t SelectFrom = 0;
    std::size_t SelectLength = 0;
};

// An empty closing text replaces the selection by the opening one, the caret after it; otherwise
// the selection is wrapped and stays selected.
TTagInsertion InsertTags(std::string_view selected, std::string_view opening, std::string_view closing);
// [NAME="value"], the opening text of a value tag.
std::string ValueTag(std::string_view name, std::string_view value);
// A link (URL or EMAIL) to address around the selection; without one the address is its text too.
TTagInsertion InsertLink(std::string_view selected, std::string_view tag, std::string_view address);
// The image at address in place of the selection.
TTagInsertion InsertImage(std::string_view address);
// Every line of the selection one item, empty lines dropped; the list's tags around them. An empty
// selection gives one empty item with the caret in it.
TTagInsertion InsertList(std::string_view selected, std::string_view listTag);
// The selected lines as "[/LI]" LF "[LI]"-joined items; empty lines vanish.
std::string SelectionToListItems(std::string_view selected);
// "#RRGGBB", upper-case hexadecimal digits.
std::string ColorValue(int red, int green, int blue);
// The size picker's number: a whole number above 0, else none.
std::optional<int> FontSizeOfText(std::string_view text);

// A template list entry: its name, " (domyślny)" after the default one's.
std::string TemplateCaption(std::string_view description, bool isDefault);
// Whether the trimmed name equals one of the names, letter case aside (Polish letters included).
bool IsDuplicateTemplateName(std::string_view name, const std::vector<std::string>& names);
// The entry selected after deleting entry deleted of a list that holds remaining entries now: the
// same position, the last when the deleted one was last, -1 when none is left.
int EntryAfterDelete(int deleted, int remaining);
// A template chosen for sending keeps the subject proposed when it has none of its own; a managed
// template always shows its own.
bool TemplateReplacesSubject(bool manageTemplates, std::string_view title);
// Typed work is asked about only while templates are managed.
bool NeedsSaveQuestion(bool manageTemplates, bool modified);

// The same templates in the same order, texts and default marks alike.
bool SameTemplates(const Companysettings::TMessageTemplates& one, const Companysettings::TMessageTemplates& other);

struct TComposeControls
{
    bool ManagementVisible = false;
    bool EditingEnabled = true;
    bool SaveEnabled = false;
    bool UndoEnabled = false;
    bool DeleteEnabled = false;
    bool DefaultEnabled = false;
};

TComposeControls ComposeControls(bool manageTemplates, bool entrySelected, bool modified);

} // namespace Clientcommons
