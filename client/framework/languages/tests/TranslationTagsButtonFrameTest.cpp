// The tags button wraps a memo's selection in a document language's tag pair, or puts an empty
// pair at the caret and the caret between the tags; the user languages use their symbols U1 to U3
// whatever the user named them.
#include "client/framework/languages/TranslationTagsButtonFrame.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

using Velmocommons::TTranslationTagsButtonFrame;

TEST(TranslationTagsButtonFrame, TagsWrapTheSelectionOrLeaveTheCaretBetweenThem)
{
    struct TCase
    {
        const char* name;
        QString text;
        int selectionStart;
        int selectionLength;
        int language;
        QString expected;
        int caret;
    };
    const TCase cases[] = {
        {"an empty memo", QString(), 0, 0, 1, QStringLiteral("[EN][/EN]"), 4},
        {"a selected word", QStringLiteral("abc"), 0, 3, 1, QStringLiteral("[EN]abc[/EN]"), 12},
        {"a selection inside a text", QStringLiteral("Łódź i Kraków"), 7, 6, 2, QStringLiteral("Łódź i [DE]Kraków[/DE]"), 22},
        {"the caret inside a text", QStringLiteral("ab"), 1, 0, 0, QStringLiteral("a[PL][/PL]b"), 5},
        {"Dutch", QString(), 0, 0, 5, QStringLiteral("[NL][/NL]"), 4},
        {"the first user language", QString(), 0, 0, 31, QStringLiteral("[U1][/U1]"), 4},
        {"the second user language", QStringLiteral("x"), 0, 1, 32, QStringLiteral("[U2]x[/U2]"), 10},
        {"the third user language", QString(), 0, 0, 33, QStringLiteral("[U3][/U3]"), 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit memo;
        memo.setPlainText(c.text);
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(c.selectionStart);
        cursor.setPosition(c.selectionStart + c.selectionLength, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        TTranslationTagsButtonFrame frame;
        frame.FMemo = &memo;
        frame.InsertTag(c.language);
        EXPECT_EQ(memo.toPlainText(), c.expected);
        EXPECT_EQ(memo.textCursor().position(), c.caret);
        EXPECT_FALSE(memo.textCursor().hasSelection());
    }
}

} // namespace
