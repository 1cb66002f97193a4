// main() of the client's tests: one QApplication for the whole run, offscreen unless told
// otherwise, with the Polish locale pinned so that no test depends on the machine's, and a user's
// data folder of the run's own (the copies of the templates' pictures and of the certificate that
// every login writes), so that tests running side by side never share one.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir dataHome;
    if (!dataHome.isValid()) {
        return 1;
    }
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
