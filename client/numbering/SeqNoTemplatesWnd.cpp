/*
 * Moves template values between hand-built controls and FEditor, which holds the working list.
 * Picking a kind or showing the window fills the controls through ShowSelectedTemplate under the
 * editor's loading flag; user edits travel back through StoreSelectedTemplate or PaddingChanged.
 * Both directions end in UpdateExample, which restarts FExampleTimer, and the timer's timeout
 * sends the request. The settings are touched in LoadTemplates and SaveTemplates alone, so the
 * owner loads before showing the window and saves after it closes.
 */
#include "client/numbering/SeqNoTemplatesWnd.h"

#include "client/commons/numbering/NumberingRequests.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/dates/DateUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace Clientnumbering {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

namespace {

using Velmocommons::Naming::Named;

} // namespace

TSeqNoTemplatesWnd::TSeqNoTemplatesWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TBaseForm("SeqNoTemplatesWnd", parent)
    , GBDocumentType(Named(new QGroupBox(this), "GBDocumentType"))
    , CBDocumentType(Named(new QComboBox(GBDocumentType), "CBDocumentType"))
    , LPrefix(Named(new QLabel(GBDocumentType), "LPrefix"))
    , EPrefix(Named(new QLineEdit(GBDocumentType), "EPrefix"))
    , LSuffix(Named(new QLabel(GBDocumentType), "LSuffix"))
    , ESuffix(Named(new QLineEdit(GBDocumentType), "ESuffix"))
    , CBLPadding(Named(new QCheckBox(GBDocumentType), "CBLPadding"))
    , LMinNumbers(Named(new QLabel(GBDocumentType), "LMinNumbers"))
    , UDLPadding(Named(new QSpinBox(GBDocumentType), "UDLPadding"))
    , GBExample(Named(new QGroupBox(this), "GBExample"))
    , EExample(Named(new QLineEdit(GBExample), "EExample"))
    , LFixedRemark(Named(new QLabel(this), "LFixedRemark"))
    , BOK(Named(new QPushButton(this), "BOK"))
    , BCancel(Named(new QPushButton(this), "BCancel"))
    , FConnection(connection)
    , FExampleTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("SeqNoTemplatesWnd"));
    // One item per editable kind; the shell names them.
    for (int kind = 0; kind < TSeqNoTemplatesEditor::EditableKinds; ++kind) {
        // The box's index doubles as the editor's kind index, so the items stay in this order.
        // Filling precedes the connects because the first added item becomes current and would
        // signal it.
        CBDocumentType->addItem(QString::number(kind + 1), kind);
    }
    // QSpinBox stops at 99 by default; the lower bound of 0 keeps the unsigned cast in
    // StoreSelectedTemplate from wrapping.
    UDLPadding->setRange(0, static_cast<int>(TSeqNoTemplatesEditor::MaxPadding));
    EExample->setReadOnly(true);
    LFixedRemark->setWordWrap(true);
    LPrefix->setBuddy(EPrefix);
    LSuffix->setBuddy(ESuffix);
    LMinNumbers->setBuddy(UDLPadding);

    auto* kind = new QGridLayout(GBDocumentType);
    kind->addWidget(CBDocumentType, 0, 0, 1, 4);
    kind->addWidget(LPrefix, 1, 0);
    kind->addWidget(EPrefix, 1, 1);
    kind->addWidget(LSuffix, 1, 2);
    kind->addWidget(ESuffix, 1, 3);
    kind->addWidget(CBLPadding, 2, 0, 1, 2);
    kind->addWidget(LMinNumbers, 2, 2);
    kind->addWidget(UDLPadding, 2, 3);
    auto* example = new QVBoxLayout(GBExample);
    example->addWidget(EExample);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(BOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(BCancel, QDialogButtonBox::RejectRole);
    BOK->setDefault(true);
    auto* body = new QVBoxLayout(this);
    body->addWidget(GBDocumentType);
    body->addWidget(GBExample);
    body->addWidget(LFixedRemark);
    body->addStretch(1);
    body->addWidget(buttons);
    setMinimumWidth(460);

    FExampleTimer->setSingleShot(true);
    FExampleTimer->setInterval(ExampleDelayMs);
    // A timeout has no caller to catch an exception, hence the guard around the request.
    connect(FExampleTimer, &QTimer::timeout, this, [this] { Velmocommons::RunGuarded([this] { RequestExample(); }); });
    connect(CBDocumentType, &QComboBox::currentIndexChanged, this, [this](int index) {
        FEditor.Select(index);
        ShowSelectedTemplate();
    });
    // textChanged also fires for setText: without the loading flag, showing a kind would store its
    // new prefix together with the previous kind's suffix.
    const auto edited = [this] {
        if (!FEditor.Loading()) {
            StoreSelectedTemplate();
        }
    };
    connect(EPrefix, &QLineEdit::textChanged, this, edited);
    connect(ESuffix, &QLineEdit::textChanged, this, edited);
    // clicked, unlike toggled, stays silent on setChecked. Unticking stores padding 0 but leaves
    // the digits in the spin box, so ticking again stores them anew.
    connect(CBLPadding, &QCheckBox::clicked, this, [this, edited] {
        edited();
        UpdatePaddingControls();
    });
    connect(UDLPadding, &QSpinBox::valueChanged, this, &TSeqNoTemplatesWnd::PaddingChanged);
    connect(BOK, &QPushButton::clicked, this, &TSeqNoTemplatesWnd::Confirm);
    connect(BCancel, &QPushButton::clicked, this, &TSeqNoTemplatesWnd::reject);
}

