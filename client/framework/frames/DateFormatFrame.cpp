/*
 * Lists the date patterns in table order and finds the chosen one by its index, never by the text
 * shown.
 */
#include "client/framework/frames/DateFormatFrame.h"

#include "client/framework/frames/ChoiceCombo.h"
#include "client/framework/frames/CsvChoices.h"

#include <QComboBox>

namespace Velmocommons {

TDateFormatFrame::TDateFormatFrame(QWidget* parent)
    : QWidget(parent), FCombo(AddChoiceCombo(*this, "CBDateFormat", 18))
{
    setObjectName(QStringLiteral("DateFormatFrame"));
    // The user sees "DD-MM-RRRR" for row 0, while GetDateFormat answers "DD-MM-YYYY".
    for (int row = 0; row < DateFormatCount; ++row)
        FCombo->addItem(QString::fromStdString(DateFormatRowText(row)));
    FCombo->setCurrentIndex(0);
}

std::string TDateFormatFrame::GetDateFormat() const
{
    return DateFormatPattern(FCombo->currentIndex());
}

} // namespace Velmocommons
