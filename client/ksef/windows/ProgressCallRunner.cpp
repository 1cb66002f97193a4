/*
 * Lends the client a cancel flag for the length of one call and runs that call under a progress
 * window. A timer on the GUI thread carries the window's abort state to the flag, which the call
 * sees through the client.
 */
#include "client/ksef/windows/ProgressCallRunner.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/windows/ProgressWnd.h"
#include "client/ksef/api/Ksef2Client.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/restclient/CancelFlag.h"

#include <QTimer>

namespace Ksefwindows {

namespace {

// How often the window's abort reaches the flag.
constexpr int AbortPollMs = 50;

} // namespace

TProgressCallRunner::TProgressCallRunner(std::function<Ksef2client::TKsef2Client&()> client,
                                         std::function<QWidget*()> parent)
    : FClient(std::move(client))
    , FParent(std::move(parent))
{
}

void TProgressCallRunner::Run(const std::function<void()>& call)
{
    Ksef2client::TKsef2Client& client = FClient();
    Restclient::TCancelFlag cancel;
    // Puts the previous flag back even when the call throws. It is declared after cancel, so it is
    // destroyed first and the client never points at a dead flag.
    struct TFlagScope
    {
        Ksef2client::TKsef2Client& Client;
        Restclient::TCancelFlag* Previous;
        ~TFlagScope() { Client.CancelFlag = Previous; }
    } scope{client, client.CancelFlag};
    client.CancelFlag = &cancel;

    Velmocommons::TProgressWnd window(FParent());
    window.SetStatus(Velmocommons::ToQString(Velmocommons::GTL_LngStr("KSEF2COMMONS", "ProgressKsefCall")));
    QTimer abortPoll(&window);
    QObject::connect(&abortPoll, &QTimer::timeout, &window, [&window, &cancel] {
        if (window.Aborted()) {
            cancel.Cancel();
        }
    });
    // An abort just after a tick waits up to 50 ms for the next one.
    abortPoll.start(AbortPollMs);
    window.Run([&call](Velmocommons::TProgressTask&) { call(); });
}

} // namespace Ksefwindows
