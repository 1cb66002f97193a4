#include "shared/statutory/ksef/model/KsefUpo.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"

namespace Ksef {

bool TKsefUpo::ParseText(std::string_view text)
{
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(text);
        return Parse(document.Root());
    } catch (const Velmocommons::EXmlError&) {
        // A stored receipt that cannot be read is shown as none, never as an empty one.
        return false;
    }
}

} // namespace Ksef
