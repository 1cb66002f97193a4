#pragma once

#include <QWidget>

class QMenu;
class QPlainTextEdit;
class QToolButton;

// A small button whose menu wraps the memo's selected text in a pair of document-language tags
// ([EN]...[/EN]); with nothing selected the caret lands between the two tags. The memo is the
// owner's and must be set before the button is used. GUI thread only.
namespace Velmocommons {

class TTranslationTagsButtonFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TTranslationTagsButtonFrame(QWidget* parent = nullptr);

    QToolButton* SBTranslationTags;
    QMenu* PopupMenu;
    QPlainTextEdit* FMemo = nullptr;

    // A document-language code (0 PL, 1 EN, 2 DE, 5 NL, 31-33 the user's languages).
    void InsertTag(int languageCode);
};

} // namespace Velmocommons