void TSeqNoTemplatesWnd::LoadTemplates(Companysettings::TMySettings& settings)
{
    FEditor.LoadTemplates(settings.SeqNoTemplates());
}

void TSeqNoTemplatesWnd::SaveTemplates(Companysettings::TMySettings& settings) const
{
    FEditor.SaveTemplates(settings.SeqNoTemplates());
}

bool TSeqNoTemplatesWnd::ExamplePending() const
{
    // Already false while the timeout's request runs, as a single-shot timer stops before it
    // signals.
    return FExampleTimer->isActive();
}

void TSeqNoTemplatesWnd::showEvent(QShowEvent* event)
{
    FEditor.Begin();
    {
        // Blocked so that the template is shown once, by the call below; that call is needed since
        // setting an unchanged index signals nothing.
        const QSignalBlocker blocker(CBDocumentType);
        CBDocumentType->setCurrentIndex(FEditor.Selected());
    }
    ShowSelectedTemplate();
    TBaseForm::showEvent(event);
}

void TSeqNoTemplatesWnd::ShowSelectedTemplate()
{
    if (FEditor.SelectedTemplate() == nullptr) {
        return;
    }
    const TSeqNoTemplateFields fields = FEditor.SelectedFields();
    // setValue runs while CBLPadding still has the previous kind's state, so it is this flag that
    // keeps PaddingChanged from storing a value.
    FEditor.SetLoading(true);
    EPrefix->setText(ToQString(fields.Prefix));
    ESuffix->setText(ToQString(fields.Suffix));
    UDLPadding->setValue(static_cast<int>(fields.Padding));
    CBLPadding->setChecked(fields.Padded);
    FEditor.SetLoading(false);
    UpdateExample();
    UpdatePaddingControls();
}

void TSeqNoTemplatesWnd::StoreSelectedTemplate()
{
    const TSeqNoTemplateFields fields{ToStdString(EPrefix->text()), ToStdString(ESuffix->text()),
                                      CBLPadding->isChecked(), static_cast<std::uint32_t>(UDLPadding->value())};
    if (FEditor.StoreFields(fields)) {
        UpdateExample();
    }
}

void TSeqNoTemplatesWnd::PaddingChanged(int value)
{
    // An unticked box means a stored padding of 0, which a changed spin box value must not
    // replace.
    if (CBLPadding->isChecked() && FEditor.SetPadding(value)) {
        UpdateExample();
    }
}

void TSeqNoTemplatesWnd::UpdateExample()
{
    // Starting a running timer begins its pause anew: edits at 0, 100 and 200 ms lead to one
    // request at about 450 ms.
    FExampleTimer->start();
}

void TSeqNoTemplatesWnd::RequestExample()
{
    const Companysettings::TSeqNoTemplate* selected = FEditor.SelectedTemplate();
    if (selected == nullptr) {
        return;
    }
    const Velmocommons::TWaitCursor wait;
    EExample->setText(ToQString(Clientcommons::RequestSequentialNumber(
        FConnection, selected->DocumentType, Velmocommons::Now(), selected->Prefix, selected->Suffix,
        selected->Padding)));
}

void TSeqNoTemplatesWnd::UpdatePaddingControls()
{
    UDLPadding->setEnabled(CBLPadding->isChecked());
}

void TSeqNoTemplatesWnd::Confirm()
{
    FExampleTimer->stop();
    StoreSelectedTemplate();
    // StoreSelectedTemplate may have started the timer again; stopped here, it can't send a
    // request after the window closed.
    FExampleTimer->stop();
    accept();
}

void TSeqNoTemplatesWnd::reject()
{
    FExampleTimer->stop();
    // Restored before the base class closes the window, so the owner finds the old list as soon as
    // exec returns.
    FEditor.RestoreTemplates();
    TBaseForm::reject();
}

} // namespace Clientnumbering
