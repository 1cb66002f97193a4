#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <vector>

class QWidget;

// The texts a window shows cut: shown labels, buttons, check boxes, list headers, the cells of the
// rows a list or grid shows, line edits (their text, or their placeholder, and room for six
// characters in a field of its own) and combo boxes whose text needs more room than the window
// gives them, each as "path: "text" needs N px, has M".
namespace GuiTest {

std::vector<QString> CutTexts(QWidget& window);

// Success when the window shows no text cut; else the cut ones, a line each.
testing::AssertionResult TextsWhole(QWidget& window);

// The cells of the rows its lists and grids show that hold an amount ("1 280,00", "-86,40 zł")
// and are not aligned right, each as "path row R column C: "text"".
std::vector<QString> AmountsNotAlignedRight(QWidget& window);
testing::AssertionResult AmountsAlignedRight(QWidget& window);

} // namespace GuiTest
