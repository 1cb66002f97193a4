#pragma once

#include "client/connection/session/RequestWait.h"

#include <chrono>

// The desktop client's wait for its server: a post from the GUI thread runs on a worker thread;
// one that has not answered after a moment shows the modal progress window, whose Abort cancels
// it, so a slow or silent server never freezes the windows. A post from any other thread (a long
// operation's own worker) runs where it is called.
namespace Velmocommons {

class TServerRequestWait : public Network::TRequestWait
{
public:
    explicit TServerRequestWait(std::chrono::milliseconds showAfter = std::chrono::milliseconds(400));

    std::string Run(const TPost& post) override;

private:
    std::chrono::milliseconds FShowAfter;
};

} // namespace Velmocommons
