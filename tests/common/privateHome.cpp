// Linked into every test program: a test run by hand, outside CTest, gets a home and XDG folders
// of its own in a fresh temporary folder (removed when it ends), as CTest gives each test one, so
// that no test reads or writes the settings, state or data of whoever runs it (Qt's file dialog,
// for one, keeps its history in the config folder). Under CTest, QUELVID_TEST_HOME names the home
// CTest made, and nothing changes.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string madeHome;

void removeHome() {
    std::error_code ignored;
    std::filesystem::remove_all(madeHome, ignored);
}

const bool privateHome = [] {
    const char* given = std::getenv("QUELVID_TEST_HOME");
    const char* home = std::getenv("HOME");
    if (given && home && std::string(given) == home)
        return false;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quelvid-test-home-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort(); // no private home: never fall back on the user's
    madeHome = pattern;
    std::atexit(removeHome);
    const auto set = [](const char* name, const std::string& value) { setenv(name, value.c_str(), 1); };
    set("HOME", madeHome);
    set("XDG_CONFIG_HOME", madeHome + "/.config");
    set("XDG_STATE_HOME", madeHome + "/.local/state");
    set("XDG_DATA_HOME", madeHome + "/.local/share");
    set("XDG_CACHE_HOME", madeHome + "/.cache");
    set("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + madeHome + "/no-session-bus");
    set("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + madeHome + "/no-system-bus");
    for (const char* folder : {"/.config", "/.local/state", "/.local/share", "/.cache"})
        std::filesystem::create_directories(madeHome + folder);
    return true;
}();

} // namespace
