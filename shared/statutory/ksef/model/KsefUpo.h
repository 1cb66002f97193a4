#pragma once

// A reader of KSeF's official receipt (UPO) of one version. The receipt comes as the bytes of its
// UTF-8 XML text; nothing outside the text is read (no network, no DTD, no entities). One reader
// per receipt, used by one thread.

#include <string_view>

namespace Velmocommons {
class XmlElement;
}

namespace Ksef {

class TKsefUpo
{
public:
    virtual ~TKsefUpo() = default;

    // Fills the reader from the document of that root; false, with nothing changed, when the root is
    // no receipt of the reader's version.
    virtual bool Parse(const Velmocommons::XmlElement& root) = 0;
    // False, with nothing changed, for a text that is no well-formed XML document (an empty or cut
    // text among them) or a document that Parse refuses.
    bool ParseText(std::string_view text);
};

} // namespace Ksef
