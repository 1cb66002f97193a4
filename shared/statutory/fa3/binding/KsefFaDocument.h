#pragma once

// The base of the FA(3) root (TKsefFa_Faktura): reads only a document whose root element is
// "Faktura" in the FA(3) namespace, so that an FA(2) or FA_RR(1) invoice is refused with a clear
// error instead of being read with its differences dropped. The FA_RR(1) root derives from it and
// names its own form.

#include "shared/xmlschema/tree/XsdDocument.h"

#include <string_view>

namespace KsefFa_v3_0 {

class TKsefFaDocument : public Xsd::TXsdDocument
{
public:
    using Xsd::TXsdDocument::TXsdDocument;

    // EXmlError, before anything is read, when the root is another element or in another namespace.
    void ReadXml(const Velmocommons::XmlElement& x) override;

protected:
    // The form the refusal names.
    virtual std::string_view FormName() const { return "FA(3)"; }
};

} // namespace KsefFa_v3_0
