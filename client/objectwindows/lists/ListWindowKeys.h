#pragma once

#include <QObject>

#include <algorithm>
#include <vector>

class QAction;
class QPushButton;

// The keys of a list window beyond Qt's own: in the list, Insert and Ctrl+N run the add action (Ctrl+N
// does nothing else there, whatever the main menu binds it to), Delete the delete action and Esc the
// close action (each only when the window has it and it is enabled; the
// table view keeps Esc from the window), and Enter with no row selected selects the current one
// first, so it opens what the cursor is on; on a panel's push button Enter presses that button (no
// button is a dialog default that Enter elsewhere would reach); Down in a filter's edit goes into
// the list, on its first row when none is selected. In a pick, Enter in a filter's edit or a combo
// box picks the selected row (the filter applies its text when none is). GUI thread only.
namespace Velmocommons {

class TSelectResultFrame;

class TListWindowKeys : public QObject
{
    Q_OBJECT

public:
    // add, remove, close, pick: the window's actions, or null when it has none (pick: not a pick).
    TListWindowKeys(TSelectResultFrame& frame, QAction* add, QAction* remove, QAction* close, QAction* pick,
                    QObject* parent);
    void WatchButton(QPushButton& button);
    void WatchFilter(QWidget& edit);
    void WatchCombo(QWidget& combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ListKey(int key);
    bool EnterList();

    TSelectResultFrame& FFrame;
    QAction* FAdd;
    QAction* FRemove;
    QAction* FClose;
    QAction* FPick;
    std::vector<const QObject*> FFilters;
    std::vector<const QObject*> FCombos;
};

} // namespace Velmocommons
