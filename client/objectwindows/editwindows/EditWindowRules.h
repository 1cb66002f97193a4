#pragma once

#include "client/commons/store/ObjectStore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What an object edit window decides, free of widgets: how each edit mode gets its object, whether
// it loads and how, what OK and Cancel do with the object, which request a save sends, and the
// order in which input is checked. The windows call these; tests drive them by tables.
namespace Velmocommons {

// The modes a caller opens an edit window in (SetEditMode); the program uses the numbers.
enum TEditMode : int {
    EditModeNone = 0,
    // The window's own object: loaded by id, or new when the id is 0; saved by the window.
    EditModeOwnObject = 1,
    // The caller's object, changed in memory only; the caller saves it.
    EditModeCallerObject = 2,
    // A new object the caller prepared; saved by the window.
    EditModePreparedObject = 3,
};

// The window makes its own object in mode 1 only; the other modes edit the caller's.
bool CreatesOwnObject(int mode);
// Mode 1 with an id loads the object from the server.
bool LoadsObject(int mode, std::uint32_t objectId);
// The load of the request: read only, or for editing when no other session holds the object (a
// held one opens read-only).
Clientcommons::TLoadMode LoadModeOf(bool loadReadOnly);

// What OK does: close at once (no object), stay open (read-only object), or save first.
enum class TOkClose { Close, StayOpen, SaveFirst };
TOkClose OkCloseOf(bool hasObject, bool readOnly);
// Cancel releases the server's edit lock only of an existing object that this session could edit.
bool UnlocksOnCancel(bool hasObject, bool readOnly, std::uint32_t objectId);

// The request a save sends: none in mode 2, an update for an object with an id, else an insert.
enum class TSaveRequest { None, Insert, Update };
TSaveRequest SaveRequestOf(int mode, std::uint32_t objectId);

// Cancel, Esc and the close box ask before discarding only what was typed into an editable window:
// its input differs from what it showed when opened or last saved. A window whose input was never
// taken (not shown) closes at once.
bool AsksBeforeDiscard(bool readOnly, const std::optional<std::vector<std::string>>& shownInput,
                       const std::vector<std::string>& currentInput);

// Copies the controls, then asks the extensions; both always run, so an extension sees the values
// even when the controls were refused. True only when both agree.
bool ValidateInputInOrder(const std::function<bool()>& applyControls,
                          const std::function<bool()>& extensionsAgree);

} // namespace Velmocommons
