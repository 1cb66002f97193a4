#pragma once

namespace Gxserver {

class TGxRequest;

// Extended actions 33 and 34: the caller's settings as a settings packet (the company settings
// overlaid by the user's own subgroups, as the user's custom settings scope chooses them) and
// storing the user's own part of a posted packet. Request thread only; errors are replied with
// their code: 7 no or unreadable packet, 37 no access rights, 102 settings or user not readable,
// 103 user not found or not updated, 5 a statement failed.
void GetUserSettingsPacket(TGxRequest& request, int scope);
void SetUserSettingsPacket(TGxRequest& request, int scope);

} // namespace Gxserver
