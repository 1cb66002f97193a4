/*
 * Gives dialogs their shared window behaviour: letters on their texts, coming to the front,
 * centring, and a link to the window they pop up over. The popup calls work as a pair, one setting
 * the native transient parent and the other clearing it. The lookups and menu helpers are static
 * and need no form.
 */
#include "client/framework/forms/BaseForm.h"

#include "client/framework/forms/Mnemonics.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace Velmocommons {

TBaseForm::TBaseForm(std::string section, QWidget* parent)
    : QDialog(parent)
    , TTranslatedWindow(std::move(section))
{
}

void TBaseForm::showEvent(QShowEvent* event)
{
    // Runs at each showing and before the base handler, so texts changed since the last one are
    // marked too.
    GiveMnemonics(*this);
    QDialog::showEvent(event);
}

void TBaseForm::MakeActive()
{
    showNormal();
    raise();
    activateWindow();
}

void TBaseForm::CenterOnDesktop()
{
    // The frame's size counts the title bar and borders, which the widget's own size leaves out.
    move(CenteredOnDesktop(screen()->availableGeometry(), frameGeometry().size()));
}

void TBaseForm::InitializeDynamicPopup(QWidget* parent)
{
    winId(); // the native window must exist before it can be made transient
    // Only the top-level widget is sure to have a native window, so an inner control passed as
    // parent still works.
    windowHandle()->setTransientParent(parent != nullptr ? parent->window()->windowHandle() : nullptr);
}

void TBaseForm::UninitializeDynamicPopup()
{
    if (windowHandle() != nullptr) {
        windowHandle()->setTransientParent(nullptr);
    }
}

QWidget* TBaseForm::FindParentForm(const QWidget* child)
{
    // The search starts at the parent, so a child that is itself a window is not its own answer.
    for (QWidget* parent = child != nullptr ? child->parentWidget() : nullptr; parent != nullptr;
         parent = parent->parentWidget()) {
        if (parent->isWindow()) {
            return parent;
        }
    }
    return nullptr;
}

TBaseForm* TBaseForm::FindParentBaseForm(const QWidget* child)
{
    for (QWidget* parent = child != nullptr ? child->parentWidget() : nullptr; parent != nullptr;
         parent = parent->parentWidget()) {
        if (auto* form = qobject_cast<TBaseForm*>(parent)) {
            return form;
        }
    }
    return nullptr;
}

void TBaseForm::ShowButtonMenu(const QWidget* control, QMenu* menu)
{
    menu->popup(control->mapToGlobal(control->rect().bottomLeft()));
}

void TBaseForm::PopupMenuAt(const QWidget* control, QMenu* menu, const QPoint& at)
{
    menu->popup(control->mapToGlobal(at));
}

QPoint CenteredOnDesktop(const QRect& desktop, const QSize& own)
{
    const int left = desktop.width() / 2 + desktop.left() - own.width() / 2;
    const int top = desktop.height() / 2 + desktop.top() - own.height() / 2;
    // A window 1000 high on a desktop 800 high from 0 gives 400 + 0 - 500 = -100, raised to 0 so
    // that its title bar stays reachable.
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

} // namespace Velmocommons
