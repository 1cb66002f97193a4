// Mnemonics for the texts of a dialog: chosen by table, handed out over a window, and pressed with Alt.
#include "client/framework/forms/Mnemonics.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/ShownMnemonics.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace Velmocommons {
namespace {

struct TMnemonicCase
{
    const char* Text;
    const char* Taken;
    const char* Expected;
    const char* TakenAfter;
};

class MnemonicChoice : public testing::TestWithParam<TMnemonicCase>
{
};

TEST_P(MnemonicChoice, TakesAWordsFirstFreeLetter)
{
    const TMnemonicCase& c = GetParam();
    QString taken = QString::fromUtf8(c.Taken);
    EXPECT_EQ(WithMnemonic(QString::fromUtf8(c.Text), taken), QString::fromUtf8(c.Expected));
    EXPECT_EQ(taken, QString::fromUtf8(c.TakenAfter));
}

INSTANTIATE_TEST_SUITE_P(Texts, MnemonicChoice,
                         testing::Values(TMnemonicCase{"Zapisz", "", "&Zapisz", "z"},
                                         TMnemonicCase{"Zapisz zmiany", "z", "Z&apisz zmiany", "za"},
                                         TMnemonicCase{"Nowy dokument", "n", "Nowy &dokument", "nd"},
                                         // Alt with "ł" is AltGr + L, which no user presses: a-z only.
                                         TMnemonicCase{"Słownik...", "s", "Sł&ownik...", "so"},
                                         TMnemonicCase{"Łącznie", "", "Łą&cznie", "c"},
                                         TMnemonicCase{"Żółw", "w", "Żółw", "w"},
                                         TMnemonicCase{"&Drukuj", "", "&Drukuj", "d"},
                                         TMnemonicCase{"Druk && poczta", "d", "Druk && &poczta", "dp"},
                                         TMnemonicCase{"...", "", "...", ""},
                                         TMnemonicCase{"OK", "ok", "OK", "ok"},
                                         TMnemonicCase{"PDF 2", "p", "P&DF 2", "pd"}));

TEST(ButtonsMnemonics, ButtonsTakeWhatTheLabelsLeaveAndAltPressesThem)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* name = new QLabel(QStringLiteral("&Nazwa:"));
    auto* edit = new QLineEdit;
    name->setBuddy(edit);
    auto* save = new QPushButton(QStringLiteral("Nowy"));
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"));
    auto* print = new QPushButton(QStringLiteral("Drukuj"));
    for (QWidget* widget : std::initializer_list<QWidget*>{name, edit, save, cancel, print}) {
        layout->addWidget(widget);
    }
    QDialog inner(&window); // another window: its buttons are its own
    auto* innerButton = new QPushButton(QStringLiteral("Drukuj"), &inner);

    GiveMnemonics(window);
    EXPECT_EQ(save->text(), QStringLiteral("N&owy"));
    EXPECT_EQ(cancel->text(), QStringLiteral("&Anuluj"));
    EXPECT_EQ(print->text(), QStringLiteral("&Drukuj"));
    EXPECT_EQ(innerButton->text(), QStringLiteral("Drukuj"));

    int printed = 0;
    QObject::connect(print, &QPushButton::clicked, [&printed] { ++printed; });
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&printed] { return printed == 1; })) << "a mnemonic clicks after a moment";
}

