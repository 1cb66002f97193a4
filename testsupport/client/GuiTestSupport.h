#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <ostream>

class QWidget;

// Helpers of the GUI tests: answering modal windows that a step opens, screenshots, languages.
namespace GuiTest {

using TModalAction = std::function<void(QWidget& modal)>;

// Runs each action, in order, on the next modal window that opens (each window is answered once).
// Call before the step that opens them; ExpectAllModalsAnswered checks that every one came.
void AnswerModals(std::initializer_list<TModalAction> actions);
bool AllModalsAnswered();

// Clicks the standard button of a message box (the modal must be one).
TModalAction Press(QMessageBox::StandardButton button);
// Remembers the message box's text, then clicks the button.
TModalAction PressAndKeep(QMessageBox::StandardButton button, QString& text);

// Grabs the window to <build folder>/screenshots/<name>.png; the saved file's path, empty on failure.
QString SaveScreenshot(QWidget& window, const QString& name);

// The client's languages, registered once per test process; interface language `code` active.
void UseClientLanguages(int code = 0);

} // namespace GuiTest

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
