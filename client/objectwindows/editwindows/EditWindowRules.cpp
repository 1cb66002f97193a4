#include "client/objectwindows/editwindows/EditWindowRules.h"

namespace Velmocommons {

bool CreatesOwnObject(int mode)
{
    return mode == EditModeOwnObject;
}

bool LoadsObject(int mode, std::uint32_t objectId)
{
    return mode == EditModeOwnObject && objectId != 0;
}

Clientcommons::TLoadMode LoadModeOf(bool loadReadOnly)
{
    return loadReadOnly ? Clientcommons::TLoadMode::Read : Clientcommons::TLoadMode::EditIfFree;
}

TOkClose OkCloseOf(bool hasObject, bool readOnly)
{
    if (!hasObject) {
        return TOkClose::Close;
    }
    return readOnly ? TOkClose::StayOpen : TOkClose::SaveFirst;
}

bool UnlocksOnCancel(bool hasObject, bool readOnly, std::uint32_t objectId)
{
    return hasObject && !readOnly && objectId != 0;
}

TSaveRequest SaveRequestOf(int mode, std::uint32_t objectId)
{
    if (mode != EditModeOwnObject && mode != EditModePreparedObject) {
        return TSaveRequest::None;
    }
    return objectId != 0 ? TSaveRequest::Update : TSaveRequest::Insert;
}

bool AsksBeforeDiscard(bool readOnly, const std::optional<std::vector<std::string>>& shownInput,
                       const std::vector<std::string>& currentInput)
{
    return !readOnly && shownInput.has_value() && *shownInput != currentInput;
}

bool ValidateInputInOrder(const std::function<bool()>& applyControls,
                          const std::function<bool()>& extensionsAgree)
{
    const bool applied = applyControls();
    const bool agreed = extensionsAgree();
    return applied && agreed;
}

} // namespace Velmocommons
