#pragma once

#include <QString>

#include <vector>

class QWidget;

// The texts a window shows cut: shown labels, buttons, check boxes and list headers whose text
// needs more room than the window gives them, each as "path: "text" needs N px, has M".
namespace GuiTest {

std::vector<QString> CutTexts(QWidget& window);

} // namespace GuiTest
