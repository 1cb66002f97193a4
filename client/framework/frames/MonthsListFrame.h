#pragma once

#include "client/framework/frames/StaticDictionaryListFrame.h"

#include <string>

// The twelve months as a static choice, values 1 to 12. Month names come from the list "Months" of
// section NUMBERS: from the active shell when it holds it, otherwise from the document language of
// the interface language's code, otherwise from the first document language (only document language
// shells hold that section). GUI thread only.
namespace Velmocommons {

class TMonthsListFrame : public TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    explicit TMonthsListFrame(QWidget* parent = nullptr);

    // The name of month 1..12 as described above; empty when no shell has it.
    static std::string MonthName(int month);

protected:
    void FillItems() override;
};

} // namespace Velmocommons
