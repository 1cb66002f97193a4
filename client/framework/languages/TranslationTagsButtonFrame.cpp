#include "client/framework/languages/TranslationTagsButtonFrame.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/DocumentLanguages.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

namespace Velmocommons {

TTranslationTagsButtonFrame::TTranslationTagsButtonFrame(QWidget* parent)
    : QWidget(parent), SBTranslationTags(new QToolButton(this)), PopupMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("TranslationTagsButtonFrame"));
    SBTranslationTags->setObjectName(QStringLiteral("SBTranslationTags"));
    SBTranslationTags->setText(QStringLiteral("[..]"));
    SBTranslationTags->setAutoRaise(true);
    SBTranslationTags->setPopupMode(QToolButton::InstantPopup);
    SBTranslationTags->setMenu(PopupMenu);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    struct TTag
    {
        const char* name;
        int code;
    } const tags[] = {{"popPolish", 0},  {"popEnglish", 1}, {"popGerman", 2}, {"popDutch", 5},
                      {"popUser1", 31}, {"popUser2", 32},  {"popUser3", 33}};
    for (const TTag& tag : tags) {
        QAction* action = PopupMenu->addAction(ToQString(LanguageCodeToStringEx(tag.code)));
        action->setObjectName(QString::fromLatin1(tag.name));
        connect(action, &QAction::triggered, this, [this, code = tag.code] { InsertTag(code); });
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SBTranslationTags);
}

void TTranslationTagsButtonFrame::InsertTag(int languageCode)
{
    if (FMemo == nullptr)
        return;
    const QString symbol = ToQString(LanguageCodeToStringEx(languageCode));
    const QString opening = QLatin1Char('[') + symbol + QLatin1Char(']');
    const QString closing = QStringLiteral("[/") + symbol + QLatin1Char(']');
    QTextCursor cursor = FMemo->textCursor();
    const bool selected = cursor.hasSelection();
    // A selection over several lines comes with paragraph separators.
    const QString text = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    cursor.insertText(opening + text + closing);
    if (!selected)
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, static_cast<int>(closing.size()));
    FMemo->setTextCursor(cursor);
    FMemo->setFocus();
}

} // namespace Velmocommons
