#include "client/accountingdocs/vindicationframes/VindicationRemarksWnds.h"

namespace Clientaccountingdocs {

namespace {

// The kind of saved texts that are the reminders' remarks.
constexpr std::uint32_t ReminderRemarksDictionary = 2;

} // namespace

TReminderRemarksWnd::TReminderRemarksWnd(QWidget* parent) : TRemarksWnd("ReminderRemarksWnd", parent)
{
    SetDictionaryTag(Velmocommons::RemarksWindowTag);
    SetDictionaryKind(ReminderRemarksDictionary);
}

} // namespace Clientaccountingdocs
