#include "wordserver/word_server.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tarvin::wordserver {

namespace {

// A launcher that finds no viewer says so within moments, while one that started a viewer may
// run as long as the viewer does; so its end is awaited only this long.
constexpr auto kVerdictTime = std::chrono::milliseconds(500);
constexpr auto kPollStep = std::chrono::milliseconds(10);

std::string LauncherFailure(int status) {
    if (!WIFEXITED(status)) {
        return "the desktop's launcher (xdg-open) was ended by a signal";
    }
    switch (WEXITSTATUS(status)) {
    case 2:
        return "the desktop's launcher (xdg-open) did not find the file";
    case 3:
        return "no application is available to open it";
    case 4:
        return "the application that opens it failed";
    default:
        return "the desktop's launcher (xdg-open) failed with status " +
               std::to_string(WEXITSTATUS(status));
    }
}

// A posix_spawn setting, initialised and destroyed with the functions made for it.
template <class T, int (*Init)(T*), int (*Destroy)(T*)> class SpawnSetting {
public:
    SpawnSetting() { Init(&value); }
    ~SpawnSetting() { Destroy(&value); }
    SpawnSetting(const SpawnSetting&) = delete;
    SpawnSetting& operator=(const SpawnSetting&) = delete;
    T value;
};

// xdg-open gets the path as its one argument, with no shell in between, so nothing in the path
// is interpreted; an absolute path cannot be taken for an option.
class DesktopOpener : public DocumentOpener {
public:
    void Open(const std::string& absolutePath) override {
        if (absolutePath.empty() || absolutePath.front() != '/') {
            throw std::invalid_argument("only an absolute path can be shown: " + absolutePath);
        }
        std::string program = "xdg-open";
        std::string argument = absolutePath;
        char* argv[] = {program.data(), argument.data(), nullptr};
        SpawnSetting<posix_spawn_file_actions_t, posix_spawn_file_actions_init,
                     posix_spawn_file_actions_destroy>
            actions;
        // The viewer must not read the program's input.
        posix_spawn_file_actions_addopen(&actions.value, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        SpawnSetting<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy> attributes;
        // Its own session: signals meant for the program (a terminal's Ctrl+C) spare the viewer.
        posix_spawnattr_setflags(&attributes.value, POSIX_SPAWN_SETSID);
        pid_t pid = 0;
        if (const int error =
                posix_spawnp(&pid, "xdg-open", &actions.value, &attributes.value, argv, environ)) {
            throw std::runtime_error("no application can be started to show it (xdg-open: " +
                                     std::string(std::strerror(error)) + ")");
        }
        AwaitVerdict(pid);
    }

private:
    static void AwaitVerdict(pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + kVerdictTime;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                    return;
                }
                throw std::runtime_error(LauncherFailure(status));
            }
            std::this_thread::sleep_for(kPollStep);
        }
        // Still running: a viewer is showing the document. Reap it when it ends, off this thread.
        std::thread([pid] {
            int ignored = 0;
            waitpid(pid, &ignored, 0);
        }).detach();
    }
};

} // namespace

std::shared_ptr<DocumentOpener> MakeDesktopOpener() {
    return std::make_shared<DesktopOpener>();
}

} // namespace tarvin::wordserver
