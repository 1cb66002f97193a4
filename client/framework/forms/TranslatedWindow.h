#pragma once

#include <string>
#include <utility>

// What a window offers the window-text pass (GTL_UpdateMe): the shell section it takes its texts
// from and hooks around applying it. Every top-level window of the programs implements it, the
// dialogs through TBaseForm and the main window directly. GUI thread only.
namespace Velmocommons {

class TTranslatedWindow
{
public:
    // section: the window's key in the language shells ("AboutWnd" reads section [ABOUTWND], whose
    // key "AboutWnd" is the window's caption). A window states it itself, so that its class may be
    // named for what it is.
    explicit TTranslatedWindow(std::string section)
        : FShellSection(std::move(section))
    {
    }
    virtual ~TTranslatedWindow() = default;

    const std::string& ShellSection() const { return FShellSection; }

    // Before the shell's texts are applied.
    virtual void OnBeforeShellLoad() {}
    // After they were applied: windows re-apply the texts they compose themselves (captions with
    // a marker, texts with arguments).
    virtual void OnShellLoaded() {}

    // Whether a hidden window takes a change of texts at once. A window bound only for its showing
    // to what its caller lends it (an edit window's document, freed once the showing ends) answers
    // false: its hooks would read what is gone, so the change waits for its next showing.
    virtual bool TakesTextsWhileHidden() const { return true; }
    // A change of texts left for the window's next showing; GTL_UpdateMe takes it.
    bool TextsWaiting() const { return FTextsWaiting; }
    void SetTextsWaiting(bool waiting) { FTextsWaiting = waiting; }

private:
    std::string FShellSection;
    bool FTextsWaiting = false;
};

} // namespace Velmocommons
