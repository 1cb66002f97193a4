/*
 * Runs a dialog limited to directories and writes the caller's folder only after a confirmed
 * choice.
 */
#include "client/framework/forms/FolderPicker.h"

#include "client/framework/forms/QtText.h"

#include <QFileDialog>

namespace Velmocommons {

bool BrowseForFolder(QWidget* owner, std::string_view title, std::string_view initialFolder, std::string& folder)
{
    QFileDialog dialog(owner, ToQString(title), ToQString(initialFolder));
    dialog.setObjectName(QStringLiteral("FolderPicker"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // An accepted dialog with no selection counts as cancelled, which also keeps constFirst below
    // from reading an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    folder = ToStdString(dialog.selectedFiles().constFirst());
    return true;
}

} // namespace Velmocommons
