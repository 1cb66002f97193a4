/*
 * Asks for one identifier and closes with OK once Search has let the input pass. A text change in
 * an edit leads to UpdateSearchButton, while Enter and the button both lead to Search. Both
 * methods read the edits through GetIdentifiers and so judge the same trimmed values. The typed
 * text stays between showings until the owner calls ClearIdentifiers.
 */
#include "client/lookups/regon/RegonClientWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* SearchSection = "REGONCLIENTWND";

std::string Trimmed(const QLineEdit* edit)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(edit->text()));
}

} // namespace

TRegonClientWnd::TRegonClientWnd(QWidget* parent) : TBaseForm(SearchSection, parent)
{
    setObjectName(QStringLiteral("RegonClientWnd"));
    FDynamicPopup = true;
    LNotice = new QLabel(this);
    LNotice->setObjectName(QStringLiteral("LNotice"));
    LNotice->setWordWrap(true);
    auto* grid = new QGridLayout;
    // label and edit are references to the member pointers, so each call sets a pair such as LNip
    // and ENip. Capturing the local grid by reference works because the lambda is used only inside
    // this constructor.
    const auto addRow = [&](QLabel*& label, QLineEdit*& edit, const char* labelName, const char* editName) {
        label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(labelName));
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        label->setBuddy(edit);
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        // UpdateSearchButton uses all three edits and BSearch, so no text may be set in an edit
        // before these exist.
        connect(edit, &QLineEdit::textChanged, this, &TRegonClientWnd::UpdateSearchButton);
        connect(edit, &QLineEdit::returnPressed, this, &TRegonClientWnd::Search);
    };
    addRow(LNip, ENip, "LNip", "ENip");
    addRow(LRegon, ERegon, "LRegon", "ERegon");
    addRow(LKrs, EKrs, "LKrs", "EKrs");
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    BSearch = new QPushButton(this);
    BSearch->setObjectName(QStringLiteral("BSearch"));
    BCancel = new QPushButton(this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    // Enter belongs to the edits, which search even while the button is disabled.
    BSearch->setAutoDefault(false);
    BCancel->setAutoDefault(false);
    connect(BSearch, &QPushButton::clicked, this, &TRegonClientWnd::Search);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LNotice);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(bevel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BSearch);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    // Only enabled widgets are reached by Tab, so with all edits empty the step to BSearch passes
    // on to BCancel.
    setTabOrder(ENip, ERegon);
    setTabOrder(ERegon, EKrs);
    setTabOrder(EKrs, BSearch);
    setTabOrder(BSearch, BCancel);
    setMinimumWidth(440);
    OnShellLoaded();
    // The edits start empty and have sent no textChanged yet; without this call the button would
    // start enabled.
    UpdateSearchButton();
}

TRegonIdentifiers TRegonClientWnd::GetIdentifiers() const
{
    // Filled by position: the order must match the fields of TRegonIdentifiers. A swap would still
    // compile, since all three values are strings.
    return {Trimmed(ENip), Trimmed(ERegon), Trimmed(EKrs)};
}

void TRegonClientWnd::ClearIdentifiers()
{
    // Clearing an edit that holds text sends textChanged, so the button follows by itself and ends
    // up disabled.
    ENip->clear();
    ERegon->clear();
    EKrs->clear();
}

void TRegonClientWnd::UpdateSearchButton()
{
    const TRegonIdentifiers input = GetIdentifiers();
    // An edit holding only blanks counts as empty. Two filled edits do enable the button; it is
    // Search that refuses them, with a message that says why.
    BSearch->setEnabled(!input.nip.empty() || !input.regon.empty() || !input.krs.empty());
}

void TRegonClientWnd::Search()
{
    // Stays null when there is nothing to ask.
    const char* question = nullptr;
    // No identifier or several end in a message and the window stays open. A doubtful one only
    // chooses the question, so the user can still search for a number that fails the check.
    switch (CheckRegonInput(GetIdentifiers())) {
    case TRegonInputCheck::NoIdentifier:
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(SearchSection, "ErrorNoIdentifiers"));
        return;
    case TRegonInputCheck::MultipleIdentifiers:
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(SearchSection, "ErrorMultipleIdentifiers"));
        return;
    case TRegonInputCheck::DoubtfulNip:
        question = "PromptInvalidNip";
        break;
    case TRegonInputCheck::DoubtfulRegon:
        question = "PromptInvalidRegon";
        break;
    case TRegonInputCheck::DoubtfulKrs:
        question = "PromptInvalidKrs";
        break;
    case TRegonInputCheck::Valid:
        break;
    }
    // A valid input skips the prompt, as the left side is already true. For a doubtful NIP the
    // text PromptInvalidNip is asked; a no leaves the window open with the input as typed.
    if (question == nullptr || Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(SearchSection, question))) {
        accept();
    }
}

void TRegonClientWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The window is reused, so each showing starts again at the first edit.
    ENip->setFocus();
    UpdateSearchButton();
}

void TRegonClientWnd::OnShellLoaded()
{
    // Only captions and the title are written here, so another call does not lose what was typed.
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(SearchSection, "RegonClientWnd"));
    LNotice->setText(LookupText(SearchSection, "LNotice"));
    LNip->setText(LookupText(SearchSection, "LNip"));
    LRegon->setText(LookupText(SearchSection, "LRegon"));
    LKrs->setText(LookupText(SearchSection, "LKrs"));
    BSearch->setText(LookupText(SearchSection, "BSearch"));
    BCancel->setText(LookupText(SearchSection, "BCancel"));
}

} // namespace Clientlookups
