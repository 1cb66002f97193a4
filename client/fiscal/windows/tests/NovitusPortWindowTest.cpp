// The vendor printer's port window offscreen: a string to the controls and back for the three
// forms, a separator in a name refused with a message, and Cancel; screenshots of each page.

#include "client/fiscal/windows/NovitusPortWindow.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientfiscal;

// The type has to match along with the object name, so a control that changes its class in the
// form is no longer found.
template <typename T> T& Widget(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

struct TPortCase
{
    // Has to begin with the 31 characters "NovitusFiscalDeviceCommPortWnd_": the rest, such as
    // "Serial", becomes the name of the test case, so it must be unique and made of letters,
    // digits or underscores.
    const char* screenshot;
    // What the window is opened with; "written" is what OK must give back. They differ only where
    // the stored string leaves parameters out.
    const char* stored;
    int page;
    const char* written;
};

class NovitusPortWindowTest : public ::testing::TestWithParam<TPortCase>
{};

TEST_P(NovitusPortWindowTest, ShowsTheStringsPageAndGivesItBack)
{
    const TPortCase& c = GetParam();
    TNovitusPortWindow window;
    int page = -1;
    GuiTest::AnswerModals({[&](QWidget&) {
        page = Widget<QStackedWidget>(window, "Pages").currentIndex();
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QString::fromUtf8(c.screenshot)));
        QTest::mouseClick(&Widget<QPushButton>(window, "BOK"), Qt::LeftButton);
    }});
    // The offered ports do not include /dev/ttyACM7, so the unplugged case shows that a stored
    // port missing from the list is still kept.
    const std::optional<std::string> written = window.Execute(c.stored, {"/dev/ttyS0", "/dev/ttyUSB0"});
    EXPECT_EQ(page, c.page);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, c.written);
}

// Pages are 0 for serial, 1 for TCP/IP and 2 for the hub. The unplugged case stores only a name
// and Speed=14400: the speed is kept and the rest is filled with defaults, such as DataBits=8 and
// ReadTimeout=20000.
INSTANTIATE_TEST_SUITE_P(
    Forms, NovitusPortWindowTest,
    ::testing::Values(
        TPortCase{"NovitusFiscalDeviceCommPortWnd_Serial",
                  "PortName=/dev/ttyUSB0;DataBits=7;Speed=19200;Parity=E;StopBits=2;FlowControl=H;ReadTimeout=300;"
                  "WriteTimeout=400;UseReadBuffer=0",
                  0,
                  "PortName=/dev/ttyUSB0;DataBits=7;Speed=19200;Parity=E;StopBits=2;FlowControl=H;ReadTimeout=300;"
                  "WriteTimeout=400;UseReadBuffer=0"},
        TPortCase{"NovitusFiscalDeviceCommPortWnd_Unplugged", "PortName=/dev/ttyACM7;Speed=14400", 0,
                  "PortName=/dev/ttyACM7;DataBits=8;Speed=14400;Parity=N;StopBits=1;FlowControl=N;ReadTimeout=20000;"
                  "WriteTimeout=2500;UseReadBuffer=1"},
        TPortCase{"NovitusFiscalDeviceCommPortWnd_TcpIp",
                  "PortName=TCP/IP;Host=192.168.1.20;Port=6001;ConnectionTimeout=3000;Timeout=-1", 1,
                  "PortName=TCP/IP;Host=192.168.1.20;Port=6001;ConnectionTimeout=3000;Timeout=-1"},
        TPortCase{"NovitusFiscalDeviceCommPortWnd_Hub",
                  "PortName=OICCommHub;HubChannelID=7;HubChannelName=Kasa 1;HubLinkName=L1;Timeout=300;"
                  "ConnectToHubAsMaster=1",
                  2,
                  "PortName=OICCommHub;HubChannelID=7;HubChannelName=Kasa 1;HubLinkName=L1;Timeout=300;"
                  "ConnectToHubAsMaster=1"}),
    [](const auto& param) { return std::string(param.param.screenshot).substr(31); });

TEST(NovitusPortWindow, ASeparatorInAHostIsRefusedAndCancelGivesNothing)
{
    TNovitusPortWindow window;
    QString message;
    bool openAfterRefusal = false;
    GuiTest::AnswerModals({[&](QWidget&) {
        auto& host = Widget<QLineEdit>(window, "ETCPIPHost");
        // Written unchecked, this host would give "Host=printer;Port=1;Port=1", where the end of
        // the name reads as a parameter of its own.
        host.setText(QStringLiteral("printer;Port=1"));
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::mouseClick(&Widget<QPushButton>(window, "BOK"), Qt::LeftButton);
        // Noted between the two clicks, since only here can a refusal that keeps the window open
        // be told from one that closes it.
        openAfterRefusal = window.isVisible();
        QTest::mouseClick(&Widget<QPushButton>(window, "BCancel"), Qt::LeftButton);
    }});
    // No value comes back even though OK was clicked first: the refused click must not leave a
    // result behind for Cancel.
    EXPECT_FALSE(window.Execute("PortName=TCP/IP;Host=printer;Port=1", {}).has_value());
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(message, QString::fromUtf8("Pole „Host:” nie może zawierać znaków „;” ani „=”."));
}

} // namespace
