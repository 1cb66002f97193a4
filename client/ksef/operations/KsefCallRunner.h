#pragma once

#include <functional>

// Runs one KSeF call. The windows run it on a worker thread behind a progress window with "Anuluj"
// (which sets the client's cancel flag); tests and the Qt-free code run it in place. An exception
// of the call reaches the caller of Run.
namespace Ksef2operations {

class TKsefCallRunner
{
public:
    virtual ~TKsefCallRunner() = default;
    virtual void Run(const std::function<void()>& call) = 0;
};

class TInlineCallRunner : public TKsefCallRunner
{
public:
    void Run(const std::function<void()>& call) override { call(); }
};

} // namespace Ksef2operations
