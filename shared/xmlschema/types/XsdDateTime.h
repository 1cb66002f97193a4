#pragma once

// xs:dateTime (code 5): "yyyy-mm-ddThh:nn:ss" (capital T), optionally with a fraction of the second
// and a zone ("Z", "+hh:mm", "-hh:mm"). A zoned text is turned into the local time it stands for
// ("2026-03-22T03:27:54.0792168Z" is 04:27:54 in Warsaw); one without a zone is local already.
// Written as local time without zone (or in UTC where the Format asks for it); the digits of a
// fraction read from a text (up to seven) are written back as they were, and a value set by
// SetValue has none.

#include "shared/xmlschema/types/XsdDateTimeBase.h"

namespace Xsd {

class TXsdDateTime : public TXsdDateTimeBase
{
public:
    explicit TXsdDateTime(TXsdAtom* owner);

    std::string GetText() const override;

    static constexpr std::size_t MaxFractionDigits = 7;

protected:
    void ParseText(const std::string& text) override;
    void StoreValue(Velmocommons::TMultiVar value) override;

private:
    std::string m_fraction;
};

} // namespace Xsd
