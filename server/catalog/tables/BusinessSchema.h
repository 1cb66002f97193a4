#pragma once

// Adds the business types to the process's schema registry (shared/schema), so that whatever
// reads the registry sees the business tables and their columns beside the core's. Runs once per
// process, however often it is called; call it on the start-up thread, before any request thread.
// std::invalid_argument when another area registered one of the business ids already.
namespace Gxserverdatabase {

void RegisterBusinessSchema();

} // namespace Gxserverdatabase
