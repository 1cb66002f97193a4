#pragma once

// The action numbers of the client-server protocol: the value of the request field "action". The
// server's dispatcher picks the handler by them and the clients' requests send them. Numbers that
// no enumerator names are unknown actions (error ERROR_UNKNOWN_ACTION_TYPE).
namespace Protocol {

enum TAction : int {
    ActionLogin = 1,
    ActionLogout = 2,
    ActionSelectQuery = 3,
    ActionInsertObject = 4,
    ActionUpdateObject = 5,
    ActionLoadObject = 6,
    ActionUnlockObjects = 7,
    ActionDeleteObjects = 8,
    // Answered with no reply lines at all (the business server may give it a meaning).
    ActionNoReply9 = 9,
    ActionIsObjectLocked = 10,
    ActionObjectExists = 11,
    // Answered before any session check.
    ActionUserStatus = 12,
    // Answered with no reply lines at all (the business server may give it a meaning).
    ActionNoReply13 = 13,
    ActionCountObjects = 14,
    ActionImportCsv = 15,
    ActionObjectFieldIds = 16,
    ActionTerminateSession = 17,
    // With a session: the change of the user's own password ("password", "password1", "password2").
    ActionNoReply18 = 18,
    // Without a session: no reply lines at all; with one: ERROR_ALREADY_LOGGED, as a login.
    ActionNoReply19 = 19,
    ActionDbAliases = 20,
    ActionCsvCapabilities = 21,
    // Answered before any session check.
    ActionSessionPolicy = 22,
    // The business server's own actions; the field "exaction" picks one.
    ActionExtended = 51,
};

} // namespace Protocol
