#pragma once

#include <string_view>

// The message boxes of every program: a modal box over the active window, captioned with the
// application's title. Texts are UTF-8. GUI thread only; a failure to show the box propagates.
namespace Velmocommons {

// Button sets and icons, combined with "|" as the flags of MsgBox (the values of the message box
// flags the system has always passed).
enum TMsgBoxFlags : unsigned {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_ABORTRETRYIGNORE = 0x02,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_RETRYCANCEL = 0x05,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};

// The button pressed.
enum TMsgBoxResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

// Shows text with the buttons and icon of flags; the arrow cursor meanwhile, the caller's cursor
// afterwards. Answers the button pressed (closing the box answers its Cancel or No button, or OK
// when it has only that one).
int MsgBox(std::string_view text, unsigned flags);
void ErrorMsg(std::string_view text);
void WarnMsg(std::string_view text);
void NotifyMsg(std::string_view text);
// True when Yes was pressed.
bool ConfirmMsg(std::string_view text);
// The question before something is deleted: Yes and No, No the default, so that Enter deletes
// nothing. True when Yes was pressed.
bool ConfirmDeleteMsg(std::string_view text);

// The answer to a warning question that can also open what it is about.
enum class TAskOrOpenAnswer { Yes, No, Open };
// A warning with Yes and No, No the default (Enter, Esc and closing answer No), and, when openButton
// is not empty, a third button of that text (its mnemonic included) that answers Open.
TAskOrOpenAnswer AskOrOpen(std::string_view text, std::string_view openButton);

} // namespace Velmocommons
