/*
 * Builds a menu with one entry per document language and edits the memo's text when an entry is
 * chosen. Each entry carries its language code to InsertTag, which derives both tags from the
 * code's symbol. The caption of an entry comes from the same function as the tag, so the two
 * agree.
 */
#include "client/framework/languages/TranslationTagsButtonFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/DocumentLanguages.h"
#include "ui_TranslationTagsButtonFrame.h" // made by uic from TranslationTagsButtonFrame.ui

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

namespace Velmocommons {

TTranslationTagsButtonFrame::TTranslationTagsButtonFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TTranslationTagsButtonFrame>())
{
    FUi->setupUi(this);
    // One entry a language, from the table below, so the menu is made here.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu"));
    FUi->SBTranslationTags->setMenu(menu);
    struct TTag
    {
        const char* name;
        int code;
    } const tags[] = {{"popPolish", 0},  {"popEnglish", 1}, {"popGerman", 2}, {"popDutch", 5},
                      {"popUser1", 31}, {"popUser2", 32},  {"popUser3", 33}};
    for (const TTag& tag : tags) {
        QAction* action = menu->addAction(ToQString(LanguageCodeToStringEx(tag.code)));
        action->setObjectName(QString::fromLatin1(tag.name));
        // The code is captured by value because the table and the loop variable are gone when the
        // entry is triggered.
        connect(action, &QAction::triggered, this, [this, code = tag.code] { InsertTag(code); });
    }
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TTranslationTagsButtonFrame::~TTranslationTagsButtonFrame() = default;

void TTranslationTagsButtonFrame::InsertTag(int languageCode)
{
    if (FMemo == nullptr)
        return;
    const QString symbol = ToQString(LanguageCodeToStringEx(languageCode));
    const QString opening = QLatin1Char('[') + symbol + QLatin1Char(']');
    const QString closing = QStringLiteral("[/") + symbol + QLatin1Char(']');
    QTextCursor cursor = FMemo->textCursor();
    // Read before insertText, which replaces the selection and leaves the cursor without one.
    const bool selected = cursor.hasSelection();
    // A selection over several lines comes with paragraph separators.
    const QString text = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    cursor.insertText(opening + text + closing);
    // With [EN][/EN] inserted at position 0 the cursor stands at 9; moving left by the 5
    // characters of the closing tag puts it at 4, between the tags.
    if (!selected)
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, static_cast<int>(closing.size()));
    // textCursor() returned a copy, so the caret moves in the memo only once the cursor is set
    // back.
    FMemo->setTextCursor(cursor);
    FMemo->setFocus();
}

} // namespace Velmocommons
