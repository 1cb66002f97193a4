/*
 * Offers the character sets in table order, so the combo's index is the table row and renamed row
 * texts never change the code answered.
 */
#include "client/framework/frames/CharsetFrame.h"

#include "client/framework/frames/ChoiceCombo.h"
#include "client/framework/frames/CsvChoices.h"

#include <QComboBox>

namespace Velmocommons {
TCharsetFrame::TCharsetFrame(QWidget* parent)
    : QWidget(parent), FCombo(AddChoiceCombo(*this, "CBCharset", 16))
{
    setObjectName(QStringLiteral("CharsetFrame"));
    for (int row = 0; row < CharsetCount; ++row)
        FCombo->addItem(QString::fromStdString(CharsetRowText(row)));
    FCombo->setCurrentIndex(CharsetRow(Utf8Charset));
}

std::int32_t TCharsetFrame::GetCharset() const
{
    return CharsetCode(FCombo->currentIndex());
}

void TCharsetFrame::SetCharset(std::int32_t code)
{
    const int row = CharsetRow(code);
    // An unknown code gives -1, which setCurrentIndex would take as clearing the choice.
    if (row >= 0)
        FCombo->setCurrentIndex(row);
}

} // namespace Velmocommons
