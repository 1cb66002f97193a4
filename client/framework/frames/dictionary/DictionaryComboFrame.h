#pragma once

#include "client/framework/frames/dictionary/DictionaryRows.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QToolButton;

// The choice of one dictionary entry (id and text) wherever a window offers one: a drop-down of
// the entries, or in read-only mode a read-only line showing the chosen text. In editable mode
// three buttons add, rename and delete entries; their texts are asked through ValuePrompt (the
// value window by default, the texts per language for a multilingual dictionary), and the changes reach the server when the owner calls SaveChanges
// (ReleaseList on cancel). Owners configure Rows() (columns, query id, empty row), fill it through
// the frame's operations, which show the result, then read GetSelectedId. OnChange fires after the
// user picked an entry. The rules live in TDictionaryRows; server errors of the fillings and saves
// propagate. GUI thread only.
namespace Velmocommons {

class TDictionaryValuePrompt;

class TDictionaryComboFrm : public QWidget
{
    Q_OBJECT

public:
    explicit TDictionaryComboFrm(QWidget* parent = nullptr);

    TDictionaryRows& Rows() { return FRows; }
    const TDictionaryRows& Rows() const { return FRows; }

    void LoadItems(Clientcommons::TObjectStore& store, std::uint16_t typeId);
    void SetTypeId(std::uint16_t typeId);
    void AssignDictionary(const Datacore::TDictionary& dictionary);
    void LoadFromList(const Datacore::TBasicObjectList& list);
    bool SetList(Datacore::TBasicObjectList& list);
    void DetachList();
    virtual void SelectById(std::uint32_t id);
    void SelectByText(const std::string& text);
    void SetEmptyText(const std::string& text);
    Datacore::TDictionaryItem* AddItem(std::uint32_t id, const std::string& text);
    void DeleteById(std::uint32_t id);
    void DeleteSelected();
    void SaveChanges(Clientcommons::TObjectStore& store) { FRows.SaveChanges(store); }
    void ReleaseList(Clientcommons::TObjectStore& store) { FRows.ReleaseList(store); }

    std::uint32_t GetSelectedId() const { return FRows.SelectedId(); }
    std::string GetSelectedText() const { return FRows.SelectedText(); }
    // Rows including the empty row.
    int GetCount() const { return FRows.Count(); }

    void SetEditable(bool editable);
    // Entries of the list keep a text per dictionary language, edited in the multilingual editor.
    bool IsMultiLingual() const;
    bool GetEditable() const { return FRows.Editable; }
    // Takes effect at the next filling or SetEditable.
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool GetReadOnly() const { return FReadOnly; }
    void SetDropDownCount(int count);
    // Takes effect at the next filling.
    void SetSorted(bool sorted) { FRows.Sorted = sorted; }
    bool GetSorted() const { return FRows.Sorted; }

    // Not owned; the application's value window unless the owner hands another. Null: add and
    // rename ask nobody and do nothing.
    TDictionaryValuePrompt* ValuePrompt;
    std::function<void(TDictionaryComboFrm& sender)> OnChange;

    QComboBox& CBDictionary() const { return *FCombo; }
    QLineEdit& EValue() const { return *FValue; }
    QToolButton& SBAdd() const { return *FAdd; }
    QToolButton& SBEdit() const { return *FEdit; }
    QToolButton& SBDelete() const { return *FDelete; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Puts the rows and the choice into the controls, with their signals blocked.
    void ShowRows();
    void UpdateControls();
    void AddClicked();
    void EditClicked();
    void DeleteClicked();

    TDictionaryRows FRows;
    bool FReadOnly = false;
    QComboBox* FCombo;
    QLineEdit* FValue;
    QToolButton* FAdd;
    QToolButton* FEdit;
    QToolButton* FDelete;
};

} // namespace Velmocommons
