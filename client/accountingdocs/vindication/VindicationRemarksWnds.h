#pragma once

#include "client/framework/frames/dictionary/RemarksWnd.h"

// The remarks of the vindication documents, each with its saved remarks: a reminder's or demand's
// (ready texts of kind 2, section [REMINDERREMARKSWND]) and an interest note's (kind 3, section
// [INTERESTNOTEREMARKSWND]); the records frames' Remarks buttons open them. Made once by their
// frame and kept. GUI thread only.
namespace Clientaccountingdocs {

class TReminderRemarksWnd : public Velmocommons::TRemarksWnd
{
    Q_OBJECT

public:
    TReminderRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
};

class TInterestNoteRemarksWnd : public Velmocommons::TRemarksWnd
{
    Q_OBJECT

public:
    TInterestNoteRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
};

} // namespace Clientaccountingdocs
