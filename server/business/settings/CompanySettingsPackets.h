#pragma once

namespace Gxserver {

class TGxRequest;

// Extended actions 35 and 36, administrators only: the complete company settings with the session
// timeout of the settings record and the record's document translations as a settings packet, and
// replacing them with a posted packet. Request thread only; errors are replied with their code:
// 7 no or unreadable packet, 9 no administrator, 37 no access rights, 102 no settings record,
// 103 the record not updated, 5 a statement failed.
void GetSettingsPacket(TGxRequest& request, int scope);
void SetSettingsPacket(TGxRequest& request, int scope);

} // namespace Gxserver
