#pragma once

#include "client/ksef/operations/KsefCallRunner.h"

#include <functional>

class QWidget;

namespace Ksef2client {
class TKsef2Client;
}

// Runs each KSeF call on a worker thread under the progress window, whose "Anuluj" (or Esc) sets
// the client's cancel flag, ending the request in flight and any pause between polls. The
// progress window pops up over the window the operation runs for. GUI thread only.
namespace Ksefwindows {

class TProgressCallRunner : public Ksef2operations::TKsefCallRunner
{
public:
    TProgressCallRunner(std::function<Ksef2client::TKsef2Client&()> client, std::function<QWidget*()> parent);

    void Run(const std::function<void()>& call) override;

private:
    std::function<Ksef2client::TKsef2Client&()> FClient;
    std::function<QWidget*()> FParent;
};

} // namespace Ksefwindows
