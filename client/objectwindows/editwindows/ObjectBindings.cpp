/*
 * Carries values between Qt widgets and the strings, flags and dates that bound properties hold.
 * The bindings' show steps end in the ShowText, ShowChecked and ShowDate functions, and their take
 * steps start from WidgetText, WidgetChecked and WidgetDate. Keeping these bodies here lets the
 * header's templates work with forward-declared widget classes.
 */
#include "client/objectwindows/editwindows/ObjectBindings.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Velmocommons {

std::string WidgetText(const QLineEdit& edit)
{
    return ToStdString(edit.text());
}

std::string WidgetText(const QComboBox& combo)
{
    return ToStdString(combo.currentText());
}

std::string WidgetText(const QPlainTextEdit& edit)
{
    return ToStdString(edit.toPlainText());
}

void ShowText(QLineEdit& edit, const std::string& text)
{
    edit.setText(ToQString(text));
}

void ShowText(QComboBox& combo, const std::string& text)
{
    // A free-text combo shows the value even when no item has it.
    combo.setCurrentIndex(-1);
    // This has to follow the index reset, because setting the index of an editable combo also
    // replaces its edit text. Only an editable combo has such a text to set.
    combo.setEditText(ToQString(text));
}

void ShowText(QPlainTextEdit& edit, const std::string& text)
{
    edit.setPlainText(ToQString(text));
}

bool WidgetChecked(const QCheckBox& box)
{
    return box.isChecked();
}

void ShowChecked(QCheckBox& box, bool checked)
{
    box.setChecked(checked);
}

TDateTime WidgetDate(const TTDateFrame& frame)
{
    return frame.GetDate();
}

void ShowDate(TTDateFrame& frame, TDateTime date)
{
    frame.SetDate(date);
}

std::string TrimmedText(const std::string& text)
{
    return AnsiTrimText(text);
}

} // namespace Velmocommons
