// Serial port detection over pseudo-terminals named as serial devices in a test folder: a free port
// is offered, one held exclusively and a file that is no terminal are not.

#include "client/fiscal/ports/SerialPorts.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Clientfiscal;
namespace fs = std::filesystem;

// A pseudo-terminal pair; the slave's path stands for a serial device.
class TPseudoTerminal
{
public:
    TPseudoTerminal() : FMaster(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        EXPECT_GE(FMaster, 0);
        EXPECT_EQ(::grantpt(FMaster), 0);
        EXPECT_EQ(::unlockpt(FMaster), 0);
    }
    TPseudoTerminal(const TPseudoTerminal&) = delete;
    TPseudoTerminal& operator=(const TPseudoTerminal&) = delete;
    ~TPseudoTerminal() { ::close(FMaster); }

    std::string SlavePath() const { return ::ptsname(FMaster); }

private:
    int FMaster;
};

TEST(SerialPorts, OffersTheFreeTerminalsInOrderAndNotTheHeldOnes)
{
    const fs::path folder = TestSupport::FreshTestFolder("serialports");
    TPseudoTerminal free1;
    TPseudoTerminal free2;
    TPseudoTerminal held;
    fs::create_symlink(free1.SlavePath(), folder / "ttyUSB10");
    fs::create_symlink(free2.SlavePath(), folder / "ttyUSB2");
    fs::create_symlink(held.SlavePath(), folder / "ttyACM0");
    fs::create_symlink(free1.SlavePath(), folder / "ttyXYZ0");
    TestSupport::WriteFile(folder / "ttyS3", "no terminal");

    const int holder = OpenSerialPortExclusive((folder / "ttyACM0").string());
    ASSERT_GE(holder, 0);
    EXPECT_EQ(DetectSerialPorts(folder),
              (std::vector<std::string>{(folder / "ttyUSB2").string(), (folder / "ttyUSB10").string()}));
    EXPECT_LT(OpenSerialPortExclusive((folder / "ttyACM0").string()), 0);

    ::close(holder);
    EXPECT_EQ(DetectSerialPorts(folder),
              (std::vector<std::string>{(folder / "ttyUSB2").string(), (folder / "ttyUSB10").string(),
                                        (folder / "ttyACM0").string()}));
    EXPECT_TRUE(DetectSerialPorts(folder / "missing").empty());
}

} // namespace
