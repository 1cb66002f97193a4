/*
 * Answers the compose frame's questions from plain values, keeps no state and leaves it to the
 * caller to apply the results. Links, images and lists only prepare texts for InsertTags, which
 * alone works out the replacement and the part to select. The remaining functions check typed
 * values, compare templates and turn the frame's flags into the state of its controls.
 */
#include "client/commons/email/ComposeEmailRules.h"

#include "client/commons/email/BodyMarkup.h"
#include "client/commons/email/SignatureWindowRules.h"
#include "shared/companysettings/messages/MessageTemplates.h"
#include "shared/foundation/text/StrUtils.h"

#include <algorithm>
#include <cstdio>

namespace Clientcommons {

// Wrapping "abc" in [B] and [/B] gives "[B]abc[/B]" with SelectFrom 3 and SelectLength 3, so a
// second button can wrap the same words again.
TTagInsertion InsertTags(std::string_view selected, std::string_view opening, std::string_view closing)
{
    if (closing.empty()) {
        return {std::string(opening), opening.size(), 0};
    }
    std::string replacement(opening);
    replacement += selected;
    replacement += closing;
    return {std::move(replacement), opening.size(), selected.size()};
}

// The value goes in as it is; MarkupToHtml later reads it up to the first quote followed by a
// bracket.
std::string ValueTag(std::string_view name, std::string_view value)
{
    std::string tag = "[";
    tag += name;
    tag += "=\"";
    tag += value;
    tag += "\"]";
    return tag;
}

TTagInsertion InsertLink(std::string_view selected, std::string_view tag, std::string_view address)
{
    const std::string closing = "[/" + std::string(tag) + "]";
    return InsertTags(selected.empty() ? address : selected, ValueTag(tag, address), closing);
}

// The whole image markup is passed as the opening text with no closing one, which makes InsertTags
// drop the selection and put the caret behind [/IMAGE].
TTagInsertion InsertImage(std::string_view address)
{
    return InsertTags({}, "[IMAGE]" + std::string(address) + "[/IMAGE]", {});
}

std::string SelectionToListItems(std::string_view selected)
{
    std::string items(selected);
    ReplaceAll(items, "\r\n", "\n");
    ReplaceAll(items, "\r", "\n");
    ReplaceAll(items, "\n\n", "\n");
    // Done in two steps because the final text contains an LF itself, and replacing LF by it
    // directly would never end. "a", an empty line and "b" become "a[/LI]", LF, "[LI]b"; the outer
    // [LI] and [/LI] come from InsertList.
    ReplaceAll(items, "\n", "[/LI][LI]");
    ReplaceAll(items, "[/LI][LI]", "[/LI]\n[LI]");
    return items;
}

// For lines "a" and "b" in an OLIST the selection starts at byte 12, behind "[OLIST]", LF and
// "[LI]", and covers the items with the tags between them.
TTagInsertion InsertList(std::string_view selected, std::string_view listTag)
{
    const std::string tag(listTag);
    return InsertTags(SelectionToListItems(selected), "[" + tag + "]\n[LI]", "[/LI]\n[/" + tag + "]");
}

std::string ColorValue(int red, int green, int blue)
{
    // Room for "#", six digits and the terminating zero. Clamping keeps each part at two digits:
    // 300, -5, 16 gives "#FF0010".
    char value[8];
    std::snprintf(value, sizeof value, "#%02X%02X%02X", std::clamp(red, 0, 255), std::clamp(green, 0, 255),
                  std::clamp(blue, 0, 255));
    return value;
}

std::optional<int> FontSizeOfText(std::string_view text)
{
    const std::string trimmed = TrimmedText(text);
    // At most four digits reach stoi, so it can neither throw nor overflow. "0012" gives 12, while
    // "12.5", "-3" and "0" give none.
    if (trimmed.empty() || trimmed.size() > 4 ||
        !std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int size = std::stoi(trimmed);
    return size > 0 ? std::optional<int>(size) : std::nullopt;
}

std::string TemplateCaption(std::string_view description, bool isDefault)
{
    std::string caption(description);
    if (isDefault) {
        caption += " (domyślny)";
    }
    return caption;
}

bool IsDuplicateTemplateName(std::string_view name, const std::vector<std::string>& names)
{
    const std::string wanted = Velmocommons::AnsiUpperText(TrimmedText(name));
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& other) { return Velmocommons::AnsiUpperText(other) == wanted; });
}

int EntryAfterDelete(int deleted, int remaining)
{
    if (remaining <= 0) {
        return -1;
    }
    // With two entries left, deleting entry 2 selects 1, the new last one; deleting entry 0
    // selects 0, the entry that moved up.
    return std::min(deleted, remaining - 1);
}

bool TemplateReplacesSubject(bool manageTemplates, std::string_view title)
{
    return manageTemplates || !TrimmedText(title).empty();
}

bool NeedsSaveQuestion(bool manageTemplates, bool modified)
{
    return manageTemplates && modified;
}

bool SameTemplates(const Companysettings::TMessageTemplates& one, const Companysettings::TMessageTemplates& other)
{
    if (one.getCount() != other.getCount()) {
        return false;
    }
    // Equal counts, checked above, keep the index valid in both lists. The templates themselves
    // are compared, not their pointers.
    for (int index = 0; index < one.getCount(); ++index) {
        if (!(*one.Pointer(index) == *other.Pointer(index))) {
            return false;
        }
    }
    return true;
}

TComposeControls ComposeControls(bool manageTemplates, bool entrySelected, bool modified)
{
    TComposeControls controls;
    controls.ManagementVisible = manageTemplates;
    controls.EditingEnabled = !manageTemplates || entrySelected;
    controls.SaveEnabled = entrySelected && modified;
    // Reads EditingEnabled, so it must follow its assignment. While templates are managed with no
    // entry selected, editing is off and undo with it, even if modified is set.
    controls.UndoEnabled = controls.EditingEnabled && modified;
    controls.DeleteEnabled = entrySelected;
    controls.DefaultEnabled = entrySelected;
    return controls;
}

} // namespace Clientcommons
