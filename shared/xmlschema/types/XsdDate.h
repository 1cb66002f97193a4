#pragma once

// xs:date (code 4): "yyyy-mm-dd" of a real calendar day, held as that day at 00:00; today by default.

#include "shared/xmlschema/types/XsdDateTimeBase.h"

namespace Xsd {

class TXsdDate : public TXsdDateTimeBase
{
public:
    explicit TXsdDate(TXsdAtom* owner);

protected:
    // No such day: reported, and when suppressed the date-time 0 goes on to the checks.
    void ParseText(const std::string& text) override;
};

} // namespace Xsd
