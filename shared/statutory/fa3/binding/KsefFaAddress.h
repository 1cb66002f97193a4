#pragma once

// The base of the FA(3) address element (TKsefFa_Adres): spreads a free address text over the two
// address lines AdresL1 and AdresL2 that the generated class creates. Lengths are counted in
// characters (UTF-8 sequences are never split). One tree, one thread.

#include "shared/xmlschema/tree/XsdElement.h"

#include <string_view>

namespace KsefFa_v3_0 {

class TKsefFaAddress : public Xsd::TXsdElement
{
public:
    using Xsd::TXsdElement::TXsdElement;

    // Lines of the text (CR LF, CR or LF; blank lines dropped): one line fills AdresL1 and omits
    // AdresL2; two fill one each; three or four put the first two, joined by a blank, into AdresL1
    // and the rest into AdresL2; five or more are joined and cut at 512 characters, the rest up to
    // 1024 going to AdresL2. An empty text gives AdresL1 the empty text, which its type refuses
    // through the structure's events. Meant for a fresh address: no omitted flag is cleared.
    virtual void SetAddressText(std::string_view text);

    static constexpr int LineLength = 512;
};

} // namespace KsefFa_v3_0
