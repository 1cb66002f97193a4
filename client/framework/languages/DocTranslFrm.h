#pragma once

#include "shared/foundation/translation/Languages.h"

#include <QFrame>

#include <memory>

namespace Ui {
class TDocTranslFrm;
}

// One document language in the translation editor (DocTranslFrm.ui): a grid of its shell's sections, keys
// and texts. The grid holds a copy of the texts; "Zapisz zmiany" writes it back into the shell. Built-in
// languages (loaded from a resource) are read-only; the user-defined ones can be edited, undone and filled
// from another language. Texts come through the embedding window's section, which includes
// TRANSLATIONFRAME. Tests find the widgets by name (BSave, BUndo, BCopyFrom, LanguageFrame, StringGrid).
// GUI thread only.
namespace Velmocommons {

class TDocTranslModel;

class TDocTranslFrm : public QFrame
{
    Q_OBJECT

public:
    explicit TDocTranslFrm(QWidget* parent = nullptr);
    ~TDocTranslFrm() override;

    // Shows that language (not owned).
    void SetLngRecord(TLanguageRecord* record);
    TLanguageRecord* LngRecord() const { return FLngRecord; }
    // The tab page that shows the frame; its caption is the language's name, "*" while changed.
    void SetTabSheet(QWidget* tab);
    // The language's name as the language list shows it.
    QString Title() const;
    bool ContentChanged() const { return FChanged; }
    bool IsBuiltIn() const;

    // Fills the grid from the shell; drops unsaved changes.
    void Load();
    // Writes the grid into the shell, repairs the fixed values and refills.
    void Save();
    // Drops the changes of a user-defined language (refills from its shell).
    void Undo();
    // Shows source's texts as unsaved changes of this user-defined language.
    void CopyFrom(TLanguageRecord* source);
    bool IsCellLocked(int column, int row) const;
    // The grid's column titles in the interface language.
    void UpdateGridHeadings();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnCopyFromClick();
    void OnSaveClick();
    void OnUndoClick();
    void OnValueEdited();
    void EditWarning();
    void SetGrid();
    void UpdateInterface();
    void UpdateTabCaption();
    void SetColumnWidths();
    void VerifyValues();

    std::unique_ptr<Ui::TDocTranslFrm> FUi;
    TDocTranslModel* FModel;
    QWidget* FTabSheet = nullptr;
    TLanguageRecord* FLngRecord = nullptr;
    bool FChanged = false;
    bool FEditWarnShown = false;
};

} // namespace Velmocommons
