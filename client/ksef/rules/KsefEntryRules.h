#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the KSeF entry windows decide, without Qt: the context type behind the context combo's
// values, the identifier a window starts with and takes, and which choice the connection prompt
// preselects, and what OK of the client-side dialogs (certificate files of their own) does.
namespace Ksefrules {

// The combo's values 1 NIP, 2 NIP-VAT-UE, 3 internal as the client's types 0, 1, 2; no selection
// (any other value) counts as NIP.
int ContextTypeOfComboValue(int value);
int ComboValueOfContextType(int contextType);

// The company's NIP as a context identifier: its ASCII letters and digits alone.
std::string DefaultContextIdentifier(std::string_view nip);
// The identifier as typed without the blanks around it; empty refuses the window's OK.
std::string TakenIdentifier(std::string_view typed);

enum class TConnectionPreselection { NewAuth, RestoreAuth, None };

// A new authorisation whenever it can be made, else restoring when that can be done.
TConnectionPreselection ConnectionPreselection(bool canCreate, bool canRestore);

// OK of a dialog that names its certificate and key files, in order. An error ends it with the
// window open; an ask is a Yes/No question whose No ends it the same way; the confirmation of the
// chosen environment comes last.
enum class TClientSideOkStep {
    ErrorNoIdentifier,
    ErrorNoCerFilePath,
    ErrorNoKeyFilePath,
    AskMissingCerFile,
    AskMissingKeyFile,
    ConfirmEnvironment
};

// identifier and paths as the dialog takes them (trimmed); the files' existence as found.
std::vector<TClientSideOkStep> ClientSideOkSteps(std::string_view identifier, std::string_view cerPath,
                                                 std::string_view keyPath, bool cerExists, bool keyExists);

} // namespace Ksefrules
