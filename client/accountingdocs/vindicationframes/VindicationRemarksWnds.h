#pragma once

#include "client/framework/frames/dictionary/RemarksWnd.h"

// The remarks of a reminder or demand, with the saved remarks of reminders (ready texts of kind 2);
// the records frame's Remarks button opens it. Made once by its frame and kept. Section
// [REMINDERREMARKSWND]. GUI thread only.
namespace Clientaccountingdocs {

class TReminderRemarksWnd : public Velmocommons::TRemarksWnd
{
    Q_OBJECT

public:
    explicit TReminderRemarksWnd(QWidget* parent = nullptr);
};

} // namespace Clientaccountingdocs
