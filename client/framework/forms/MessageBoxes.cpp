/*
 * Shows message boxes and translates between the program's flags and results and Qt's buttons and
 * icons. The plain helpers go through MsgBox, which reads the flags, names the buttons, runs the
 * box and looks the pressed button up in a table. Questions that need No as the default, or a
 * third button, go through AskOrOpen instead.
 */
#include "client/framework/forms/MessageBoxes.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <optional>
#include <string>

namespace Velmocommons {

namespace {

using Button = QMessageBox::StandardButton;

struct TButtonInfo
{
    Button Standard;
    TMsgBoxResult Result;
    std::string_view Key; // its text in section [MESSAGEBOXES] of the interface shell
};

// Serves both ways: NameButtons finds a button's text key here, and MsgBox turns the pressed
// button into its result. A button missing here would keep Qt's text and be answered as if none
// was pressed.
constexpr std::array<TButtonInfo, 7> Buttons{{
    {QMessageBox::Ok, IDOK, "OK"},
    {QMessageBox::Cancel, IDCANCEL, "Cancel"},
    {QMessageBox::Abort, IDABORT, "Abort"},
    {QMessageBox::Retry, IDRETRY, "Retry"},
    {QMessageBox::Ignore, IDIGNORE, "Ignore"},
    {QMessageBox::Yes, IDYES, "Yes"},
    {QMessageBox::No, IDNO, "No"},
}};

// The buttons speak the interface language, as the system's own boxes do, each with a letter that
// presses it (Alt+T, Alt+N).
void NameButtons(QMessageBox& box)
{
    // Collects the letters given so far, so that two buttons of one box do not share one; earlier
    // rows of the table choose first.
    QString taken;
    for (const TButtonInfo& info : Buttons) {
        QAbstractButton* button = box.button(info.Standard);
        if (button == nullptr) {
            continue;
        }
        if (const std::optional<std::string> text = GTL_FindText("MESSAGEBOXES", info.Key)) {
            button->setText(WithMnemonic(ToQString(*text), taken));
        } else {
            // Without a shell text the button keeps Qt's own, which still gets a letter.
            button->setText(WithMnemonic(button->text(), taken));
        }
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned flags)
{
    // The low four bits hold the button set and the next four the icon: 0x24 gives 0x04 here, Yes
    // and No, and 0x20 in IconOf, a question.
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL:
        return QMessageBox::Retry | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The arrow while the box is up, whatever busy cursor the caller had set; restored on every exit.
class TArrowCursor
{
public:
    // Override cursors form a stack, so the destructor removes just this arrow and the caller's
    // cursor shows again.
    TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
    TArrowCursor(const TArrowCursor&) = delete;
    TArrowCursor& operator=(const TArrowCursor&) = delete;
};

} // namespace

int MsgBox(std::string_view text, unsigned flags)
{
    TArrowCursor cursor;
    // An open modal dialog comes first as parent, so that the box stands over the window that
    // blocks the others.
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    QMessageBox box(IconOf(flags), ToQString(MyApp().Title()), ToQString(text), ButtonsOf(flags), parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    NameButtons(box);
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    const Button button = pressed != nullptr ? box.standardButton(pressed) : QMessageBox::NoButton;
    for (const TButtonInfo& info : Buttons) {
        if (info.Standard == button) {
            return info.Result;
        }
    }
    // Reached when no button of the table was pressed; the answer is then the declining one, never
    // a consent.
    return (flags & 0x0F) == MB_YESNO ? IDNO : IDCANCEL;
}

void ErrorMsg(std::string_view text)
{
    MsgBox(text, MB_OK | MB_ICONERROR);
}

void WarnMsg(std::string_view text)
{
    MsgBox(text, MB_OK | MB_ICONWARNING);
}

void NotifyMsg(std::string_view text)
{
    MsgBox(text, MB_OK | MB_ICONINFORMATION);
}

bool ConfirmMsg(std::string_view text)
{
    return MsgBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool ConfirmDeleteMsg(std::string_view text)
{
    // The empty text leaves out the third button, so Open cannot come back and anything but Yes
    // means no deletion.
    return AskOrOpen(text, {}) == TAskOrOpenAnswer::Yes;
}

TAskOrOpenAnswer AskOrOpen(std::string_view text, std::string_view openButton)
{
    TArrowCursor cursor;
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    QMessageBox box(QMessageBox::Warning, ToQString(MyApp().Title()), ToQString(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    NameButtons(box);
    box.setDefaultButton(QMessageBox::No);
    // Esc and closing the box count as No, whichever other buttons it has.
    box.setEscapeButton(QMessageBox::No);
    QPushButton* open = nullptr;
    if (!openButton.empty()) {
        // Added after NameButtons, so the caller's text stays as given; a letter must already be
        // marked in it.
        open = box.addButton(ToQString(openButton), QMessageBox::ActionRole);
        open->setObjectName(QStringLiteral("BOpen"));
    }
    box.exec();
    if (open != nullptr && box.clickedButton() == open) {
        return TAskOrOpenAnswer::Open;
    }
    // With no button clicked the comparison fails, since the Yes button exists, and the answer is
    // No.
    return box.clickedButton() == box.button(QMessageBox::Yes) ? TAskOrOpenAnswer::Yes : TAskOrOpenAnswer::No;
}

} // namespace Velmocommons
