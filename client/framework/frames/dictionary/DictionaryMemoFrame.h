#pragma once

#include "client/framework/frames/dictionary/ReadyTexts.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class QPlainTextEdit;

namespace Ui {
class TDictionaryMemoFrame;
}

// A multi-line text with the ready-made texts of one kind under it (DictionaryMemoFrame.ui): the chosen
// ready text replaces the text (SBRevert) or is appended as a new line (SBAppend), the text is stored as a
// new ready text (SBSave, once per text) and the chosen ready text is deleted (SBDelete). The ready texts
// reach the server with SaveChanges only. The buttons' hints come from the owning window's section. The
// combo (CBDictionary) shows each ready text on one line. Texts in and out are UTF-8, trimmed. Server
// errors of LoadTexts and SaveChanges propagate. Tests find the widgets by name (MText, CBDictionary,
// SBRevert, SBAppend, SBSave, SBDelete). GUI thread only.
namespace Velmocommons {

class TDictionaryMemoFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDictionaryMemoFrame(QWidget* parent = nullptr);
    ~TDictionaryMemoFrame() override;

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
    // The text, which the owner focuses and starts its tab order with.
    QWidget& Field() const;
    // The ready texts' combo: the caption's buddy and a step of the owner's tab order.
    QWidget& ReadyTextsField() const;

protected:
    // The text, for a further button that edits it.
    QPlainTextEdit& MemoEdit() const;

private:
    void FillCombo();
    void UpdateButtons();
    void StoreText();
    void DeleteText();
    QString ChosenText() const;

    std::unique_ptr<Ui::TDictionaryMemoFrame> FUi;
    TReadyTexts FTexts;
};

} // namespace Velmocommons
