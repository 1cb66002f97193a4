#pragma once

#include <QObject>

#include <map>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace Velmocommons {

// Tells whether a dialog the window owns (its remarks, discounts, advanced settings) was closed
// with OK after the user changed its input: what such a dialog takes goes into the window's
// object, not into the window's own controls. The window's own edit windows of other objects
// (a product saved from a pick) are not its input. Watches only while started. GUI thread only.
class TOwnedDialogsInput : public QObject
{
public:
    explicit TOwnedDialogsInput(QWidget& window);
    ~TOwnedDialogsInput() override;

    // From the window's showing to its hiding; starting again forgets what was accepted before.
    void Start();
    void Stop();
    bool Accepted() const { return FAccepted; }
    // What was accepted so far is taken as the window's input (a save while it stays open).
    void Forget() { FAccepted = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Owns(const QDialog& dialog) const;

    QWidget& FWindow;
    bool FWatching = false;
    bool FAccepted = false;
    // The input of each owned dialog when it was shown, until it hides.
    std::map<const QObject*, std::vector<std::string>> FShown;
};

} // namespace Velmocommons