// A hidden button takes no letter; shown, it takes one, and the pass gives the same letters to the
// same texts each time. A hidden text's own letter is lent only when nothing else is free. Hidden
// again, a button keeps its letter for when it shows, and so does every text whose letter no shown
// text took meanwhile: a letter does not move with what the window shows.
TEST(ButtonsMnemonics, AShownButtonTakesALetterAndKeepsItWhileHidden)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("&Uwagi:"));
    auto* save = new QPushButton(QStringLiteral("&Dodaj"));
    auto* remarks = new QPushButton(QStringLiteral("Uwagi && druk"));
    auto* add = new QPushButton(QStringLiteral("Dodaj wiersz"));
    auto* row = new QPushButton(QStringLiteral("Wiersz"));
    auto* hiddenOther = new QPushButton(QStringLiteral("&Odśwież"));
    for (QWidget* widget : std::initializer_list<QWidget*>{label, save, remarks, add, row, hiddenOther}) {
        layout->addWidget(widget);
    }
    row->hide();
    hiddenOther->hide();
    window.show();

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        GiveMnemonics(window);
        EXPECT_EQ(save->text(), QStringLiteral("&Dodaj")) << "its own letter";
        EXPECT_EQ(remarks->text(), QStringLiteral("U&wagi && druk"));
        EXPECT_EQ(add->text(), QStringLiteral("Dod&aj wiersz")) << "O is the hidden button's own";
        EXPECT_EQ(row->text(), QStringLiteral("Wiersz"));
        EXPECT_EQ(hiddenOther->text(), QStringLiteral("&Odśwież"));
    }

    row->show();
    GiveMnemonics(window);
    EXPECT_EQ(row->text(), QStringLiteral("W&iersz"));
    GuiTest::ExpectNoSharedMnemonic(window);
    row->hide();
    GiveMnemonics(window);
    EXPECT_EQ(row->text(), QStringLiteral("W&iersz")) << "hidden again, it keeps its letter";
    row->show();
    GiveMnemonics(window);
    EXPECT_EQ(row->text(), QStringLiteral("W&iersz"));
    EXPECT_EQ(remarks->text(), QStringLiteral("U&wagi && druk"));
    EXPECT_EQ(add->text(), QStringLiteral("Dod&aj wiersz"));

    // A hidden text's letter is lent to a text that finds no other; shown again, the hidden one
    // takes another.
    row->hide();
    auto* one = new QPushButton(QStringLiteral("I"));
    layout->addWidget(one);
    one->show();
    GiveMnemonics(window);
    EXPECT_EQ(one->text(), QStringLiteral("&I"));
    row->show();
    GiveMnemonics(window);
    EXPECT_EQ(one->text(), QStringLiteral("&I")) << "shown all along, it keeps its letter";
    EXPECT_EQ(row->text(), QStringLiteral("Wi&ersz"));
}

// A command every window shares holds its first letter while it is hidden, lent only to a text
// that finds no other: "Dodaj" beside a hidden "Drukuj" takes no D, "D" does, and gives it back
// when Drukuj shows.
TEST(ButtonsMnemonics, AHiddenCommonCommandKeepsItsLetter)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* add = new QPushButton(QStringLiteral("Dodaj"));
    auto* only = new QPushButton(QStringLiteral("D"));
    auto* print = new QPushButton(QStringLiteral("Drukuj"));
    for (QWidget* widget : std::initializer_list<QWidget*>{add, only, print}) {
        layout->addWidget(widget);
    }
    print->hide();
    GiveMnemonics(window);
    EXPECT_EQ(add->text(), QStringLiteral("D&odaj"));
    EXPECT_EQ(only->text(), QStringLiteral("&D"));
    print->show();
    GiveMnemonics(window);
    EXPECT_EQ(add->text(), QStringLiteral("D&odaj"));
    EXPECT_EQ(print->text(), QStringLiteral("&Drukuj"));
    EXPECT_EQ(only->text(), QStringLiteral("D"));
}

