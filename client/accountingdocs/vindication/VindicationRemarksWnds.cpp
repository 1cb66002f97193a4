#include "client/accountingdocs/vindication/VindicationRemarksWnds.h"

namespace Clientaccountingdocs {

namespace {

// The kinds of saved texts that are the reminders' and the interest notes' remarks.
constexpr std::uint32_t ReminderRemarksDictionary = 2;
constexpr std::uint32_t InterestNoteRemarksDictionary = 3;

} // namespace

TReminderRemarksWnd::TReminderRemarksWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TRemarksWnd(connection, "ReminderRemarksWnd", parent)
{
    SetDictionaryTag(Velmocommons::RemarksWindowTag);
    SetDictionaryKind(ReminderRemarksDictionary);
}

TInterestNoteRemarksWnd::TInterestNoteRemarksWnd(Clientcommons::TServerConnection& connection,
                                                 QWidget* parent)
    : TRemarksWnd(connection, "InterestNoteRemarksWnd", parent)
{
    SetDictionaryTag(Velmocommons::RemarksWindowTag);
    SetDictionaryKind(InterestNoteRemarksDictionary);
}

} // namespace Clientaccountingdocs
