#pragma once

namespace Kvmanager {

struct TOperationResult;

// The boxes a database operation ended with: its message (information on success or notice, an
// error otherwise), then the service's problem when it did not come back.
void ShowOperationResult(const TOperationResult& result);

} // namespace Kvmanager
