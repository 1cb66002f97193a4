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
    CBAccountingNoteHeaders = new QComboBox(this);
    CBAccountingNoteHeaders->setObjectName(QStringLiteral("CBAccountingNoteHeaders"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CBAccountingNoteHeaders);
    setFocusProxy(CBAccountingNoteHeaders);
    connect(CBAccountingNoteHeaders, &QComboBox::activated, this, [this] {
        if (OnHeadersChange) {
            OnHeadersChange(*this);
        }
    });
    ApplyTexts();
    CBAccountingNoteHeaders->setCurrentIndex(0);
}

int TAccountingNoteHeadersFrame::GetHeaders() const
{
    return HeadersOfIndex(CBAccountingNoteHeaders->currentIndex());
}

void TAccountingNoteHeadersFrame::SetHeaders(int mode)
{
    if (const std::optional<int> index = IndexOfHeaders(mode)) {
        CBAccountingNoteHeaders->setCurrentIndex(*index);
    }
}

void TAccountingNoteHeadersFrame::ApplyTexts()
{
    const QSignalBlocker blocker(CBAccountingNoteHeaders);
    const int chosen = CBAccountingNoteHeaders->currentIndex();
    CBAccountingNoteHeaders->clear();
    const QString items = Velmocommons::ToQString(
        Velmocommons::GTL_LngStr("ACCOUNTINGNOTEHEADERSFRAME", "CBAccountingNoteHeaders"));
    CBAccountingNoteHeaders->addItems(items.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    CBAccountingNoteHeaders->setCurrentIndex(chosen < CBAccountingNoteHeaders->count() ? chosen : 0);
}

} // namespace Clientaccountingdocs
