/*
 * Holds the process-wide build setting in one atomic, so reads from several threads are well
 * defined.
 */
#include "shared/datamodel/core/DataModelBuild.h"

#include <atomic>

namespace Gxdataspace {

namespace {

std::atomic<TDataModelBuild> CurrentBuild{TDataModelBuild::Client};

} // namespace

void SetDataModelBuild(TDataModelBuild build)
{
    CurrentBuild = build;
}

TDataModelBuild GetDataModelBuild()
{
    return CurrentBuild;
}

} // namespace Gxdataspace
