#pragma once

#include "client/framework/frames/dictionary/RemarksWnd.h"

// The remarks of a reminder or demand, with the saved remarks of reminders (ready texts of kind 2),
// and those of an interest note, with theirs (kind 3); the records frames' Remarks buttons open
// them. Each made once by its frame and kept. Sections [REMINDERREMARKSWND] and
// [INTERESTNOTEREMARKSWND]. GUI thread only.
namespace Clientaccountingdocs {

class TReminderRemarksWnd : public Velmocommons::TRemarksWnd
{
    Q_OBJECT

public:
    explicit TReminderRemarksWnd(QWidget* parent = nullptr);
};

class TInterestNoteRemarksWnd : public Velmocommons::TRemarksWnd
{
    Q_OBJECT

public:
    explicit TInterestNoteRemarksWnd(QWidget* parent = nullptr);
};

} // namespace Clientaccountingdocs
