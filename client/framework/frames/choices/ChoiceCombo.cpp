/*
 * Fills a frame with one named, dark blue combo box and hands it back for the caller to set up.
 */
#include "client/framework/frames/choices/ChoiceCombo.h"

#include "client/framework/forms/ShownColours.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace Velmocommons {

QComboBox* AddChoiceCombo(QWidget& frame, const char* name, int visibleRows)
{
    // The frame owns the combo and deletes it.
    auto* combo = new QComboBox(&frame);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMaxVisibleItems(visibleRows);
    QPalette navy = combo->palette();
    SetShownColour(navy, QPalette::Text, Qt::darkBlue);
    SetShownColour(navy, QPalette::ButtonText, Qt::darkBlue);
    combo->setPalette(navy);
    // The frame must not have a layout yet, as a widget takes only one.
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(combo);
    layout->addStretch();
    // Focus given to the frame goes to the combo.
    frame.setFocusProxy(combo);
    return combo;
}

} // namespace Velmocommons
