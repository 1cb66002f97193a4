#pragma once

// An editor for the factories' tests: it records each document it is asked to edit, lets the test
// look at it while it is open, and closes the window as the test says (saving by giving the
// object an id).

#include "client/commons/factories/DocumentEditor.h"

#include <functional>
#include <optional>
#include <vector>

namespace CommonsTest {

class TRecordingEditor : public Clientcommons::TDocumentEditor
{
public:
    bool EditModal(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode) override
    {
        modes.push_back(mode);
        if (inspect) {
            inspect(object);
        }
        if (savedId == 0) {
            return false;
        }
        object.SetId(savedId);
        return true;
    }
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override
    {
        ++correctedTypeQuestions;
        return correctedType;
    }

    std::function<void(Datacore::TBasicDataObject&)> inspect;
    // 0: the window is cancelled.
    std::uint32_t savedId = 0;
    std::optional<std::uint32_t> correctedType;
    std::vector<Clientcommons::TEditMode> modes;
    int correctedTypeQuestions = 0;
};

} // namespace CommonsTest
