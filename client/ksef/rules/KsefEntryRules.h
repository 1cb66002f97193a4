#pragma once

#include <string>
#include <string_view>

// What the KSeF entry windows decide, without Qt: the context type behind the context combo's
// values, the identifier a window starts with and takes, and which choice the connection prompt
// preselects.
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

} // namespace Ksefrules