// The labels that name a field and the check boxes take their letters before the buttons; a label's
// letter puts the focus on its field, and on a frame's proxy when the frame takes no focus itself.
TEST(FieldsMnemonics, LabelsOfFieldsAndCheckBoxesTakeTheirLettersBeforeTheButtons)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* name = new QLabel(QStringLiteral("Nazwa:"));
    auto* nameEdit = new QLineEdit;
    name->setBuddy(nameEdit);
    auto* nip = new QLabel(QStringLiteral("NIP:"));
    auto* frame = new QWidget;
    auto* nipEdit = new QLineEdit(frame);
    frame->setFocusProxy(nipEdit);
    nip->setBuddy(frame);
    auto* caption = new QLabel(QStringLiteral("Nota"));
    auto* exempted = new QCheckBox(QStringLiteral("Zwolnienie z podatku"));
    // No command every window shares (Zapisz): those come first whatever the window holds.
    auto* save = new QPushButton(QString::fromUtf8("Zmień"));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{name, nameEdit, nip, frame, caption, exempted, save})
        layout->addWidget(widget);

    GiveMnemonics(window);
    EXPECT_EQ(name->text(), QStringLiteral("&Nazwa:"));
    EXPECT_EQ(nip->text(), QStringLiteral("N&IP:"));
    EXPECT_EQ(caption->text(), QStringLiteral("Nota")) << "names no field";
    EXPECT_EQ(exempted->text(), QStringLiteral("&Zwolnienie z podatku"));
    EXPECT_EQ(save->text(), QString::fromUtf8("Z&mień")) << "after the fields";
    EXPECT_EQ(nip->buddy(), nipEdit);
    // The default button comes first: it keeps the letter a user presses in every window.
    QDialog other;
    auto* otherLayout = new QVBoxLayout(&other);
    auto* otherExempted = new QCheckBox(QStringLiteral("Zwolnienie z podatku"));
    auto* otherSave = new QPushButton(QString::fromUtf8("Zmień"));
    otherSave->setDefault(true);
    otherLayout->addWidget(otherExempted);
    otherLayout->addWidget(otherSave);
    GiveMnemonics(other);
    EXPECT_EQ(otherSave->text(), QString::fromUtf8("&Zmień"));
    EXPECT_EQ(otherExempted->text(), QStringLiteral("Zwolnienie z &podatku"));

    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    nameEdit->setFocus();
    QTest::keyClick(nameEdit, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(nipEdit->hasFocus());
    QTest::keyClick(nipEdit, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(nameEdit->hasFocus());
}

// A label whose text follows its document keeps its letter where the new text has it.
TEST(FieldsMnemonics, ALabelsNewTextKeepsItsLetterOrTakesAFreeOne)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* save = new QPushButton(QStringLiteral("&Zapisz"));
    auto* label = new QLabel(QStringLiteral("&NIP:"));
    auto* nip = new QLineEdit;
    label->setBuddy(nip);
    auto* plain = new QLabel(QStringLiteral("Adres:"));
    for (QWidget* widget : std::initializer_list<QWidget*>{save, label, nip, plain})
        layout->addWidget(widget);
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {{"Identyfikator podatkowy:", "Ide&ntyfikator podatkowy:"},
                 {"Numer VAT:", "&Numer VAT:"},
                 {"Ten NIP:", "Ten &NIP:"},
                 {"Zakład:", "Z&akład:"}};
    for (const auto& c : cases) {
        label->setText(QStringLiteral("&NIP:"));
        SetLabelText(*label, QString::fromUtf8(c.text));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.expected)) << c.text;
    }
    SetLabelText(*plain, QStringLiteral("Adres i kraj:"));
    EXPECT_EQ(plain->text(), QStringLiteral("Adres i kraj:")) << "it names no field";
    auto* edit = new QLineEdit;
    layout->addWidget(edit);
    plain->setBuddy(edit);
    SetLabelText(*plain, QStringLiteral("Adres i kraj:"));
    EXPECT_EQ(plain->text(), QStringLiteral("Adres &i kraj:"))
        << "a field's label takes a free letter (A is Zakład's)";
}

