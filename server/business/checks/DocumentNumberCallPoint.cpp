#include "server/business/checks/DocumentNumberCallPoint.h"

#include "client/settings/numbering/SeqNoTemplate.h"

namespace Gxserver {

// The document numbering is not part of this server yet: until it is, automatic numbering makes no
// number and the save is refused rather than stored under a number nobody computed.
std::string NextDocumentNumber(TGxServerThread&, std::uint32_t, Velmocommons::TDateTime,
                               const Clientsettings::TSeqNoTemplate&)
{
    return {};
}

} // namespace Gxserver
