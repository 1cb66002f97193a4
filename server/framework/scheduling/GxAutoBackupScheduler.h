#pragma once

#include "server/framework/scheduling/SimpleScheduler.h"

namespace Velmoserver::Schedulers {

// The schedule of the automatic database backups. A schedule never saved backs up at 16:00 from
// Monday to Friday.
class TGxAutobackupScheduler : public TSimpleScheduler
{
public:
    void CreateDefaultEvents() override;
};

} // namespace Velmoserver::Schedulers
