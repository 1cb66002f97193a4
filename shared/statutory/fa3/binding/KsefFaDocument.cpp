/*
 * Compares the root's local name and namespace with the expected ones and throws on a mismatch;
 * the base class reads only after that.
 */
#include "shared/statutory/fa3/binding/KsefFaDocument.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"

#include <string>

namespace KsefFa_v3_0 {

void TKsefFaDocument::ReadXml(const Velmocommons::XmlElement& x)
{
    const std::string_view expected = NamespaceOf("");
    // The local name leaves out any prefix, so a prefixed root passes when its namespace matches.
    if (x.LocalName() != Name || x.NamespaceUri() != expected)
        throw Velmocommons::EXmlError("The document is no " + std::string(FormName()) + " invoice: its root is " +
                                      std::string(x.LocalName()) + " in the namespace \"" +
                                      std::string(x.NamespaceUri()) + "\", not " + Name + " in \"" +
                                      std::string(expected) + "\".");
    Xsd::TXsdDocument::ReadXml(x);
}

} // namespace KsefFa_v3_0
