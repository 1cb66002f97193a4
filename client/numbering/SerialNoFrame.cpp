/*
 * Fills the number field from a document and never writes back to it; the owner reads the result
 * with GetSerialNo. SetDocument reduces the document to a few facts and lets SerialNoSource
 * choose, ShowNumber sets text and colour, and UpdateControls then settles the read-only state.
 * FSettings.SeqNoMode is read at each call, so the shown number follows a changed mode with the
 * next SetDocument.
 */
#include "client/numbering/SerialNoFrame.h"

#include "client/commons/numbering/NumberingRequests.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/ShownColours.h"
#include "client/numbering/NumberingHints.h"
#include "client/numbering/SerialNoRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "ui_SerialNoFrame.h" // made by uic from SerialNoFrame.ui

#include <QKeyEvent>

namespace Clientnumbering {

namespace {

const QColor Navy(0, 0, 128);

// Taken anew at each use, so UpdateControls judges the document by its present id and flags.
TSerialNoDocument Facts(const Gxdataspace::TBasicDocument& document)
{
    return {document.Header<"document_type">().GetValue(), document.GetId() != 0,
            document.Header<"duplicate">().GetValue()};
}

} // namespace

TSerialNoFrame::TSerialNoFrame(Clientcommons::TServerConnection& connection,
                               Companysettings::TMySettings& settings, QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TSerialNoFrame>()), FConnection(connection),
      FSettings(settings)
{
    FUi->setupUi(this);
    setFocusProxy(FUi->ESerialNo);
    FUi->ESerialNo->installEventFilter(this);
    // textEdited comes from the user's typing, not from setText. The text already matches, so
    // ShowNumber merely turns a grey number navy.
    connect(FUi->ESerialNo, &QLineEdit::textEdited, this, [this] {
        if (!FUpdating) {
            ShowNumber(Velmocommons::ToStdString(FUi->ESerialNo->text()), false);
        }
    });
    connect(FUi->SBSearch, &QToolButton::clicked, this, [this] {
        if (OnSearch) {
            OnSearch(*this, FKindFilter);
        }
    });
    UpdateControls();
}

// Defined here, where Ui::TSerialNoFrame is complete, as unique_ptr needs that to delete it.
TSerialNoFrame::~TSerialNoFrame() = default;

QWidget& TSerialNoFrame::Field() const
{
    return *FUi->ESerialNo;
}

std::string TSerialNoFrame::GetSerialNo() const
{
    return Velmocommons::ToStdString(FUi->ESerialNo->text().trimmed());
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
    // Runs on every way out, a throwing numbering request included, so typing is heard again.
    // UpdateControls has to come after ShowNumber: a new document's automatic number is painted
    // navy first, then grey as read-only.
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
        // The request takes the document's issue date, not today's, so an invoice of 5 March 2024
        // gets FV/1/03/2024 from the default template.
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
    if (watched == FUi->ESerialNo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        OfferNumberingHint(TNumberingHint::Autonumbering, *this);
        // Consumed, so F1 goes no further than the hint.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TSerialNoFrame::ShowNumber(const std::string& number, bool grey)
{
    // Setting equal text would still move the cursor to the end, which would disturb typing in the
    // middle of a number.
    if (Velmocommons::ToStdString(FUi->ESerialNo->text()) != number) {
        FUi->ESerialNo->setText(Velmocommons::ToQString(number));
    }
    QPalette palette = FUi->ESerialNo->palette();
    Velmocommons::SetShownColour(palette, QPalette::Text, grey ? QColor(Qt::gray) : Navy);
    FUi->ESerialNo->setPalette(palette);
}

void TSerialNoFrame::UpdateControls()
{
    FUi->SBSearch->setVisible(FShowSearch);
    const bool readOnly = FDocument != nullptr && SerialNoReadOnly(Facts(*FDocument), FSettings.SeqNoMode);
    FUi->ESerialNo->setReadOnly(readOnly);
    // No branch restores navy: an editable field keeps the colour ShowNumber gave it.
    if (readOnly) {
        QPalette palette = FUi->ESerialNo->palette();
        Velmocommons::SetShownColour(palette, QPalette::Text, Qt::gray);
        FUi->ESerialNo->setPalette(palette);
    }
}

} // namespace Clientnumbering
