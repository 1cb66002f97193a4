/*
 * Shows the remarks of one kind at a time and writes every change of the memo into the working
 * copy at once, so switching kinds needs no step of its own to keep the text. ShowRemarks and
 * StoreRemarks carry the text between memo and copy for the selected kind. EditRemarks brackets
 * them: it fills the copy before the dialog runs and copies it back after it is accepted.
 */
#include "client/settings/remarks/DefaultRemarksWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/languages/TranslationTagsButtonFrame.h"
#include "client/settings/remarks/RemarkDocumentsFrame.h"
#include "client/settings/rules/DefaultRemarksRules.h"
#include "shared/companysettings/messages/DefaultRemarks.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_DefaultRemarksWnd.h" // made by uic from DefaultRemarksWnd.ui

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientsettings {

TDefaultRemarksWnd::TDefaultRemarksWnd(QWidget* parent)
    : TBaseForm("DefaultRemarksWnd", parent), FUi(std::make_unique<Ui::TDefaultRemarksWnd>()),
      FWorkingCopy(std::make_unique<Companysettings::TDefaultRemarks>())
{
    setObjectName(QStringLiteral("DefaultRemarksWnd"));
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    FUi->TranslationTagsButtonFrame->SetMemo(*FUi->MValue);
    // A kind has to be selected before ShowRemarks first runs, as it looks the remarks up by the
    // selected value.
    FUi->RemarkDocumentsFrame->SelectValue(static_cast<std::int32_t>(RemarkDocumentKinds().front()));
    FUi->RemarkDocumentsFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) { ShowRemarks(); };
    connect(FUi->MValue, &QPlainTextEdit::textChanged, this, [this] {
        if (!FLoading) {
            StoreRemarks();
        }
    });
    connect(FUi->SBClear, &QToolButton::clicked, this, [this] {
        FUi->MValue->clear();
        StoreRemarks();
    });
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
    resize(620, 380);
}

TDefaultRemarksWnd::~TDefaultRemarksWnd() = default;

TRemarkDocumentsFrame& TDefaultRemarksWnd::KindFrame() const
{
    return *FUi->RemarkDocumentsFrame;
}

void TDefaultRemarksWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    // The kinds' names are read while the list is filled, so it is filled again when the texts are
    // loaded.
    FUi->RemarkDocumentsFrame->Rebuild(true);
}

bool TDefaultRemarksWnd::EditRemarks(Companysettings::TDefaultRemarks& remarks)
{
    // The window is used again and again; a new copy drops whatever a cancelled run left behind.
    FWorkingCopy = std::make_unique<Companysettings::TDefaultRemarks>();
    FWorkingCopy->Copy(remarks);
    ShowRemarks();
    if (exec() != QDialog::Accepted) {
        return false;
    }
    remarks.Copy(*FWorkingCopy);
    return true;
}

void TDefaultRemarksWnd::ShowRemarks()
{
    const auto kind = static_cast<std::uint32_t>(FUi->RemarkDocumentsFrame->GetSelectedValue());
    const Companysettings::TDefaultRemarksItem& item = RemarksItemOfKind(*FWorkingCopy, kind);
    // setPlainText emits textChanged before it returns. Without the flag, merely showing a kind
    // would store its text again.
    FLoading = true;
    FUi->MValue->setPlainText(Velmocommons::ToQString(item.Value));
    FLoading = false;
    FUi->MValue->moveCursor(QTextCursor::Start);
    FUi->TranslationTagsButtonFrame->setEnabled(TranslationTagsApply(kind));
}

// The memo keeps the text as typed. The trimmed form appears when the kind is shown again.
void TDefaultRemarksWnd::StoreRemarks()
{
    StoreKindRemarks(*FWorkingCopy, static_cast<std::uint32_t>(FUi->RemarkDocumentsFrame->GetSelectedValue()),
                     Velmocommons::ToStdString(FUi->MValue->toPlainText()));
}

} // namespace Clientsettings
