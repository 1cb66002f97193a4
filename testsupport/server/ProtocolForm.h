#pragma once

// Request forms of tests and benchmarks written with the protocol's names, so that a test reads
// which action it asks for rather than a bare number.
#include "shared/protocol/Actions.h"
#include "shared/protocol/ExtendedActions.h"

#include <string>

namespace TestSupport {

// The form field that picks the action: "action=<number>". Takes any number, so that tests of
// unknown actions can pass one no enumerator names.
std::string ActionForm(int action);
// The form field that picks an extended action of action 51: "&exaction=<number>".
std::string ExactionField(Protocol::TExtendedAction action);

} // namespace TestSupport
