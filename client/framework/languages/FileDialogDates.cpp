#include "client/framework/languages/FileDialogDates.h"

#include "client/framework/forms/ApplicationFilter.h"
#include "client/framework/forms/DateTexts.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace Velmocommons {

namespace {

// The file system model's columns that it writes in the process locale.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

class TDefaultLocaleFiles : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn) {
            // As the program's own fields show dates, with the time after.
            const QLocale locale;
            const QDateTime changed = files->lastModified(file);
            return ShownDate(locale, changed.date()) + u' ' + locale.toString(changed.time(), QLocale::ShortFormat);
        }
        if (index.column() == SizeColumn && !files->isDir(file)) {
            return QLocale().formattedDataSize(files->size(file));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

class TFileDialogDatesFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QFileDialog*>(receiver);
            if (dialog != nullptr && dialog->proxyModel() == nullptr) {
                // A native dialog has no model of Qt's; it ignores the proxy.
                dialog->setProxyModel(new TDefaultLocaleFiles(dialog));
            }
        }
        return false;
    }
};

} // namespace

void ShowFileDatesInTheDefaultLocale()
{
    InstallApplicationFilterOnce<TFileDialogDatesFilter>();
}

} // namespace Velmocommons
