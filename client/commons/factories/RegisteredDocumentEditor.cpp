/*
 * Keeps a table from type id to edit function and a single question callback; both are filled by
 * registration and looked up when a document is edited, so registration has to come first.
 */
#include "client/commons/factories/RegisteredDocumentEditor.h"

#include "shared/foundation/application/Exceptions.h"

#include <string>

namespace Clientcommons {

void TRegisteredDocumentEditor::RegisterWindow(std::uint16_t typeId, TWindow window)
{
    FWindows[typeId] = std::move(window);
}

void TRegisteredDocumentEditor::SetCorrectedTypeQuestion(TCorrectedTypeQuestion question)
{
    FCorrectedTypeQuestion = std::move(question);
}

bool TRegisteredDocumentEditor::HasWindow(std::uint16_t typeId) const
{
    return FWindows.contains(typeId);
}

bool TRegisteredDocumentEditor::EditModal(Datacore::TBasicDataObject& object, TEditMode mode)
{
    const auto window = FWindows.find(static_cast<std::uint16_t>(object.GetTypeId()));
    // An empty function is treated like a missing entry, since calling it would raise
    // std::bad_function_call instead of the message naming the type.
    if (window == FWindows.end() || !window->second) {
        throw Velmocommons::Exception("No window edits objects of type " + std::to_string(object.GetTypeId()) + ".");
    }
    return window->second(object, mode);
}

std::optional<std::uint32_t> TRegisteredDocumentEditor::ChooseCorrectedInvoiceType()
{
    if (!FCorrectedTypeQuestion) {
        throw Velmocommons::Exception("No window asks for the type of the corrected invoice.");
    }
    return FCorrectedTypeQuestion();
}

} // namespace Clientcommons
