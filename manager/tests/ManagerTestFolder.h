#pragma once

// A temporary folder per test, and the kvserver data folders the manager's tests run the real
// program on (a free port of 127.0.0.1).
#include "testsupport/files/WaitUntil.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>

namespace ManagerTest {

inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

class ManagerFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        FFolder = std::filesystem::temp_directory_path() /
                  ("kvmanager-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder / "data");
    }
    void TearDown() override { std::filesystem::remove_all(FFolder); }

    std::filesystem::path Data() const { return FFolder / "data"; }

    // kvserver.ini of a server on a free port of 127.0.0.1 whose new database's administrator has the
    // password.
    void WriteServerIni(const std::string& password) const
    {
        WriteText(Data() / "kvserver.ini", "[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n[ADMINISTRATOR]\n"
                                           "InitialPassword=" +
                                               password + "\n");
    }

    // The port of the count-th start recorded in the service log; 0 when it does not come within 30 s.
    int WaitUntilUp(std::size_t count) const
    {
        using namespace std::chrono_literals;
        const std::regex up(R"(\[notice\] Server up on port (\d+)\.)");
        int port = 0;
        TestSupport::WaitUntil(
            [&] {
                const std::string log = ReadText(Data() / "Logs" / "service.log");
                std::size_t seen = 0;
                for (auto it = std::sregex_iterator(log.begin(), log.end(), up); it != std::sregex_iterator();
                     ++it) {
                    if (++seen == count) {
                        port = std::stoi((*it)[1]);
                        return true;
                    }
                }
                return false;
            },
            30s, 20ms);
        return port;
    }

    std::filesystem::path FFolder;
};

} // namespace ManagerTest
