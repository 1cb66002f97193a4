#pragma once

// Extended actions 38, 39 and 40 on the history of logins and logouts (tb_history): its time range,
// emptying it, and its number of entries. Threads: the request's.

namespace Gxserver {

class TGxRequest;

// The day of the first entry and the day after the last one (the last day itself when that entry is
// at midnight); today twice when the history is empty.
void GetHistoryDateRange(TGxRequest& request, int scope);
// Empties the history and restarts its ids, in one write transaction; "OK", or error 5 with nothing
// changed.
void ClearHistory(TGxRequest& request, int scope);
void CountHistory(TGxRequest& request, int scope);

} // namespace Gxserver
