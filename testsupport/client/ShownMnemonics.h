#pragma once

// The mnemonics a window shows, for the tests that no two of its texts share one. GUI thread only.
#include "testsupport/client/GuiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace GuiTest {

// The letter a text's mnemonic marker names, lower case; none without one.
inline QChar MnemonicOf(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == QLatin1Char('&')) {
            if (text[at + 1] != QLatin1Char('&'))
                return text[at + 1].toLower();
            ++at;
        }
    }
    return {};
}

// Every mnemonic the shown labels, group boxes and buttons of the window take, with who takes it.
inline std::vector<std::pair<QChar, QString>> ShownMnemonics(QWidget& window)
{
    std::vector<std::pair<QChar, QString>> taken;
    const auto note = [&](const QWidget& widget, const QString& text) {
        if (widget.window() == &window && widget.isVisibleTo(&window) && !MnemonicOf(text).isNull())
            taken.emplace_back(MnemonicOf(text), widget.objectName() + QLatin1Char('=') + text);
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        note(*label, label->text());
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        note(*box, box->title());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        note(*button, button->text());
    return taken;
}

// A failure for each two shown texts of the window that share a mnemonic, naming both.
inline void ExpectNoSharedMnemonic(QWidget& window)
{
    std::vector<std::pair<QChar, QString>> taken = ShownMnemonics(window);
    std::sort(taken.begin(), taken.end());
    for (std::size_t at = 1; at < taken.size(); ++at)
        EXPECT_NE(taken[at - 1].first, taken[at].first)
            << taken[at - 1].second.toStdString() << " and " << taken[at].second.toStdString();
}

// The letter of the commands every window shares, whatever else the window shows.
inline const std::map<QString, QChar>& CommonCommandLetters()
{
    static const std::map<QString, QChar> letters{{QStringLiteral("Zapisz"), QLatin1Char('z')},
                                                  {QStringLiteral("Anuluj"), QLatin1Char('a')},
                                                  {QString::fromUtf8("Słownik"), QLatin1Char('s')},
                                                  {QStringLiteral("Drukuj"), QLatin1Char('d')}};
    return letters;
}

// Each shown push button of window with a text, in scope (the window whose texts share its letters,
// window itself or the main window it is shown in): a common command has its own letter, and a
// button has a letter unless each letter a-z of its text is taken (the letters of scope's texts,
// and any more the caller adds, a menu bar's).
// Whether widget lies on one page of a stack of pages inside scope.
inline bool OnOnePage(const QWidget& widget, const QWidget& scope)
{
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &scope;
         parent = parent->parentWidget()) {
        if (const auto* pages = qobject_cast<const QStackedWidget*>(parent); pages != nullptr && pages->count() > 1)
            return true;
    }
    return false;
}

// The letters the texts of scope's hidden pages hold, and its tabs hidden for now: a button every
// page shows keeps off them, so that its letter is one of a kind on each page and stays when a tab
// shows again.
inline QString HiddenPagesMnemonics(QWidget& scope)
{
    QString letters;
    for (const QTabBar* tabs : scope.findChildren<QTabBar*>()) {
        for (int tab = 0; tabs->window() == &scope && tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab))
                letters += MnemonicOf(tabs->tabText(tab));
        }
    }
    for (const QWidget* widget : scope.findChildren<QWidget*>()) {
        if (widget->window() != &scope || widget->isVisibleTo(&scope) || !OnOnePage(*widget, scope))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget); label != nullptr && label->buddy() != nullptr)
            letters += MnemonicOf(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            letters += MnemonicOf(button->text());
    }
    return letters;
}

inline void ExpectButtonLetters(QWidget& window, QWidget& scope, QString taken = {})
{
    for (const auto& [letter, who] : ShownMnemonics(scope))
        taken += letter;
    // The tabs shown hold letters too.
    for (const QTabBar* tabs : scope.findChildren<QTabBar*>()) {
        for (int tab = 0; tabs->window() == &scope && tabs->isVisibleTo(&scope) && tab < tabs->count(); ++tab)
            taken += MnemonicOf(tabs->tabText(tab));
    }
    const QString pagesHold = HiddenPagesMnemonics(scope);
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() != &scope || !button->isVisibleTo(&scope) || button->text().isEmpty())
            continue;
        const std::string who = (button->objectName() + QLatin1Char('=') + button->text()).toStdString();
        const QChar letter = MnemonicOf(button->text());
        QString plain = WithoutMnemonic(button->text());
        const QString held = OnOnePage(*button, scope) ? taken : taken + pagesHold;
        if (letter.isNull()) {
            for (const QChar free : plain.toLower()) {
                EXPECT_FALSE(free >= QLatin1Char('a') && free <= QLatin1Char('z') && !held.contains(free))
                    << who << " has no letter, though " << QString(free).toStdString() << " is free";
            }
        }
        plain.remove(QStringLiteral("..."));
        if (const auto common = CommonCommandLetters().find(plain); common != CommonCommandLetters().end()) {
            EXPECT_EQ(letter, common->second) << who;
        }
    }
}

// Alt with the letter of each shown label that names a shown, enabled field, pressed on whatever has
// the focus, puts the focus on that field: a failure for each label without a letter or whose letter
// goes elsewhere, and for each shown check box or radio button without one. The window must be active.
inline void ExpectLabelsReachTheirFields(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        if (label->window() != &window || !label->isVisibleTo(&window) || field == nullptr ||
            !field->isVisibleTo(&window) || !field->isEnabled())
            continue;
        const QString who = label->objectName() + QLatin1Char('=') + label->text();
        const QChar letter = MnemonicOf(label->text());
        if (letter < QLatin1Char('a') || letter > QLatin1Char('z')) {
            ADD_FAILURE() << "no letter a-z: " << who.toStdString();
            continue;
        }
        QWidget* from = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
        QTest::keyClick(from, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
        QWidget* now = QApplication::focusWidget();
        EXPECT_TRUE(now != nullptr && (now == field || field->isAncestorOf(now)))
            << who.toStdString() << " put the focus on "
            << (now != nullptr ? now->objectName().toStdString() : std::string("nothing"))
            << " instead of " << field->objectName().toStdString();
    }
    for (QAbstractButton* box : window.findChildren<QAbstractButton*>()) {
        const bool field = qobject_cast<QCheckBox*>(box) != nullptr || qobject_cast<QRadioButton*>(box) != nullptr;
        if (field && box->window() == &window && box->isVisibleTo(&window) && !box->text().isEmpty()) {
            EXPECT_FALSE(MnemonicOf(box->text()).isNull()) << box->objectName().toStdString() << '=' << box->text().toStdString();
        }
    }
}

} // namespace GuiTest
