#pragma once

// What a window offers the window-text pass (GTL_UpdateMe): hooks around applying its shell
// section. Every top-level window of the programs implements it, the dialogs through TBaseForm and
// the main window directly. GUI thread only.
namespace Velmocommons {

class TTranslatedWindow
{
public:
    virtual ~TTranslatedWindow() = default;

    // Before the shell's texts are applied.
    virtual void OnBeforeShellLoad() {}
    // After they were applied: windows re-apply the texts they compose themselves (captions with
    // a marker, texts with arguments).
    virtual void OnShellLoaded() {}
};

} // namespace Velmocommons
