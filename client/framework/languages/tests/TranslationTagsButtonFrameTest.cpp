// The tags button wraps a memo's selection in a document language's tag pair, or puts an empty
// pair at the caret and the caret between the tags; the user languages use their symbols U1 to U3
// whatever the user named them.
#include "client/framework/languages/TranslationTagsButtonFrame.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iterator>

namespace {

using Velmocommons::TTranslationTagsButtonFrame;

// Each case gets a memo and a frame of its own, so neither text nor caret carries over from one
// case to the next.
TEST(TranslationTagsButtonFrame, TagsWrapTheSelectionOrLeaveTheCaretBetweenThem)
{
    struct TCase
    {
        const char* name;
        QString text;
        // A length of 0 is a plain caret at selectionStart.
        int selectionStart;
        int selectionLength;
        // Language codes, not positions in a list: Dutch is 5, and the user languages are 31 to
        // 33.
        int language;
        QString expected;
        // An empty pair leaves the caret after the opening tag, 4 characters on; a wrapped
        // selection leaves it behind the closing tag. For Kraków at 7 that is 7 + 4 + 6 + 5 = 22.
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
        // KeepAnchor moves just the caret end, so the anchor stays at the start and the span
        // between them is selected.
        cursor.setPosition(c.selectionStart + c.selectionLength, QTextCursor::KeepAnchor);
        // textCursor() gave a copy; without setting it back the memo would keep its caret at the
        // old place.
        memo.setTextCursor(cursor);
        TTranslationTagsButtonFrame frame;
        frame.SetMemo(memo);
        frame.InsertTag(c.language);
        EXPECT_EQ(memo.toPlainText(), c.expected);
        EXPECT_EQ(memo.textCursor().position(), c.caret);
        EXPECT_FALSE(memo.textCursor().hasSelection());
    }
}

// The button's menu holds one entry a language, each putting its own tags into the memo.
TEST(TranslationTagsButtonFrame, EachMenuEntryPutsItsLanguagesTags)
{
    QPlainTextEdit memo;
    TTranslationTagsButtonFrame frame;
    frame.SetMemo(memo);
    QMenu& menu = GuiTest::Child<QMenu>(frame, "PopupMenu");
    EXPECT_EQ(GuiTest::Child<QToolButton>(frame, "SBTranslationTags").menu(), &menu);
    struct TCase
    {
        const char* action;
        QString tags;
    };
    const TCase cases[] = {{"popPolish", QStringLiteral("[PL][/PL]")}, {"popEnglish", QStringLiteral("[EN][/EN]")},
                           {"popGerman", QStringLiteral("[DE][/DE]")}, {"popDutch", QStringLiteral("[NL][/NL]")},
                           {"popUser1", QStringLiteral("[U1][/U1]")},  {"popUser2", QStringLiteral("[U2][/U2]")},
                           {"popUser3", QStringLiteral("[U3][/U3]")}};
    // The equal count makes an entry without a case here fail, since the loop looks up just the
    // names in the table.
    ASSERT_EQ(menu.actions().size(), static_cast<qsizetype>(std::size(cases)));
    for (const TCase& c : cases) {
        // Each entry must start from an empty memo, or the tags of the entry before it would still
        // be in the text.
        memo.clear();
        QAction* action = menu.findChild<QAction*>(QLatin1String(c.action));
        ASSERT_NE(action, nullptr) << c.action;
        action->trigger();
        EXPECT_EQ(memo.toPlainText(), c.tags) << c.action;
    }
}

} // namespace
