#include "client/accountingdocs/accountingnotes/AccountingNoteRemarksWnd.h"

namespace Clientaccountingdocs {

namespace {

// The saved texts of kind 4 are the accounting notes' remarks.
constexpr std::uint32_t AccountingNoteRemarksDictionary = 4;

} // namespace

TAccountingNoteRemarksWnd::TAccountingNoteRemarksWnd(Clientcommons::TServerConnection& connection,
                                                     QWidget* parent)
    : TRemarksWnd(connection, "AccountingNoteRemarksWnd", parent)
{
    setObjectName(QStringLiteral("AccountingNoteRemarksWnd"));
    SetDictionaryTag(Velmocommons::RemarksWindowTag);
    SetDictionaryKind(AccountingNoteRemarksDictionary);
}

} // namespace Clientaccountingdocs
