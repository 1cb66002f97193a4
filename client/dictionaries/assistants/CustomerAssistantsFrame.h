#pragma once

#include "client/framework/frames/dictionary/DictionaryComboFrame.h"

// The choice of an orders leading person in the windows that name one (orders, users): a sorted
// drop-down of the active persons' names from the cached dictionary of assistants, with an empty
// choice first and no add, rename or delete buttons. With AddMissing, choosing a person the
// dictionary lacks (a deactivated one) first adds it from the cached list of all persons, so a
// stored choice still shows. The caches' server errors propagate. GUI thread only.
namespace Clientdictionaries {

class TCustomerAssistantsFrame : public Velmocommons::TDictionaryComboFrm
{
    Q_OBJECT

public:
    explicit TCustomerAssistantsFrame(QWidget* parent = nullptr);

    // The entries from the cached dictionary of active persons, the choice reset to the empty one.
    void LoadAssistants();
    void SelectById(std::uint32_t id) override;

    bool GetAddMissing() const { return FAddMissing; }
    void SetAddMissing(bool addMissing) { FAddMissing = addMissing; }

private:
    bool FAddMissing = false;
};

} // namespace Clientdictionaries
