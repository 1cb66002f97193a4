#pragma once

#include <QWidget>

#include <memory>

class QPlainTextEdit;

namespace Ui {
class TTranslationTagsButtonFrame;
} // namespace Ui

// A small button whose menu wraps the memo's selected text in a pair of document-language tags
// ([EN]...[/EN]); with nothing selected the caret lands between the two tags. The memo is the
// owner's and must be set before the button is used. The button (TranslationTagsButtonFrame.ui)
// and its menu are its own; tests find them by name (SBTranslationTags, PopupMenu: popPolish ...
// popUser3). GUI thread only.
namespace Velmocommons {

class TTranslationTagsButtonFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TTranslationTagsButtonFrame(QWidget* parent = nullptr);
    ~TTranslationTagsButtonFrame() override;

    // Not owned.
    void SetMemo(QPlainTextEdit& memo) { FMemo = &memo; }
    // A document-language code (0 PL, 1 EN, 2 DE, 5 NL, 31-33 the user's languages).
    void InsertTag(int languageCode);

private:
    std::unique_ptr<Ui::TTranslationTagsButtonFrame> FUi;
    QPlainTextEdit* FMemo = nullptr;
};

} // namespace Velmocommons
