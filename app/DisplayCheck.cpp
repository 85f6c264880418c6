#include "DisplayCheck.h"

#include "QtOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace kestrov {

namespace {

bool IsSet(const DisplayCheck::Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// A display or platform as Qt is given it, and as the line names it.
struct Given {
    std::string value;
    std::string named;
};

// As Qt takes it: -platform before QT_QPA_PLATFORM.
std::optional<Given> Platform(const DisplayCheck::Environment& environment, int argc,
                              const char* const* argv) {
    if (auto value = QtOptions::Value(argc, argv, "platform")) {
        return Given{*value, "-platform " + *value};
    }
    if (IsSet(environment, "QT_QPA_PLATFORM")) {
        const std::string value = environment("QT_QPA_PLATFORM");
        return Given{value, "QT_QPA_PLATFORM=" + value};
    }
    return std::nullopt;
}

// As Qt's X11 platform takes it: -display before DISPLAY.
std::optional<Given> XDisplay(const DisplayCheck::Environment& environment, int argc,
                              const char* const* argv) {
    if (auto value = QtOptions::Value(argc, argv, "display")) {
        return Given{*value, "-display " + *value};
    }
    if (IsSet(environment, "DISPLAY")) {
        const std::string value = environment("DISPLAY");
        return Given{value, "DISPLAY=" + value};
    }
    return std::nullopt;
}

std::optional<Given> WaylandDisplay(const DisplayCheck::Environment& environment) {
    if (IsSet(environment, "WAYLAND_DISPLAY")) {
        const std::string value = environment("WAYLAND_DISPLAY");
        return Given{value, "WAYLAND_DISPLAY=" + value};
    }
    return std::nullopt;
}

// Whether one of the platforms Qt is to try ("wayland;xcb", "xcb:option")
// is of that family.
bool Tries(const std::string& platforms, std::string_view family) {
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        if (rest.substr(0, end).starts_with(family)) {
            return true;
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return false;
}

std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

// A connected client, or -1. A leading '\0' names a socket in the abstract
// namespace.
int Connect(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int client = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client < 0) {
        return -1;
    }
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    if (connect(client, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        close(client);
        return -1;
    }
    return client;
}

// A socket that a server listens on takes the connection at once, without
// the server's turn: nothing waits on a busy machine.
bool SocketListens(const std::string& path) {
    const int client = Connect(path);
    if (client >= 0) {
        close(client);
    }
    return client >= 0;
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

// A compositor that takes the connection may still hang up on us, and Qt
// then ends the process from its Wayland thread, past any message of ours;
// so the compositor is asked for one round trip. wl_display (object 1)
// sync (request 0) makes callback 2, whose done event is the answer.
bool WaylandAnswers(const std::string& socketPath) {
    const int client = Connect(socketPath);
    if (client < 0) {
        return false;
    }
    // A compositor that keeps the connection and never answers is no
    // display either; the game need not wait for it for ever.
    const timeval patience{5, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    constexpr std::uint32_t display = 1;
    constexpr std::uint32_t callback = 2;
    constexpr std::uint32_t syncOfTwelveBytes = 12u << 16;
    const std::uint32_t sync[] = {display, syncOfTwelveBytes, callback};
    std::uint32_t event[2] = {};
    const bool answered = send(client, sync, sizeof sync, MSG_NOSIGNAL) == sizeof sync &&
                          recv(client, event, sizeof event, MSG_WAITALL) == sizeof event &&
                          event[0] == callback;
    close(client);
    return answered;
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
    return XDisplay(environment, argc, argv) || WaylandDisplay(environment) ||
           Platform(environment, argc, argv);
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
    if (Platform(environment, argc, argv)) {
        return {};
    }
    std::vector<std::string> silent;
    if (const auto x = XDisplay(environment, argc, argv)) {
        if (reach.x(x->value)) {
            return {};
        }
        silent.push_back(x->named);
    }
    if (const auto wayland = WaylandDisplay(environment)) {
        if (reach.wayland(WaylandSocket(environment))) {
            return {};
        }
        silent.push_back(wayland->named);
    }
    return Unreachable(Join(silent));
}

std::string DisplayCheck::Named(int argc, const char* const* argv) {
    return Named([](const char* name) { return std::getenv(name); }, argc, argv);
}

std::string DisplayCheck::Named(const Environment& environment, int argc, const char* const* argv) {
    std::vector<std::string> named;
    const auto platform = Platform(environment, argc, argv);
    if (platform) {
        named.push_back(platform->named);
    }
    const auto x = XDisplay(environment, argc, argv);
    if (x && (!platform || Tries(platform->value, "xcb"))) {
        named.push_back(x->named);
    }
    const auto wayland = WaylandDisplay(environment);
    if (wayland && (!platform || Tries(platform->value, "wayland"))) {
        named.push_back(wayland->named);
    }
    return Join(named);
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
