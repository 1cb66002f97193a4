/*
 * Gives the schedule one active event at 16:00, or leaves it unchanged when AddSimpleEvent returns
 * null; no weekdays are chosen here.
 */
#include "server/framework/scheduling/GxAutoBackupScheduler.h"

namespace Velmoserver::Schedulers {

void TGxAutobackupScheduler::CreateDefaultEvents()
{
    TSimpleScheduledEvent* event = AddSimpleEvent();
    if (event != nullptr) {
        event->SetHours(16);
        event->SetMinutes(0);
        event->SetActive(true);
    }
}

} // namespace Velmoserver::Schedulers
