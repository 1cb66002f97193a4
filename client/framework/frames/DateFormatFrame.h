#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class QComboBox;

// The date format drop-down of the CSV windows: the 24 date patterns (CsvChoices.h); it answers the
// chosen one, which never depends on the language. Its row texts come from the shell section
// DATEFORMATFRAME, which the carrying windows include. GUI thread only.
namespace Velmocommons {

class TDateFormatFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDateFormatFrame(QWidget* parent = nullptr);
    // Row 0's pattern when no row is chosen.
    virtual std::string GetDateFormat() const;
    QComboBox& CBDateFormat() const { return *FCombo; }

private:
    QComboBox* FCombo;
};

} // namespace Velmocommons
