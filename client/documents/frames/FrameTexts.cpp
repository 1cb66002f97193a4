/*
 * Reads texts by section and key and puts them into lists, combos and the child widgets of a
 * frame. Nothing is kept between calls, so an owner calls again after a change of language.
 */
#include "client/documents/frames/FrameTexts.h"

#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

namespace Clientdocuments {

QString FrameText(std::string_view section, std::string_view key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(section, key));
}

QStringList FrameList(std::string_view section, std::string_view key)
{
    const std::string list = Velmocommons::GTL_LngStr(section, key);
    QStringList items;
    const int count = Velmocommons::ShellListCount(list);
    for (int i = 0; i < count; ++i)
        items.append(Velmocommons::ToQString(*Velmocommons::ShellListItem(list, i)));
    return items;
}

void FillComboFromList(QComboBox& combo, std::string_view section, std::string_view key)
{
    // Clearing and refilling would otherwise signal index changes the user did not make.
    const QSignalBlocker blocker(combo);
    const int chosen = combo.currentIndex();
    combo.clear();
    combo.addItems(FrameList(section, key));
    // The position is kept, not the text: entry 2 stays entry 2, but in a new list of two items it
    // becomes -1. An empty combo starts at -1 and returns to it, undoing the first entry Qt
    // selects by itself.
    combo.setCurrentIndex(chosen < combo.count() ? chosen : -1);
}

void ApplyFrameTexts(QWidget& frame, std::string_view section)
{
    for (QWidget* child : frame.findChildren<QWidget*>()) {
        if (child->objectName().isEmpty())
            continue;
        const std::optional<std::string> text =
            Velmocommons::GTL_FindText(section, Velmocommons::ToStdString(child->objectName()));
        if (!text)
            continue;
        // Tested before the widget's type, so a label with "@Pick" gets the hint "Pick" and keeps
        // its own text.
        if (text->starts_with('@'))
            child->setToolTip(Velmocommons::ToQString(std::string_view(*text).substr(1)));
        else if (auto* label = qobject_cast<QLabel*>(child))
            label->setText(Velmocommons::ToQString(*text));
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            button->setText(Velmocommons::ToQString(*text));
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            group->setTitle(Velmocommons::ToQString(*text));
    }
}

} // namespace Clientdocuments
