/*
 * Message windows described by data: a kind names the text section, icon, colour, buttons and the
 * results for Esc and for the default button, and one class turns a kind into a window. The
 * constructor builds the buttons once, and a click closes the window with the result stored for
 * that button. Ask and AskMessage differ in where the text comes from, and both end in Display.
 * The window keeps only a reference to its kind, so the kind must outlive it, as the statics
 * returned here do.
 */
#include "client/ksef/windows/KsefMessageWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>

namespace Ksefwindows {

namespace {

using Velmocommons::IDCANCEL;
using Velmocommons::IDIGNORE;
using Velmocommons::IDNO;
using Velmocommons::IDRETRY;
using Velmocommons::IDYES;
using Velmocommons::TCustomMessageWndBase;

// The colours are 0xRRGGBB: 0xDFD5FF is red 223, green 213, blue 255.
constexpr unsigned DemoRgb = 0xDFD5FF;
constexpr unsigned ProductionRgb = 0xFFE095;
constexpr unsigned ExpiryRgb = 0xFFD8D8;

const std::vector<TKsefMessageButton> YesNo{{"BYes", "Tak", IDYES}, {"BNo", "Nie", IDNO}};
// The results serve as plain codes here: IDYES is the new authentication and IDNO is restoring the
// stored one, so a caller must not take IDNO for a refusal.
const std::vector<TKsefMessageButton> ExpiryChoices{
    {"BCreateNew", "Utwórz nowe uwierzytelnienie", IDYES},
    {"BRestore", "Mimo wszystko przywróć zapisane", IDNO},
    {"BCancel", "Anuluj", IDCANCEL},
};

} // namespace

const TKsefMessageKind& SendDemoPrompt()
{
    // Built at the first call, with its own copy of the button list above; a call from another
    // file's static initialisation could come before that list is filled.
    static const TKsefMessageKind kind{
        "Ksef2InvoiceSendDemoPrompt", TCustomMessageWndBase::IconQuestion, DemoRgb, YesNo, IDNO, IDYES};
    return kind;
}

const TKsefMessageKind& SendProductionPrompt()
{
    static const TKsefMessageKind kind{"Ksef2InvoiceSendDeployedPrompt",
                                       TCustomMessageWndBase::IconQuestion,
                                       ProductionRgb,
                                       YesNo,
                                       IDNO,
                                       IDYES};
    return kind;
}

// Esc gives IDCANCEL, which neither button gives, so a caller can tell a closed window from a No.
// In the two send prompts Esc and No both give IDNO.
const TKsefMessageKind& NewSessionDemoConfirm()
{
    static const TKsefMessageKind kind{"NewClientSideKsef2DemoSessionConfirmWnd",
                                       TCustomMessageWndBase::IconQuestion,
                                       DemoRgb,
                                       YesNo,
                                       IDCANCEL,
                                       IDYES};
    return kind;
}

const TKsefMessageKind& NewSessionProductionConfirm()
{
    static const TKsefMessageKind kind{"NewClientSideKsef2DeployedSessionConfirmWnd",
                                       TCustomMessageWndBase::IconQuestion,
                                       ProductionRgb,
                                       YesNo,
                                       IDCANCEL,
                                       IDYES};
    return kind;
}

// Enter at first answers No here, unlike in the new-session questions, while Esc still gives
// IDCANCEL.
const TKsefMessageKind& OfflineDemoConfirm()
{
    static const TKsefMessageKind kind{"MakeClientSideKsef2DemoOfflineInvoiceConfirmWnd",
                                       TCustomMessageWndBase::IconQuestion,
                                       DemoRgb,
                                       YesNo,
                                       IDCANCEL,
                                       IDNO};
    return kind;
}

const TKsefMessageKind& OfflineProductionConfirm()
{
    static const TKsefMessageKind kind{"MakeClientSideKsef2DeployedOfflineInvoiceConfirmWnd",
                                       TCustomMessageWndBase::IconQuestion,
                                       ProductionRgb,
                                       YesNo,
                                       IDCANCEL,
                                       IDNO};
    return kind;
}

const TKsefMessageKind& DemoAuthExpiredWarning()
{
    static const TKsefMessageKind kind{"Ksef2DemoAuthenticationExpiredWarnWnd",
                                       TCustomMessageWndBase::IconWarning,
                                       ExpiryRgb,
                                       ExpiryChoices,
                                       IDCANCEL,
                                       IDYES};
    return kind;
}

const TKsefMessageKind& ProductionAuthExpiredWarning()
{
    static const TKsefMessageKind kind{"Ksef2DeployedAuthenticationExpiredWarnWnd",
                                       TCustomMessageWndBase::IconWarning,
                                       ExpiryRgb,
                                       ExpiryChoices,
                                       IDCANCEL,
                                       IDYES};
    return kind;
}

// Esc counts as going on despite the error, whereas Enter at first tries the saving again; there
// is no third result.
const TKsefMessageKind& LocalStorageError()
{
    static const TKsefMessageKind kind{"Ksef2LocalStorageErrorWnd",
                                       TCustomMessageWndBase::IconWarning,
                                       0,
                                       {{"BRetry", "Ponów próbę zapisu lokalnie", IDRETRY},
                                        {"BIgnore", "Zignoruj i kontynuuj mimo błędu", IDIGNORE}},
                                       IDIGNORE,
                                       IDRETRY};
    return kind;
}

TKsef2MessageWnd::TKsef2MessageWnd(const TKsefMessageKind& kind, QWidget* parent)
    : TCustomMessageWndBase(kind.Section, parent), FKind(kind)
{
    setObjectName(QString::fromLatin1(kind.Section));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetIconResID(kind.Icon);
    if (kind.Rgb != 0) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(kind.Rgb));
        setPalette(palette);
        setAutoFillBackground(true);
    }
    for (const TKsefMessageButton& entry : kind.Buttons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.Polish), ButtonsPanel);
        button->setObjectName(QString::fromLatin1(entry.Name));
        ButtonsLayout()->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, result = entry.Result] { done(result); });
        // DefaultResult has to be the Result of one of the buttons, since FDefault starts null and
        // is dereferenced below and in AskMessage. If two buttons shared that result, the later
        // one would become the default.
        if (entry.Result == kind.DefaultResult) {
            FDefault = button;
        }
    }
    FDefault->setDefault(true);
    Velmocommons::GTL_UpdateMe(*this);
}

// An empty argument is the same as none: it picks the lookup that fills nothing in.
int TKsef2MessageWnd::Ask(QWidget* parent, const std::string& argument)
{
    return AskMessage(parent, argument.empty()
                                  ? Velmocommons::GTL_LngStr(FKind.Section, "Message")
                                  : Velmocommons::GTL_LngStr(FKind.Section, "Message", argument));
}

int TKsef2MessageWnd::AskMessage(QWidget* parent, const std::string& message)
{
    QString text = Velmocommons::ToQString(message);
    // "A||B" becomes "A", an empty line and "B".
    text.replace(QStringLiteral("||"), QStringLiteral("\n\n"));
    SetMessage(text);
    // The window is reused, so the focus could otherwise still be on the button pressed last time.
    FDefault->setFocus();
    return Display(parent);
}

// QDialog sends Esc and the close box here; its own version would close with Rejected, which is 0,
// rather than with the result the kind names.
void TKsef2MessageWnd::reject()
{
    done(FKind.CancelResult);
}

} // namespace Ksefwindows
