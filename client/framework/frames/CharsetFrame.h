#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class QComboBox;

// The character set drop-down of the CSV windows: the 27 character sets (CsvChoices.h); it answers
// or takes the chosen one's number. Its row texts come from the shell section CHARSETFRAME, which
// the carrying windows include. GUI thread only.
namespace Velmocommons {

class TCharsetFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCharsetFrame(QWidget* parent = nullptr);
    // UTF-8 (12) when no row is chosen.
    virtual std::int32_t GetCharset() const;
    // A code that no row has leaves the choice as it is.
    virtual void SetCharset(std::int32_t code);
    QComboBox& CBCharset() const { return *FCombo; }

private:
    QComboBox* FCombo;
};

} // namespace Velmocommons
