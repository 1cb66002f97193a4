/*
 * A dialog for a remark with a list of ready-made texts beside it, both held by DictFrame; the
 * window passes its calls on to the frame. Each show takes a backup of the ready texts and
 * cancelling restores it. Loading and saving them are separate calls for the owner, and both go
 * through the window's own store.
 */
#include "client/framework/frames/dictionary/RemarksWnd.h"

#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/dictionary/DictionaryMemoFrame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace Velmocommons {

namespace {

} // namespace

// The frame is created without a parent; the constructor below adopts it.
TRemarksWnd::TRemarksWnd(Clientcommons::TServerConnection& connection, std::string section, QWidget* parent)
    : TRemarksWnd(connection, std::move(section), new TDictionaryMemoFrame, parent)
{
}

TRemarksWnd::TRemarksWnd(Clientcommons::TServerConnection& connection, std::string section,
                         TDictionaryMemoFrame* dictFrame, QWidget* parent)
    : TBaseForm(section, parent)
    , DictFrame(dictFrame)
    , LSaved(new QLabel(QStringLiteral("Zapisane:"), this))
    , BOK(Velmocommons::PushButton(this, "BOK", "OK"))
    , BCancel(Velmocommons::PushButton(this, "BCancel", "Anuluj"))
    , FStore(connection)
{
    setObjectName(QString::fromStdString(section));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    LSaved->setObjectName(QStringLiteral("LSaved"));
    LSaved->setBuddy(&DictFrame->ReadyTextsField());
    DictFrame->SetCaption(LSaved);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    // From here on the window owns the frame, also one passed in by the caller, who must not
    // delete it.
    DictFrame->setParent(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DictFrame, 1);
    layout->addLayout(buttons);
    setMinimumSize(240, 200);
    resize(420, 260);
    // OK only closes the dialog. Ready texts added or deleted meanwhile are sent when the owner
    // calls SaveDictionary.
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &TRemarksWnd::reject);
    // Qt needs both widgets of a pair in the same window, so this follows setParent. Each pair
    // starts where the previous one ended, giving remark, ready texts, OK, Cancel.
    setTabOrder(&DictFrame->Field(), &DictFrame->ReadyTextsField());
    setTabOrder(&DictFrame->ReadyTextsField(), BOK);
    setTabOrder(BOK, BCancel);
    GTL_UpdateMe(*this);
}

void TRemarksWnd::SetRemarks(const std::string& remarks)
{
    DictFrame->SetMemoText(remarks);
}

std::string TRemarksWnd::GetRemarks() const
{
    return DictFrame->GetMemoText();
}

void TRemarksWnd::SetDictionaryTag(std::uint32_t tag)
{
    DictFrame->OwnerValue = tag;
}

std::uint32_t TRemarksWnd::GetDictionaryTag() const
{
    return DictFrame->OwnerValue;
}

void TRemarksWnd::SetDictionaryKind(std::uint32_t kind)
{
    DictFrame->SetKind(kind);
}

std::uint32_t TRemarksWnd::GetDictionaryKind() const
{
    return DictFrame->Kind();
}

void TRemarksWnd::SaveDictionary()
{
    // The store is the one LoadDictionary uses, so the texts are loaded and saved through the same
    // object.
    DictFrame->SaveChanges(FStore);
}

void TRemarksWnd::LoadDictionary()
{
    DictFrame->LoadTexts(FStore);
}

bool TRemarksWnd::DictionaryLoaded() const
{
    return DictFrame->TextsLoaded();
}

void TRemarksWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Cancelling therefore returns to the ready texts as they were at the latest show, including
    // changes accepted earlier but not yet saved.
    DictFrame->MakeBackup();
    DictFrame->Field().setFocus();
}

void TRemarksWnd::reject()
{
    // Only the ready texts are put back here; the remark is not reset, so the owner should read
    // GetRemarks only after an accepted dialog.
    DictFrame->RestoreBackup();
    TBaseForm::reject();
}

} // namespace Velmocommons
