#pragma once

// What a preview, print or PDF run sees of its progress: shown at the start, asked between steps
// and pages whether to go on, hidden on every way out. The progress window is the program's one;
// tests put a scripted one in its place. GUI thread only.
namespace Docoutput {

enum class TJobKind { Preview, Print, Pdf };

class TJobProgress
{
public:
    TJobProgress() = default;
    TJobProgress(const TJobProgress&) = delete;
    TJobProgress& operator=(const TJobProgress&) = delete;
    virtual ~TJobProgress() = default;

    virtual void Start(TJobKind kind) = 0;
    // May handle pending events (a click on Cancel); false once the user cancelled.
    virtual bool GoOn() = 0;
    virtual void Finish() = 0;
};

} // namespace Docoutput
