#include "testsupport/client/KvServerProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace ClientTest {

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TKvServerProcess::TKvServerProcess()
{
    QFile settings(FFolder.filePath(QStringLiteral("kvserver.ini")));
    if (!FFolder.isValid() || !settings.open(QIODevice::WriteOnly)) {
        return;
    }
    settings.write(QByteArrayLiteral("[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n[ADMINISTRATOR]\nInitialPassword=") +
                   AdministratorPassword + '\n');
    settings.close();
    FProcess.setStandardErrorFile(FFolder.filePath(QStringLiteral("stderr.txt")));
    FProcess.start(QStringLiteral(KVSERVER_PATH), {QStringLiteral("--data"), FFolder.path()});
    if (!FProcess.waitForStarted(10000)) {
        return;
    }
    const QDeadlineTimer deadline(30000);
    while (FPort == 0 && FProcess.state() == QProcess::Running && !deadline.hasExpired()) {
        FPort = PortFromLog();
        if (FPort == 0) {
            FProcess.waitForFinished(20);
        }
    }
}

TKvServerProcess::~TKvServerProcess()
{
    if (FProcess.state() != QProcess::NotRunning) {
        FProcess.terminate();
        if (!FProcess.waitForFinished(10000)) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }
}

std::string TKvServerProcess::Output() const
{
    return (ReadAll(FFolder.filePath(QStringLiteral("Logs/service.log"))) +
            ReadAll(FFolder.filePath(QStringLiteral("stderr.txt"))))
        .toStdString();
}

int TKvServerProcess::PortFromLog() const
{
    static const QRegularExpression up(QStringLiteral(R"(\[notice\] Server up on port (\d+)\.)"));
    const QRegularExpressionMatch match =
        up.match(QString::fromUtf8(ReadAll(FFolder.filePath(QStringLiteral("Logs/service.log")))));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace ClientTest
