#pragma once

#include "server/framework/sessions/AccessRightsRecord.h"

#include <cstdint>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Gxserver {

// The business rights policy: what a user may do follows from three values of the user's record
// (UserRightsValues.h). An administrator gets only the administrator flag, which passes every
// check. Any other user may select predefined queries, load objects and run a fixed set of
// extended actions; view-and-modification users may also insert, update and delete, and each
// department adds its queries, writable object types and actions. The company's KSeF key files
// (GetKsefConfig) go only to who may send invoices to KSeF: a modifying user of sales. Some types are barred from
// writes whatever the departments (currencies, interest rates, customer assistants, countries),
// and some are barred unless a second department is present. A bar wins over a writable type.
//
// Computed afresh for every request (TVelmoServerThread::LoadAccessRights), before the server
// extensions add theirs. Pure: any thread; no failure.

struct TGxUserRights
{
    std::int64_t privileges = 0;  // 1 administrator, anything else a standard user
    std::int64_t actions = 0;     // 2 view and modification, anything else view only
    std::uint32_t departments = 0;
};

// Adds the user's rights to the record (set unions, so the order of additions does not count).
void FillGxAccessRights(const TGxUserRights& user, Velmoserver::TAccessRightsRecord& rights);

// The same from a loaded business user (Gxdataspace::TSystemUser); false, and nothing added, for
// an object that is no business user.
bool FillGxAccessRights(const Datacore::TBasicDataObject& user, Velmoserver::TAccessRightsRecord& rights);

// Whether the user's work needs the company settings' secrets, and so the key that opens them: the
// administrator edits them, and a user who may change data sends documents by e-mail (the e-mail
// password) and to KSeF (its tokens); a view-only user does neither.
bool NeedsSettingsSecrets(const Velmoserver::TAccessRightsRecord& rights);

} // namespace Gxserver
