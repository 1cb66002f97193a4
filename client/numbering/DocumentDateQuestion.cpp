/*
 * Asks the server through DocumentDateRefusal and turns its optional message into a yes or no,
 * showing the message on the way. The overload for a document only reads its kind and date and
 * passes them on.
 */
#include "client/numbering/DocumentDateQuestion.h"

#include "client/commons/numbering/DocumentDateCheck.h"
#include "client/framework/forms/MessageBoxes.h"

namespace Clientnumbering {

bool ConfirmDocumentDate(Clientcommons::TServerConnection& connection, std::uint32_t kind,
                         Velmocommons::TDateTime date)
{
    // An empty optional means the date is accepted.
    const std::optional<std::string> refusal =
        Clientcommons::DocumentDateRefusal(connection, Gxdataspace::TDocumentType(kind), date);
    if (refusal)
        Velmocommons::ErrorMsg(*refusal);
    return !refusal;
}

bool ConfirmDocumentDate(Clientcommons::TServerConnection& connection, const Gxdataspace::TBasicDocument& document)
{
    return ConfirmDocumentDate(connection, document.Header<"document_type">().GetValue(),
                               document.Header<"date_of_issue">().GetValue());
}

} // namespace Clientnumbering
