#pragma once

#include "client/framework/forms/CustomMessageWndBase.h"

#include <string>
#include <vector>

class QPushButton;

// The KSeF questions and warnings of one section each: an icon, the section's Message (with an
// argument where it has one; "||" starts a new paragraph), a window colour and a row of buttons,
// each closing with its own result, the kind's default one first under Enter. The message is read anew at
// every showing. Made once and kept. GUI thread only.
namespace Ksefwindows {

struct TKsefMessageButton
{
    const char* Name;
    const char* Polish;
    int Result;
};

struct TKsefMessageKind
{
    // The window's key in the shells; its section holds the caption, the buttons and Message.
    const char* Section;
    unsigned short Icon;
    // 0: the style's own colour.
    unsigned Rgb;
    std::vector<TKsefMessageButton> Buttons;
    // The result of Esc and the close box.
    int CancelResult;
    // The result of the button Enter presses at first: No where Yes cannot be undone.
    int DefaultResult;
};

// The kinds the KSeF windows ask.
const TKsefMessageKind& SendDemoPrompt();
const TKsefMessageKind& SendProductionPrompt();
const TKsefMessageKind& NewSessionDemoConfirm();
const TKsefMessageKind& NewSessionProductionConfirm();
const TKsefMessageKind& OfflineDemoConfirm();
const TKsefMessageKind& OfflineProductionConfirm();
const TKsefMessageKind& DemoAuthExpiredWarning();
const TKsefMessageKind& ProductionAuthExpiredWarning();
const TKsefMessageKind& LocalStorageError();

class TKsef2MessageWnd : public Velmocommons::TCustomMessageWndBase
{
    Q_OBJECT

public:
    TKsef2MessageWnd(const TKsefMessageKind& kind, QWidget* parent = nullptr);

    // Shows the section's Message (with its argument) over parent; the result of the button pressed.
    int Ask(QWidget* parent, const std::string& argument = {});
    // The same with a message composed by the caller.
    int AskMessage(QWidget* parent, const std::string& message);

    void reject() override;

private:
    const TKsefMessageKind& FKind;
    QPushButton* FDefault = nullptr;
};

} // namespace Ksefwindows
