#include "client/numbering/SerialNoFrame.h"

#include "client/commons/numbering/NumberingRequests.h"
#include "client/framework/forms/QtText.h"
#include "shared/companysettings/MySettings.h"
#include "client/numbering/NumberingHints.h"
#include "client/numbering/SerialNoRules.h"
#include "shared/datamodel/documents/BasicDocument.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace Clientnumbering {

namespace {

const QColor Navy(0, 0, 128);

TSerialNoDocument Facts(const Gxdataspace::TBasicDocument& document)
{
    return {document.Header<"document_type">().GetValue(), document.GetId() != 0,
            document.Header<"duplicate">().GetValue()};
}

} // namespace

TSerialNoFrame::TSerialNoFrame(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                               QWidget* parent)
    : QWidget(parent)
    , ESerialNo(new QLineEdit(this))
    , SBSearch(new QToolButton(this))
    , FConnection(connection)
    , FSettings(settings)
{
    setObjectName(QStringLiteral("SerialNoFrame"));
    ESerialNo->setObjectName(QStringLiteral("ESerialNo"));
    SBSearch->setObjectName(QStringLiteral("SBSearch"));
    SBSearch->setText(QStringLiteral("..."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(ESerialNo, 1);
    layout->addWidget(SBSearch);
    setFocusProxy(ESerialNo);
    ESerialNo->installEventFilter(this);
    connect(ESerialNo, &QLineEdit::textEdited, this, [this] {
        if (!FUpdating) {
            ShowNumber(Velmocommons::ToStdString(ESerialNo->text()), false);
        }
    });
    connect(SBSearch, &QToolButton::clicked, this, [this] {
        if (OnSearch) {
            OnSearch(*this, FKindFilter);
        }
    });
    UpdateControls();
}

std::string TSerialNoFrame::GetSerialNo() const
{
    return Velmocommons::ToStdString(ESerialNo->text().trimmed());
}

void TSerialNoFrame::SetShowSearch(bool show)
{
    FShowSearch = show;
    UpdateControls();
}

void TSerialNoFrame::SetDocument(Gxdataspace::TBasicDocument* document, std::uint32_t expectedType)
{
    FDocument = document;
    FUpdating = true;
    struct TEnd
    {
        TSerialNoFrame& frame;
        ~TEnd()
        {
            frame.FUpdating = false;
            frame.UpdateControls();
        }
    } end{*this};
    if (document == nullptr) {
        ShowNumber({}, false);
        FKindFilter = 0;
        return;
    }
    const TSerialNoDocument facts = Facts(*document);
    FKindFilter = SerialNoKindFilter(facts.DocumentType);
    switch (SerialNoSource(facts, expectedType, FSettings.SeqNoMode)) {
    case TSerialNoSource::OwnNumber:
        ShowNumber(document->Header<"serial_no">().GetValue(), false);
        break;
    case TSerialNoSource::Empty:
        ShowNumber({}, false);
        break;
    case TSerialNoSource::LastNumber:
        ShowNumber(Clientcommons::RequestNumberingInfo(FConnection, facts.DocumentType), true);
        break;
    case TSerialNoSource::NextNumber: {
        const Companysettings::TSeqNoTemplate* found = FSettings.SeqNoTemplates().FindByType(facts.DocumentType);
        // A kind without a template has no number to propose.
        ShowNumber(found == nullptr ? std::string()
                                    : Clientcommons::RequestSequentialNumber(
                                          FConnection, facts.DocumentType,
                                          document->Header<"date_of_issue">().GetValue(), found->Prefix,
                                          found->Suffix, found->Padding),
                   false);
        break;
    }
    }
}

bool TSerialNoFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ESerialNo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        OfferNumberingHint(TNumberingHint::Autonumbering, *this);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TSerialNoFrame::ShowNumber(const std::string& number, bool grey)
{
    if (Velmocommons::ToStdString(ESerialNo->text()) != number) {
        ESerialNo->setText(Velmocommons::ToQString(number));
    }
    QPalette palette = ESerialNo->palette();
    palette.setColor(QPalette::Text, grey ? QColor(Qt::gray) : Navy);
    ESerialNo->setPalette(palette);
}

void TSerialNoFrame::UpdateControls()
{
    SBSearch->setVisible(FShowSearch);
    const bool readOnly = FDocument != nullptr && SerialNoReadOnly(Facts(*FDocument), FSettings.SeqNoMode);
    ESerialNo->setReadOnly(readOnly);
    if (readOnly) {
        QPalette palette = ESerialNo->palette();
        palette.setColor(QPalette::Text, Qt::gray);
        ESerialNo->setPalette(palette);
    }
}

} // namespace Clientnumbering
