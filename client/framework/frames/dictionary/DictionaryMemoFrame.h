#pragma once

#include "client/framework/frames/dictionary/ReadyTexts.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QComboBox;
class QHBoxLayout;
class QPlainTextEdit;
class QToolButton;

// A multi-line text with the ready-made texts of one kind under it: the chosen ready text replaces
// the text (SBRevert) or is appended as a new line (SBAppend), the text is stored as a new ready
// text (SBSave, once per text) and the chosen ready text is deleted (SBDelete). The ready texts
// reach the server with SaveChanges only. The buttons' hints come from the owning window's section.
// The combo shows each ready text on one line. Texts in and out are UTF-8, trimmed. Server errors of LoadTexts and SaveChanges propagate. GUI
// thread only.
namespace Velmocommons {

class TDictionaryMemoFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDictionaryMemoFrame(QWidget* parent = nullptr);

    QPlainTextEdit* MText;
    QComboBox* CBDictionary;
    QToolButton* SBRevert;
    QToolButton* SBAppend;
    QToolButton* SBSave;
    QToolButton* SBDelete;

    void SetKind(std::uint32_t kind) { FTexts.SetKind(kind); }
    std::uint32_t Kind() const { return FTexts.Kind(); }
    // Kept for the owner; the frame does not use it.
    std::uint32_t OwnerValue = 0;

    void SetMemoText(const std::string& text);
    std::string GetMemoText() const;
    void LoadTexts(Clientcommons::TObjectStore& store);
    bool TextsLoaded() const { return FTexts.Loaded(); }
    void SaveChanges(Clientcommons::TObjectStore& store) { FTexts.SaveChanges(store); }
    void MakeBackup() { FTexts.MakeBackup(); }
    void RestoreBackup();
    const TReadyTexts& Texts() const { return FTexts; }
    // A further button placed after SBDelete (a translation tags button, say).
    void AddButton(QWidget* button);
    // The caption of the ready texts, placed before the combo.
    void SetCaption(QWidget* label);

private:
    void FillCombo();
    void UpdateButtons();
    void StoreText();
    void DeleteText();
    QString ChosenText() const;
    QHBoxLayout* ButtonRow() const;

    TReadyTexts FTexts;
};

} // namespace Velmocommons
