#pragma once

#include "shared/datacore/objects/BasicDataObject.h"

#include <cstdint>
#include <optional>

// How the factories open what they make: the application fills it with its editing windows (each
// kind's window shown modally over the window that asked), tests with a recording editor. The
// caller owns the object while it is edited; the window saves it itself, which sets its id.
// GUI thread only; the windows' failures pass through.
namespace Clientcommons {

enum class TEditMode : std::int32_t {
    // Loads the saved object of the stored id and edits it.
    LoadSaved = 1,
    // Edits a new document handed in; the invoice windows save it themselves.
    EditNew = 2,
    // Edits an object handed in and saves it as new.
    SaveAsNew = 3,
};

class TDocumentEditor
{
public:
    virtual ~TDocumentEditor() = default;

    // Shows the window of the object's class modally; true when it was closed with OK.
    virtual bool EditModal(Datacore::TBasicDataObject& object, TEditMode mode) = 0;
    // Asks which invoice a new correcting invoice corrects: 1 VAT, 2 VAT MP, 3 VAT RR, 9 margin;
    // empty when the user cancelled.
    virtual std::optional<std::uint32_t> ChooseCorrectedInvoiceType() = 0;
};

// Edits the object in mode SaveAsNew: the id its save gave it when the window closed with OK,
// else 0.
std::uint32_t EditObjectModal(TDocumentEditor& editor, Datacore::TBasicDataObject& object);

} // namespace Clientcommons
