/*
 * Carries the texts of a language shell onto a window's object tree. GTL_UpdateMe sets the
 * caption, then ApplyToChildren looks up every named descendant in the window's section and hands
 * a text it finds to ApplyText, which makes it a tool tip or a caption; SetWidgetText picks the
 * setter by the widget's class. The window's hooks run before and after that walk, and mnemonics
 * follow once the texts are in place. GTL_UpdateAll repeats this for the top-level windows, or
 * leaves a mark on a hidden one that must wait.
 */
#include "client/framework/forms/WindowTexts.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"
#include "client/framework/forms/AltLetters.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/PageKeys.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TranslatedWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include <optional>
#include <string>

namespace Velmocommons {

namespace {

// A QTabWidget holds its pages in an inner QStackedWidget, so the tab widget is the page's
// grandparent; any other parentage gives null.
QTabWidget* TabWidgetOfPage(QWidget& page)
{
    auto* stack = qobject_cast<QStackedWidget*>(page.parentWidget());
    return stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void SetListTexts(QComboBox& combo, std::string_view list)
{
    // The shorter side sets the limit, which also keeps each index inside the list, as the
    // dereference below needs. With 3 items, a list of 5 changes all 3 and a list of 2 leaves the
    // third as it was.
    const int count = std::min(combo.count(), ShellListCount(list));
    for (int i = 0; i < count; ++i) {
        combo.setItemText(i, ToQString(*ShellListItem(list, i)));
    }
}

void SetColumnTitles(QTableWidget& table, std::string_view list)
{
    const int count = std::min(table.columnCount(), ShellListCount(list));
    for (int i = 0; i < count; ++i) {
        const QString text = ToQString(*ShellListItem(list, i));
        if (QTableWidgetItem* item = table.horizontalHeaderItem(i)) {
            item->setText(text);
        } else {
            // A column that was never given a header item has none to change; the table takes
            // ownership of the new one.
            table.setHorizontalHeaderItem(i, new QTableWidgetItem(text));
        }
    }
}

// Models that keep their own header texts take them through setHeaderData.
void SetColumnTitles(QAbstractItemView& view, std::string_view list)
{
    QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    const int count = std::min(model->columnCount(), ShellListCount(list));
    for (int i = 0; i < count; ++i) {
        model->setHeaderData(i, Qt::Horizontal, ToQString(*ShellListItem(list, i)));
    }
}

// Sets one component's text; false when its kind takes no texts.
bool SetWidgetText(QWidget& widget, const std::string& text)
{
    // The order of the tests matters: a QTableWidget is an item view too and must be met before
    // the general case. The tab page comes last, so a page that is itself a label or a group box
    // takes the text as its own, not as its tab's.
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        SetListTexts(*combo, text);
    } else if (auto* table = qobject_cast<QTableWidget*>(&widget)) {
        SetColumnTitles(*table, text);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        SetColumnTitles(*view, text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(ToQString(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(ToQString(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(ToQString(text));
    } else if (auto* menu = qobject_cast<QMenu*>(&widget)) {
        menu->setTitle(ToQString(text));
    } else if (QTabWidget* tabs = TabWidgetOfPage(widget)) {
        tabs->setTabText(tabs->indexOf(&widget), ToQString(text));
    } else {
        return false;
    }
    return true;
}

void ApplyText(QObject& component, const std::string& text)
{
    const bool hint = text.starts_with('@');
    auto* action = qobject_cast<QAction*>(&component);
    auto* widget = qobject_cast<QWidget*>(&component);
    if (hint) {
        const QString tip = ToQString(std::string_view(text).substr(1));
        if (action != nullptr) {
            action->setToolTip(tip);
        } else if (widget != nullptr) {
            widget->setToolTip(tip);
        }
    } else if (action != nullptr) {
        action->setText(ToQString(text));
    } else if (widget != nullptr) {
        SetWidgetText(*widget, text);
    }
}

// The children of a window, depth first, without other windows and their children.
void ApplyToChildren(const std::string& section, QObject& parent)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget->isWindow() && qobject_cast<QMenu*>(widget) == nullptr) {
            continue; // menus are pop-up windows of their own, but part of the window
        }
        const QString name = child->objectName();
        if (!name.isEmpty()) {
            if (const std::optional<std::string> text = GTL_FindText(section, ToStdString(name))) {
                ApplyText(*child, *text);
            }
        }
        // Goes down even when the child has no name or no text, so that named widgets inside
        // unnamed frames are still reached.
        ApplyToChildren(section, *child);
    }
}

} // namespace

bool GTL_UpdateMe(QWidget& window)
{
    auto* translated = dynamic_cast<TTranslatedWindow*>(&window);
    if (translated == nullptr) {
        return false;
    }
    translated->SetTextsWaiting(false);
    translated->OnBeforeShellLoad();
    const std::string& key = translated->ShellSection();
    // Only the section is in upper case; the key keeps its spelling, so "AboutWnd" is looked up as
    // that key in section "ABOUTWND".
    const std::string section = ToStdString(ToQString(key).toUpper());
    if (const std::optional<std::string> caption = GTL_FindText(section, key)) {
        window.setWindowTitle(ToQString(*caption));
    }
    ApplyToChildren(section, window);
    translated->OnShellLoaded();
    // The main window's menus get their letters from its command table.
    if (qobject_cast<QMainWindow*>(&window) == nullptr) {
        // Comes after OnShellLoaded, because that hook may still replace texts the letters are
        // chosen from.
        GiveMnemonics(window);
        KeepAltLettersOutOfFields();
        TurnPagesByCtrlKeys();
    }
    return true;
}

void GTL_UpdateAll()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* translated = dynamic_cast<TTranslatedWindow*>(window);
        if (translated == nullptr) {
            continue;
        }
        // A window skipped here keeps its old texts until GTL_UpdateMe is called for it, which
        // also clears the mark.
        if (window->isVisible() || translated->TakesTextsWhileHidden()) {
            GTL_UpdateMe(*window);
        } else {
            translated->SetTextsWaiting(true);
        }
    }
}

} // namespace Velmocommons
