#pragma once

#include "client/commons/factories/DocumentEditor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

// The editor the application fills with its windows: one edit function per object type id, each
// registered when its window exists, and the question of a correcting invoice's corrected type.
// Velmocommons::Exception when asked for a type or a question that has no window. GUI thread only.
namespace Clientcommons {

class TRegisteredDocumentEditor : public TDocumentEditor
{
public:
    // Shows the window modally for the object in the mode; true when closed with OK.
    using TWindow = std::function<bool(Datacore::TBasicDataObject& object, TEditMode mode)>;
    using TCorrectedTypeQuestion = std::function<std::optional<std::uint32_t>()>;

    // Replaces the window an earlier registration gave the type.
    void RegisterWindow(std::uint16_t typeId, TWindow window);
    void SetCorrectedTypeQuestion(TCorrectedTypeQuestion question);
    bool HasWindow(std::uint16_t typeId) const;

    bool EditModal(Datacore::TBasicDataObject& object, TEditMode mode) override;
    std::optional<std::uint32_t> ChooseCorrectedInvoiceType() override;

private:
    std::map<std::uint16_t, TWindow> FWindows;
    TCorrectedTypeQuestion FCorrectedTypeQuestion;
};

} // namespace Clientcommons
