// main() of the client's tests: one QApplication for the whole run, offscreen unless told
// otherwise, with the Polish locale pinned so that no test depends on the machine's.
#include <QApplication>
#include <QLocale>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
