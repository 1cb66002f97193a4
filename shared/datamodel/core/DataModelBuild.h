#pragma once

namespace Gxdataspace {

// The deliverable the data model runs in. One library serves all three; where the server or the
// manager must behave differently, the code asks this. Chosen once at start-up, before other
// threads run; the client's is the default.
enum class TDataModelBuild {
    Client,
    Server,
    Manager,
};

void SetDataModelBuild(TDataModelBuild build);
TDataModelBuild GetDataModelBuild();

} // namespace Gxdataspace
