// The interface language changed while the client runs, over a real kvserver: after a new document
// opened from the main window's command was cancelled, the change leaves its kept window, whose
// document is gone, unharmed; the main window speaks the new language at once and the document
// window from its next showing.
#include "client/app/mainwindow/tests/KeySteps.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace LanguageChange {
namespace {

using namespace WindowsOverKvserver;
using KeySteps::Press;

struct TCommandCase
{
    const char* command;
    // The command's own caption, then its document window's Cancel button, in Polish and in English.
    QString polish;
    QString english;
    QString polishCancel;
    QString englishCancel;
};

void PrintTo(const TCommandCase& c, std::ostream* out)
{
    *out << c.command;
}

const TCommandCase Commands[] = {
    {"ANewVAT", QStringLiteral("Faktura VAT"), QStringLiteral("VAT invoice"), QStringLiteral("Anuluj"),
     QStringLiteral("Discard")},
    {"ANewMargin", QStringLiteral("Faktura VAT marża"), QStringLiteral("Margin invoice"), QStringLiteral("Anuluj"),
     QStringLiteral("Discard")},
    {"ANewKP", QStringLiteral("KP - dowód wpłaty"), QStringLiteral("Payment receipt (incoming)"),
     QStringLiteral("Anuluj"), QStringLiteral("Cancel")},
    {"ANewAccountingNote", QStringLiteral("Nowa nota księgowa..."), QStringLiteral("New accounting note..."),
     QStringLiteral("Porzuć"), QStringLiteral("Discard")},
    {"ANewGDN", QStringLiteral("WZ..."), QStringLiteral("GDN..."), QStringLiteral("Anuluj"), QStringLiteral("Cancel")},
    {"ANewReminder", QStringLiteral("Przypomnienie o zapłacie..."), QStringLiteral("Payment reminder..."),
     QStringLiteral("Porzuć"), QStringLiteral("Discard")},
    {"ANewOrder", QStringLiteral("Nowe zamówienie..."), QStringLiteral("New order..."), QStringLiteral("Anuluj"),
     QStringLiteral("Cancel")},
};

// The text without its letter's marker.
QString Shown(const QString& text)
{
    return QString(text).remove(QLatin1Char('&'));
}

// Opens the new document by the main window's command and cancels it by Esc; the document window's
// Cancel button as the showing read it.
QString OpenAndCancel(QAction& command)
{
    QString cancel = QStringLiteral("not shown");
    GuiTest::AnswerModals({[&cancel](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        cancel = Shown(GuiTest::Child<QPushButton>(modal, "BCancel").text());
        Press(Qt::Key_Escape);
        if (auto* dialog = qobject_cast<QDialog*>(&modal); dialog != nullptr && dialog->isVisible()) {
            ADD_FAILURE() << "Esc left the new document open";
            dialog->reject();
        }
    }});
    command.trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    return cancel;
}

class LanguageChangeOverKvserver : public TWindowsOverKvserver, public testing::WithParamInterface<TCommandCase>
{
protected:
    void TearDown() override
    {
        // The fixture takes the client back to Polish only when it started in another language.
        Velmocommons::ChangeGUILanguage(0);
        TWindowsOverKvserver::TearDown();
    }
};

TEST_P(LanguageChangeOverKvserver, ACancelledNewDocumentsWindowTakesTheNewTexts)
{
    QAction& command = *mainWindow->Action(GetParam().command);
    EXPECT_EQ(OpenAndCancel(command), GetParam().polishCancel);
    ASSERT_EQ(Shown(command.text()), GetParam().polish);

    ASSERT_TRUE(Velmocommons::ChangeGUILanguage(1));
    EXPECT_EQ(Shown(command.text()), GetParam().english);
    // The kept window shows the next document in the new language.
    EXPECT_EQ(OpenAndCancel(command), GetParam().englishCancel);

    ASSERT_TRUE(Velmocommons::ChangeGUILanguage(0));
    EXPECT_EQ(Shown(command.text()), GetParam().polish);
    EXPECT_EQ(OpenAndCancel(command), GetParam().polishCancel);
}

INSTANTIATE_TEST_SUITE_P(NewDocuments, LanguageChangeOverKvserver, testing::ValuesIn(Commands),
                         [](const testing::TestParamInfo<TCommandCase>& c) { return std::string(c.param.command); });

} // namespace
} // namespace LanguageChange
