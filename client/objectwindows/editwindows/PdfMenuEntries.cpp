/*
 * Fills the menu with entries that call the window's output methods through RunGuarded, and later
 * sets their texts by object name. The menu owns the actions and this object only points to them,
 * so the menu must still exist when ShowTexts runs.
 */
#include "client/objectwindows/editwindows/PdfMenuEntries.h"

#include "client/objectwindows/editwindows/ObjectBaseWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"

#include <QAction>
#include <QMenu>

namespace Velmocommons {

namespace {

// The entry starts without text and is known by its name until ShowTexts fills it in. The callback
// is stored in the connection, so the window it refers to must outlive the menu's use.
QAction* AddEntry(QMenu& menu, const char* name, std::function<void()> output)
{
    QAction* entry = menu.addAction(QString());
    entry->setObjectName(QString::fromLatin1(name));
    QObject::connect(entry, &QAction::triggered, &menu, [output = std::move(output)] { RunGuarded(output); });
    return entry;
}

} // namespace

TPdfMenuEntries::TPdfMenuEntries(QMenu& menu, TObjectBaseWnd& window, TEmail email)
{
    SaveAsPdf = AddEntry(menu, "popSaveAsPdf", [&window] { window.SavePdf(true, false, false); });
    SaveAsSignedPdf = AddEntry(menu, "popSaveAsSignedPdf", [&window] { window.SaveSignedPdf(true, false, false); });
    if (email == TEmail::Offered) {
        menu.addSeparator();
        SendByEmail = AddEntry(menu, "popEmail", [&window] { window.SendByEmail(true, false, false); });
    }
}

void TPdfMenuEntries::ShowTexts(const std::function<std::string(const char*)>& text) const
{
    // SendByEmail stays null when the e-mail is not offered.
    for (QAction* entry : {SaveAsPdf, SaveAsSignedPdf, SendByEmail}) {
        if (entry != nullptr)
            entry->setText(ToQString(text(entry->objectName().toLatin1().constData())));
    }
}

} // namespace Velmocommons
