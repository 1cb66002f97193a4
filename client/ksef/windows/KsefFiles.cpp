/*
 * Two modal file dialogs that answer with a path, and two functions that move a whole file between
 * the disk and a byte string. An empty path stands for a cancelled dialog, so callers test it
 * before they read or write. The byte functions show nothing themselves: they return false and
 * leave the reason in error.
 */
#include "client/ksef/windows/KsefFiles.h"

#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

namespace Ksefwindows {

std::string AskSaveFileName(QWidget* parent, const std::string& proposedName, const char* filter, const char* suffix)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QString::fromUtf8(filter));
    dialog.setDefaultSuffix(QString::fromLatin1(suffix));
    dialog.selectFile(QString::fromStdString(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front().toStdString();
}

std::string AskOpenFileName(QWidget* parent, const char* filter)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QString::fromUtf8(filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front().toStdString();
}

bool ReadFileWhole(const std::string& path, std::string& bytes, std::string& error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    // readAll has no failure result of its own, so a read broken off midway shows only in error();
    // bytes stays untouched until that check has passed.
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString().toStdString();
        return false;
    }
    bytes.assign(read.constData(), static_cast<std::size_t>(read.size()));
    return true;
}

bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        // The reason is taken before cancelWriting, while it is still that of the failed write.
        error = file.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    // Until commit succeeds the target keeps its old content; without this call the QSaveFile
    // destructor would discard the written data.
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace Ksefwindows
