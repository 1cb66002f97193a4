#pragma once

// Every modal window, ours or Qt's (a message box, a pick's dialog, a file dialog), gives the focus
// back to the control that had it when the window was shown, in the window that opened it: Qt may
// leave no window active, or another one, and the user's next keys would go nowhere. Ours give it
// as they close; Qt's once what closed them has run, when the focus is then nowhere, so that the
// caller may put it elsewhere (a grid's added row). GUI thread only.
namespace Velmocommons {

// Installs the filter on the application once; later calls do nothing.
void GiveFocusBackAfterModals();

} // namespace Velmocommons
