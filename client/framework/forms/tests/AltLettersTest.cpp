// Alt with a letter that no shortcut takes types nothing into the text fields; the letter alone,
// Shift, and Ctrl+Alt (AltGr on some systems) still type; a button's mnemonic acts from the field.
#include "client/framework/forms/AltLetters.h"
#include "client/framework/forms/Mnemonics.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// One combination of modifiers and whether a letter pressed with it should arrive in a text field.
struct TKeyCase
{
    Qt::KeyboardModifiers modifiers;
    bool types;
};

// Gives each test a fresh, active dialog with one field of each kind and a button.
class AltLetters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        combo->setEditable(true);
        // The widgets are created without a parent; adding them to the layout makes them the
        // window's children, which frees them with it.
        for (QWidget* widget : std::initializer_list<QWidget*>{line, plain, combo, spin, save})
            layout->addWidget(widget);
        GiveMnemonics(window);
        KeepAltLettersOutOfFields();
        window.show();
        // Shortcuts, a button's mnemonic among them, are served in the active window only.
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
    }

    QDialog window;
    QLineEdit* line = new QLineEdit;
    QPlainTextEdit* plain = new QPlainTextEdit;
    QComboBox* combo = new QComboBox;
    QSpinBox* spin = new QSpinBox;
    QPushButton* save = new QPushButton(QStringLiteral("Zapisz"));
};

TEST_F(AltLetters, TypeOnlyWithoutAltOrWithCtrlAlt)
{
    const TKeyCase cases[] = {
        {Qt::NoModifier, true},
        {Qt::ShiftModifier, true},
        {Qt::AltModifier, false},
        {Qt::AltModifier | Qt::ShiftModifier, false},
        {Qt::ControlModifier | Qt::AltModifier, true},
    };
    for (const TKeyCase& key : cases) {
        SCOPED_TRACE(static_cast<int>(key.modifiers.toInt()));
        for (QWidget* field : std::initializer_list<QWidget*>{line, plain, combo}) {
            // All three are emptied before each press, so whatever the field holds afterwards came
            // from that press.
            line->clear();
            plain->clear();
            combo->setEditText(QString());
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Q, key.modifiers);
            const QString typed = field == line ? line->text() : field == plain ? plain->toPlainText()
                                                                                : combo->currentText();
            // Checks both directions at once: with Alt, types is false and the field must be
            // empty; with Shift it is true and the field must hold something.
            EXPECT_EQ(!typed.isEmpty(), key.types) << field->metaObject()->className();
        }
    }
    spin->setFocus();
    // With the whole value selected, a 7 that got through would replace the 0 and the value would
    // be 7.
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_7, Qt::AltModifier);
    EXPECT_EQ(spin->value(), 0);
}

TEST_F(AltLetters, AButtonsMnemonicStillActsFromAField)
{
    // Makes sure the letter is Z before Alt+Z is pressed; the text was set as "Zapisz" and
    // GiveMnemonics added the mark.
    ASSERT_EQ(save->text(), QStringLiteral("&Zapisz"));
    int saved = 0;
    QObject::connect(save, &QPushButton::clicked, [&saved] { ++saved; });
    line->setFocus();
    QTest::keyClick(line, Qt::Key_Z, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&saved] { return saved == 1; }));
    EXPECT_TRUE(line->text().isEmpty());
}

} // namespace
