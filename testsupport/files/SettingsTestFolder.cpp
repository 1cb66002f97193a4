/*
 * Redirects XDG_CONFIG_HOME before each test and undoes it afterwards, telling a variable that was
 * unset from one that was empty.
 */
#include "testsupport/files/SettingsTestFolder.h"

#include <cstdlib>

void SettingsTestFolder::SetUp()
{
    FFolder = TestSupport::FreshTestFolder("settings");
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        // Copied, because the setenv below may invalidate the pointer from getenv.
        FOldConfigHome = old;
    }
    ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
}

void SettingsTestFolder::TearDown()
{
    if (FOldConfigHome) {
        ::setenv("XDG_CONFIG_HOME", FOldConfigHome->c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(FFolder);
}
