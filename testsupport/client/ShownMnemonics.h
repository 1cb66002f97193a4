#pragma once

// The mnemonics a window shows, for the tests that no two of its texts share one. GUI thread only.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace GuiTest
