/*
 * Joins the protocol's field names and decimal numbers into form text; only the extended action's
 * text starts with "&", so it follows another field.
 */
#include "testsupport/server/ProtocolForm.h"

#include "shared/protocol/RequestFields.h"

namespace TestSupport {

std::string ActionForm(int action)
{
    return std::string(Protocol::RequestFields::Action) + "=" + std::to_string(action);
}

std::string ExactionField(Protocol::TExtendedAction action)
{
    return "&" + std::string(Protocol::RequestFields::ExtendedAction) + "=" +
           std::to_string(Protocol::Number(action));
}

} // namespace TestSupport
