/*
 * Shows the printed-headers choice in one combo box and translates between its rows and the modes
 * with HeadersOfIndex and IndexOfHeaders, so the chosen row is the only state. The row's position
 * carries the meaning, not its text, and a change of language can therefore refill the box without
 * changing the choice.
 */
#include "client/accountingdocs/accountingnotes/AccountingNoteHeadersFrame.h"

#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "client/framework/forms/QtText.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace Clientaccountingdocs {

TAccountingNoteHeadersFrame::TAccountingNoteHeadersFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccountingNoteHeadersFrame"));
    FHeaders = new QComboBox(this);
    FHeaders->setObjectName(QStringLiteral("CBAccountingNoteHeaders"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FHeaders);
    setFocusProxy(FHeaders);
    // activated comes only from the user's own pick, so SetHeaders and ApplyTexts change the row
    // without calling OnHeadersChange.
    connect(FHeaders, &QComboBox::activated, this, [this] {
        if (OnHeadersChange) {
            OnHeadersChange(*this);
        }
    });
    ApplyTexts();
    // ApplyTexts carries over the index of the still empty box, which is -1, so the first row has
    // to be chosen here.
    FHeaders->setCurrentIndex(0);
}

int TAccountingNoteHeadersFrame::GetHeaders() const
{
    return HeadersOfIndex(FHeaders->currentIndex());
}

void TAccountingNoteHeadersFrame::SetHeaders(int mode)
{
    if (const std::optional<int> index = IndexOfHeaders(mode)) {
        FHeaders->setCurrentIndex(*index);
    }
}

void TAccountingNoteHeadersFrame::ApplyTexts()
{
    // Clearing and refilling move the current index; the blocker keeps those passing changes from
    // the box's listeners.
    const QSignalBlocker blocker(FHeaders);
    const int chosen = FHeaders->currentIndex();
    FHeaders->clear();
    const QString items = Velmocommons::ToQString(
        Velmocommons::GTL_LngStr("ACCOUNTINGNOTEHEADERSFRAME", "CBAccountingNoteHeaders"));
    FHeaders->addItems(items.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    // Row 2 of 3 stays row 2; if the new text gave only 2 items, the choice would fall back to row
    // 0.
    FHeaders->setCurrentIndex(chosen < FHeaders->count() ? chosen : 0);
}

} // namespace Clientaccountingdocs
