/*
 * Adds a group with the headers choice to the common print-range window and passes reads and
 * writes of that choice on to the frame inside it.
 */
#include "client/accountingdocs/accountingnotes/PrintAccountingNotesWnd.h"

#include "client/accountingdocs/accountingnotes/AccountingNoteHeadersFrame.h"
#include "client/framework/forms/WindowTexts.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace Clientaccountingdocs {

TPrintAccountingNotesWnd::TPrintAccountingNotesWnd(QWidget* parent)
    : TPrintRangeWnd("PrintAccountingNotesWnd", Protocol::TDocumentKind::AccountingNote, parent)
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GBHeaders"));
    auto* rows = new QVBoxLayout(group);
    FHeaders = new TAccountingNoteHeadersFrame(group);
    rows->addWidget(FHeaders);
    Extras().addWidget(group);
    // Texts come last, when the group and its frame are in place; the frame gets its own in a
    // separate call.
    Velmocommons::GTL_UpdateMe(*this);
    FHeaders->ApplyTexts();
}

int TPrintAccountingNotesWnd::GetHeaders() const
{
    return FHeaders->GetHeaders();
}

void TPrintAccountingNotesWnd::SetHeaders(int mode)
{
    FHeaders->SetHeaders(mode);
}

} // namespace Clientaccountingdocs
