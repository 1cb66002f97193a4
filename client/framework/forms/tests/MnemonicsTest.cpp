// Mnemonics for the push buttons of a dialog: chosen by table, and pressed with Alt.
#include "client/framework/forms/Mnemonics.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

INSTANTIATE_TEST_SUITE_P(
    Texts, MnemonicChoice,
    testing::Values(TMnemonicCase{"Zapisz", "", "&Zapisz", "z"},
                    TMnemonicCase{"Zapisz zmiany", "z", "Z&apisz zmiany", "za"},
                    TMnemonicCase{"Nowy dokument", "n", "Nowy &dokument", "nd"},
                    TMnemonicCase{"Słownik...", "s", "S&łownik...", "sł"},
                    TMnemonicCase{"Łącznie", "", "&Łącznie", "ł"},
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

    GiveButtonsMnemonics(window);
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

TEST(ButtonsMnemonics, LateButtonsTakeNewOnesWhenShownAndNoneWhenHidden)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("&Uwagi:"));
    auto* save = new QPushButton(QStringLiteral("&Dodaj"));
    auto* remarks = new QPushButton(QStringLiteral("Uw&agi && druk"));
    auto* add = new QPushButton(QStringLiteral("&Dodaj wiersz"));
    auto* hidden = new QPushButton(QStringLiteral("&Wiersz"));
    auto* hiddenOther = new QPushButton(QStringLiteral("&Odśwież"));
    for (QWidget* widget : std::initializer_list<QWidget*>{label, save, remarks, add, hidden, hiddenOther}) {
        layout->addWidget(widget);
    }
    hidden->hide();
    hiddenOther->hide();

    GiveLateButtonsMnemonics(window, {remarks, add, hidden});
    EXPECT_EQ(save->text(), QStringLiteral("&Dodaj")) << "not one of the late buttons";
    EXPECT_EQ(remarks->text(), QStringLiteral("U&wagi && druk"));
    EXPECT_EQ(add->text(), QStringLiteral("D&odaj wiersz"));
    EXPECT_EQ(hidden->text(), QStringLiteral("Wiersz"));
    // Again, with the same texts: the same letters.
    GiveLateButtonsMnemonics(window, {remarks, add, hidden});
    EXPECT_EQ(remarks->text(), QStringLiteral("U&wagi && druk"));
    EXPECT_EQ(add->text(), QStringLiteral("D&odaj wiersz"));
}

// "WZ" beside "Zapisz" and "Zaawansowane...": Zaawansowane... moves on, so WZ gets its W.
TEST(ButtonsMnemonics, ALateButtonWithEveryLetterTakenGetsOneThatMovesOn)
{
    QDialog window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("&Adres:"));
    auto* save = new QPushButton(QStringLiteral("&Zapisz"));
    auto* advanced = new QPushButton(QStringLiteral("Zaa&wansowane..."));
    auto* gdn = new QPushButton(QStringLiteral("WZ"));
    auto* stuck = new QPushButton(QStringLiteral("A"));
    for (QWidget* widget : std::initializer_list<QWidget*>{label, save, advanced, gdn, stuck}) {
        layout->addWidget(widget);
    }

    GiveLateButtonsMnemonics(window, {gdn, stuck});
    EXPECT_EQ(gdn->text(), QStringLiteral("&WZ"));
    EXPECT_EQ(advanced->text(), QStringLiteral("Zaawa&nsowane..."));
    EXPECT_EQ(save->text(), QStringLiteral("&Zapisz"));
    // A label's letter does not move.
    EXPECT_EQ(stuck->text(), QStringLiteral("A"));
    // Again: the same letters, nothing moves further.
    GiveLateButtonsMnemonics(window, {gdn, stuck});
    EXPECT_EQ(gdn->text(), QStringLiteral("&WZ"));
    EXPECT_EQ(advanced->text(), QStringLiteral("Zaawa&nsowane..."));
}

} // namespace
} // namespace Velmocommons
