#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Datacore {
class TBasicDataObject;
}

namespace Listcontrols {
class TSmartListItem;
}

// The search panel of a frame whose rows are chosen with check boxes ("Szukaj w:", the field, the
// phrase, find and find next): a hit is shown by checking its row alone, so the frame's buttons act
// on it. Whether an object matches is the owner's OnMatchItem; the panel only asks. The owner adds
// the fields, sets OnMatchItem and SetSearchVisible(true); the frame resets the search on every
// change of its rows. Texts from section [OBJECTSCHECKFRAME]. GUI thread only.
namespace Velmocommons {

class TObjectsFrame;

class TObjectsCheckSearchPanel : public QWidget
{
    Q_OBJECT

public:
    // Placed by the owner; hidden until SetSearchVisible(true).
    explicit TObjectsCheckSearchPanel(TObjectsFrame& frame, QWidget* parent = nullptr);
    ~TObjectsCheckSearchPanel() override;

    QLabel* LSearchField = nullptr;
    QComboBox* CBSearchField = nullptr;
    QLineEdit* ESearchPhrase = nullptr;
    QToolButton* SBSearchItem = nullptr;
    QToolButton* SBSearchNextItem = nullptr;

    std::function<void(TObjectsFrame&, Datacore::TBasicDataObject&, bool& match, const std::string& phrase,
                       std::int32_t fieldId)>
        OnMatchItem;
    // A search checked its rows as the frame's own write; an owner whose controls follow the
    // checks updates them here.
    std::function<void(TObjectsFrame&)> OnChecksChanged;

    void AddSearchField(std::int32_t id, const std::string& caption);
    void ClearSearchFields();
    // The combo anew from the fields, keeping the chosen one while it is still offered.
    void FillSearchFields();
    // 0 when none is chosen.
    std::int32_t GetSearchFieldId() const;
    void SelectSearchField(std::int32_t id);
    void SetSearchVisible(bool value);
    bool GetSearchVisible() const { return FSearchVisible; }
    // The next search starts from the top.
    void ResetSearch();
    // From the first row: the first match checked alone, or the "no record" warning.
    void Search();
    // From the row after the last hit, never wrapping: the next match checked instead of it, or the
    // "no more records" warning and the search starts anew (the last hit stays checked).
    void SearchNext();

private:
    struct TSearchField
    {
        std::int32_t Id = 0;
        std::string Caption;
    };

    bool MatchItem(Listcontrols::TSmartListItem& item) const;
    // The row after from (-1: the first) that matches, or none.
    Listcontrols::TSmartListItem* NextMatch(int from) const;
    void UpdateSearchState();
    void ChecksChanged();

    TObjectsFrame& FFrame;
    std::vector<TSearchField> FSearchFields;
    bool FSearchVisible = false;
    // The last hit's object: its row is found again, so a row gone meanwhile cannot dangle.
    const Datacore::TBasicDataObject* FFoundObject = nullptr;
};

// The owners' usual match: the phrase anywhere in the text, whatever the case (UTF-8 both).
bool PhraseFoundIn(const std::string& text, const std::string& phrase);

} // namespace Velmocommons