// "WZ" beside "&Zapisz" and "Zaawansowane...": Zaawansowane... moves on, so WZ gets its W.
TEST(ButtonsMnemonics, AButtonWithEveryLetterTakenGetsOneThatMovesOn)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("&Adres:"));
    auto* save = new QPushButton(QStringLiteral("&Zapisz"));
    auto* advanced = new QPushButton(QStringLiteral("Zaawansowane..."));
    auto* gdn = new QPushButton(QStringLiteral("WZ"));
    auto* stuck = new QPushButton(QStringLiteral("A"));
    for (QWidget* widget : std::initializer_list<QWidget*>{label, save, advanced, gdn, stuck}) {
        layout->addWidget(widget);
    }

    GiveMnemonics(window);
    EXPECT_EQ(gdn->text(), QStringLiteral("&WZ"));
    EXPECT_EQ(advanced->text(), QStringLiteral("Zaawa&nsowane..."));
    EXPECT_EQ(save->text(), QStringLiteral("&Zapisz"));
    // A label's letter does not move.
    EXPECT_EQ(stuck->text(), QStringLiteral("A"));
    // Again: the same letters, nothing moves further.
    GiveMnemonics(window);
    EXPECT_EQ(gdn->text(), QStringLiteral("&WZ"));
    EXPECT_EQ(advanced->text(), QStringLiteral("Zaawa&nsowane..."));
}

// The texts of every page get their letters at the window's first pass: a page not shown yet has
// them before it shows, turning the pages moves none, what every page shows shares its letter with no
// page, and two pages may share one. A window that reloads its texts gets the same letters back.
TEST(PagesMnemonics, EveryPageHasItsLettersFromTheFirstPassAndKeepsThemOverTheTurns)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* pages = new QTabWidget;
    auto* save = new QPushButton(QStringLiteral("Zapisz"));
    layout->addWidget(pages);
    layout->addWidget(save);
    const auto page = [pages](const char* tab, const char* text) {
        auto* widget = new QWidget;
        auto* pageLayout = new QVBoxLayout(widget);
        auto* label = new QLabel(QString::fromUtf8(text));
        auto* edit = new QLineEdit;
        label->setBuddy(edit);
        pageLayout->addWidget(label);
        pageLayout->addWidget(edit);
        pages->addTab(widget, QString::fromUtf8(tab));
        return label;
    };
    QLabel* password = page("Profil", "Hasło:");
    QLabel* history = page("Uprawnienia", "Historia:");
    GiveMnemonics(window);
    window.show();
    GiveMnemonics(window);
    EXPECT_EQ(password->text(), QString::fromUtf8("&Hasło:"));
    EXPECT_EQ(history->text(), QStringLiteral("&Historia:")) << "the other page may share its letter";
    EXPECT_EQ(save->text(), QStringLiteral("&Zapisz"));
    const QString tabs = pages->tabText(0) + QLatin1Char('|') + pages->tabText(1);
    EXPECT_EQ(tabs, QStringLiteral("&Profil|&Uprawnienia"));
    for (const int turn : {1, 0, 1}) {
        pages->setCurrentIndex(turn);
        EXPECT_EQ(password->text(), QString::fromUtf8("&Hasło:")) << turn;
        EXPECT_EQ(history->text(), QStringLiteral("&Historia:")) << turn;
        EXPECT_EQ(pages->tabText(0) + QLatin1Char('|') + pages->tabText(1), tabs) << turn;
    }
    // Shown again with its texts reloaded from the shells, and another control focused.
    window.hide();
    password->setText(QString::fromUtf8("Hasło:"));
    pages->setTabText(0, QStringLiteral("Profil"));
    save->setText(QStringLiteral("Zapisz"));
    pages->widget(1)->findChild<QLineEdit*>()->setFocus();
    window.show();
    GiveMnemonics(window); // as a form does at its show
    EXPECT_EQ(password->text(), QString::fromUtf8("&Hasło:"));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("&Profil"));
    EXPECT_EQ(save->text(), QStringLiteral("&Zapisz"));
}

} // namespace
} // namespace Velmocommons
