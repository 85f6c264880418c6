#include "DisplayCheck.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace kestrov {

namespace {

bool IsSet(const DisplayCheck::Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// Qt takes the platform from "-platform name" or "--platform name".
bool NamesAPlatform(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform") {
            return true;
        }
    }
    return false;
}

// A socket that a server listens on takes the connection at once, without
// the server's turn: nothing waits on a busy machine. A leading '\0' names a
// socket in the abstract namespace.
bool SocketListens(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) {
        return false;
    }
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    const bool listens = connect(client, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(client);
    return listens;
}

// A local display by its socket, as libxcb looks for it; a display on another
// host by a connection and its greeting.
bool XAnswers(const std::string& display) {
    char* host = nullptr;
    int number = 0;
    if (xcb_parse_display(display.c_str(), &host, &number, nullptr) == 0) {
        return false;
    }
    const bool local = *host == '\0' || std::strcmp(host, "unix") == 0;
    std::free(host);
    if (local) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        return SocketListens(std::string(1, '\0') + socket) || SocketListens(socket);
    }
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answered = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answered;
}

bool WaylandAnswers(const std::string& socketPath) {
    return SocketListens(socketPath);
}

// As libwayland finds it: an absolute name, or one in XDG_RUNTIME_DIR.
std::string WaylandSocket(const DisplayCheck::Environment& environment) {
    const std::string name = environment("WAYLAND_DISPLAY");
    if (name.front() == '/') {
        return name;
    }
    const char* runtime = environment("XDG_RUNTIME_DIR");
    return runtime != nullptr && *runtime != '\0' ? std::string(runtime) + "/" + name : name;
}

} // namespace

bool DisplayCheck::Found(int argc, const char* const* argv) {
    return Found([](const char* name) { return std::getenv(name); }, argc, argv);
}

bool DisplayCheck::Found(const Environment& environment, int argc, const char* const* argv) {
    return IsSet(environment, "DISPLAY") || IsSet(environment, "WAYLAND_DISPLAY") ||
           IsSet(environment, "QT_QPA_PLATFORM") || NamesAPlatform(argc, argv);
}

std::string DisplayCheck::Problem(int argc, const char* const* argv) {
    return Problem([](const char* name) { return std::getenv(name); }, {XAnswers, WaylandAnswers},
                   argc, argv);
}

std::string DisplayCheck::Problem(const Environment& environment, const Reach& reach, int argc,
                                  const char* const* argv) {
    if (!Found(environment, argc, argv)) {
        return Message();
    }
    if (IsSet(environment, "QT_QPA_PLATFORM") || NamesAPlatform(argc, argv)) {
        return {};
    }
    std::string silent;
    if (IsSet(environment, "DISPLAY")) {
        const std::string display = environment("DISPLAY");
        if (reach.x(display)) {
            return {};
        }
        silent = "DISPLAY=" + display;
    }
    if (IsSet(environment, "WAYLAND_DISPLAY")) {
        if (reach.wayland(WaylandSocket(environment))) {
            return {};
        }
        silent += (silent.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") +
                  environment("WAYLAND_DISPLAY");
    }
    return Unreachable(silent);
}

const char* DisplayCheck::Message() {
    return "kestrov: 找不到图形显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置），游戏无法启动。"
           " No graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set): "
           "the game cannot start.";
}

std::string DisplayCheck::Unreachable(const std::string& displays) {
    return "kestrov: 无法连接图形显示（" + displays + "），游戏无法启动。" +
           " Cannot reach the graphical display (" + displays + "): the game cannot start.";
}

} // namespace kestrov
