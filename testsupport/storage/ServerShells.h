#pragma once

// The server's language shells for tests of its translated texts: shell 0 Polish (active), shell 1
// English, as the server host loads them. A failure to load fails the calling test.

namespace StorageTest {

void LoadServerShells();

} // namespace StorageTest
