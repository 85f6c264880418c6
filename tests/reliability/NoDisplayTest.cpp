/*
 * Checks the program's display check two ways. Parameterized cases call DisplayCheck::Found,
 * Problem and Named in process, with an argv that starts with "kestrov" and a lookup that reads a
 * map of variables. The other tests start the program named on the command line in a scrubbed
 * environment, inside an empty temporary folder. They expect status 1, exactly one line on
 * standard error, nothing on standard output and no file left behind. Some of those runs need a
 * free X display number, a dead socket, a private Xvfb or a compositor that hangs up; the
 * PlatformRefusal suite shares these across its cases.
 */
#include "app/DisplayCheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

// A failure shows the text, not its characters one by one.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace kestrov {
namespace {

// The kestrov program under test, from the command line.
QString program;

// One case for Found: name is both the test's name and what PrintTo shows, arguments follow
// "kestrov" in argv, and found is the answer Found must give.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::vector<const char*> arguments;
    bool found;
};

// Without this, a failing case would be printed as the bytes of the struct rather than its name.
void PrintTo(const EnvironmentCase& environment, std::ostream* out) {
    *out << environment.name;
}

class DisplayCheckTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DisplayCheckTest, FindsADisplayOnlyWhereQtHasSomewhereToDraw) {
    const EnvironmentCase& environment = GetParam();
    // argv[0] is the program's name, so the options the check reads begin at index 1, as in a real
    // argc/argv.
    std::vector<const char*> argv{"kestrov"};
    argv.insert(argv.end(), environment.arguments.begin(), environment.arguments.end());
    // Absent names give nullptr and present ones the map's own string, which lives as long as the
    // case, so the pointer stays valid through the call; "EmptyDisplays" shows that a present but
    // empty value must still count as no display.
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = environment.variables.find(name);
        return found == environment.variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DisplayCheck::Found(lookup, static_cast<int>(argv.size()), argv.data()),
              environment.found);
}

// "ValueOfAnotherOption" needs "-display" read as the value of -qwindowtitle, not as an option,
// and the two "WithoutItsName" cases end argv on an option with nothing after it, so neither may
// count as a display.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheckTest,
    ::testing::Values(
        EnvironmentCase{"Nothing", {}, {}, false},
        EnvironmentCase{"EmptyDisplays", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
        EnvironmentCase{"OtherVariables", {{"HOME", "/root"}, {"XAUTHORITY", "/x"}}, {}, false},
        EnvironmentCase{"PlatformWithoutItsName", {}, {"-platform"}, false},
        EnvironmentCase{"X", {{"DISPLAY", ":0"}}, {}, true},
        EnvironmentCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        EnvironmentCase{"PlatformVariable", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        EnvironmentCase{"PlatformArgument", {}, {"-platform", "offscreen"}, true},
        EnvironmentCase{"PlatformArgumentWithTwoDashes", {}, {"--platform", "offscreen"}, true},
        EnvironmentCase{"DisplayArgument", {}, {"-display", ":1"}, true},
        EnvironmentCase{"DisplayArgumentWithTwoDashes", {}, {"--display", "remote:0"}, true},
        EnvironmentCase{"DisplayArgumentWithoutItsName", {}, {"-display"}, false},
        EnvironmentCase{"ValueOfAnotherOption", {}, {"-qwindowtitle", "-display"}, false}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) {
        // Case names serve as test names, so they are kept to letters only.
        return std::string(info.param.name);
    });

// xAnswers and waylandAnswers are what the fake probes return for every X display or Wayland
// socket they are asked about.
struct ReachCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::vector<const char*> arguments;
    bool xAnswers;
    bool waylandAnswers;
    // Empty when the windows can appear, else the displays the line names.
    std::string silent;
    // The X display the check asks for, when it matters.
    std::string xAsked = {};
};

void PrintTo(const ReachCase& reach, std::ostream* out) {
    *out << reach.name;
}

class DisplayReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(DisplayReachTest, ADisplayThatDoesNotAnswerIsNamedInTheLine) {
    const ReachCase& c = GetParam();
    std::vector<const char*> argv{"kestrov"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? nullptr : found->second.c_str();
    };
    std::vector<std::string> asked;
    // Each probe records what it was asked, in order, as "x <display>" or "wayland <socket>", so
    // the test can check which display was tried first and which socket path was built.
    const DisplayCheck::Reach reach{[&](const std::string& display) {
                                        asked.push_back("x " + display);
                                        return c.xAnswers;
                                    },
                                    [&](const std::string& socket) {
                                        asked.push_back("wayland " + socket);
                                        return c.waylandAnswers;
                                    }};
    const std::string problem =
        DisplayCheck::Problem(lookup, reach, static_cast<int>(argv.size()), argv.data());
    // An empty silent means Problem must return the empty string, otherwise the Unreachable line
    // naming exactly those displays, e.g. "DISPLAY=:99, WAYLAND_DISPLAY=/tmp/gone" for BothSilent.
    EXPECT_EQ(problem, c.silent.empty() ? std::string() : DisplayCheck::Unreachable(c.silent));
    // In DisplayArgumentBeforeTheVariable, DISPLAY is ":0" but argv holds "-display :99", and the
    // first probe must be "x :99": the argument wins over the variable.
    if (!c.xAsked.empty()) {
        EXPECT_EQ(asked.front(), "x " + c.xAsked);
    }
    // Only WaylandSilentInTheRuntimeDirectory sets XDG_RUNTIME_DIR; there the relative name
    // "wayland-1" must be probed as "/run/user/0/wayland-1", the runtime folder joined to it with
    // a slash.
    if (c.variables.count("XDG_RUNTIME_DIR") != 0 && !c.waylandAnswers && !c.xAnswers) {
        EXPECT_EQ(asked.back(), "wayland /run/user/0/wayland-1");
    }
}

// In the two "IsQtsToJudge" cases X stays silent, yet Problem must be empty: once a platform is
// named by variable or argument, the check leaves it to Qt.
INSTANTIATE_TEST_SUITE_P(
    Displays, DisplayReachTest,
    ::testing::Values(
        ReachCase{"XAnswers", {{"DISPLAY", ":0"}}, {}, true, false, ""},
        ReachCase{"XSilent", {{"DISPLAY", ":99"}}, {}, false, false, "DISPLAY=:99"},
        ReachCase{
            "NonsenseDisplay", {{"DISPLAY", "nonsense"}}, {}, false, false, "DISPLAY=nonsense"},
        ReachCase{"WaylandAnswers", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, false, true, ""},
        ReachCase{"WaylandSilentInTheRuntimeDirectory",
                  {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/0"}},
                  {},
                  false,
                  false,
                  "WAYLAND_DISPLAY=wayland-1"},
        ReachCase{"BothSilent",
                  {{"DISPLAY", ":99"}, {"WAYLAND_DISPLAY", "/tmp/gone"}},
                  {},
                  false,
                  false,
                  "DISPLAY=:99, WAYLAND_DISPLAY=/tmp/gone"},
        ReachCase{"XSilentWaylandAnswers",
                  {{"DISPLAY", ":99"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                  {},
                  false,
                  true,
                  ""},
        ReachCase{"PlatformNamedIsQtsToJudge",
                  {{"DISPLAY", ":99"}, {"QT_QPA_PLATFORM", "offscreen"}},
                  {},
                  false,
                  false,
                  ""},
        ReachCase{"PlatformArgumentIsQtsToJudge",
                  {{"DISPLAY", ":99"}},
                  {"-platform", "offscreen"},
                  false,
                  false,
                  ""},
        ReachCase{"DisplayArgumentBeforeTheVariable",
                  {{"DISPLAY", ":0"}},
                  {"-display", ":99"},
                  false,
                  false,
                  "-display :99",
                  ":99"},
        ReachCase{"DisplayArgumentAnswers",
                  {{"DISPLAY", ":99"}},
                  {"--display", ":0"},
                  true,
                  false,
                  "",
                  ":0"},
        ReachCase{"DisplayArgumentWithoutTheVariable",
                  {{"WAYLAND_DISPLAY", "/tmp/gone"}},
                  {"-display", "remote:0"},
                  false,
                  false,
                  "-display remote:0, WAYLAND_DISPLAY=/tmp/gone",
                  "remote:0"}),
    [](const ::testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.name); });

// named is the exact text Named must return for these variables and arguments.
struct NamedCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::vector<const char*> arguments;
    std::string named;
};

void PrintTo(const NamedCase& named, std::ostream* out) {
    *out << named.name;
}

class DisplayNamedTest : public ::testing::TestWithParam<NamedCase> {};

TEST_P(DisplayNamedTest, NamesThePlatformQtIsGivenAndTheDisplaysItWouldUse) {
    const NamedCase& c = GetParam();
    std::vector<const char*> argv{"kestrov"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DisplayCheck::Named(lookup, static_cast<int>(argv.size()), argv.data()), c.named);
}

// With QT_QPA_PLATFORM=xcb:nograb only DISPLAY follows it and WAYLAND_DISPLAY is dropped;
// "wayland;xcb" keeps both; a -platform or --display argument replaces the matching variable, and
// --display comes back written "-display".
INSTANTIATE_TEST_SUITE_P(
    Displays, DisplayNamedTest,
    ::testing::Values(NamedCase{"BothDisplays",
                                {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                                {},
                                "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"},
                      NamedCase{"DisplayArgumentBeforeTheVariable",
                                {{"DISPLAY", ":0"}},
                                {"--display", ":1"},
                                "-display :1"},
                      NamedCase{"XPlatformWithItsOptions",
                                {{"QT_QPA_PLATFORM", "xcb:nograb"},
                                 {"DISPLAY", ":0"},
                                 {"WAYLAND_DISPLAY", "wayland-0"}},
                                {},
                                "QT_QPA_PLATFORM=xcb:nograb, DISPLAY=:0"},
                      NamedCase{
                          "PlatformsInTurn",
                          {{"QT_QPA_PLATFORM", "wayland;xcb"},
                           {"DISPLAY", ":0"},
                           {"WAYLAND_DISPLAY", "wayland-0"}},
                          {},
                          "QT_QPA_PLATFORM=wayland;xcb, DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"},
                      NamedCase{"PlatformArgumentBeforeTheVariable",
                                {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}},
                                {"-platform", "wayland-egl"},
                                "-platform wayland-egl"},
                      NamedCase{"PlatformOfNoDisplay",
                                {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                                {"-platform", "vnc"},
                                "-platform vnc"}),
    [](const ::testing::TestParamInfo<NamedCase>& info) { return std::string(info.param.name); });

// The program with only the given variables, in an empty working directory.
struct ProgramRun {
    // Each field starts at a value the tests reject; RunWith overwrites all five after the run.
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString said;
    bool saidOnStandardOutput = true;
    bool leftACore = true;
};

// The child sees only PATH, HOME and the given variables, which may replace those two. HOME and
// the working folder are the same empty temporary folder, so any file the program writes there,
// core or otherwise, shows up as leftACore. A run over 60 seconds fails the test, but its state is
// still read.
ProgramRun RunWith(const std::map<QString, QString>& variables, const QStringList& arguments = {}) {
    ProgramRun run;
    QTemporaryDir workingDirectory;
    QProcessEnvironment scrubbed;
    scrubbed.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    scrubbed.insert(QStringLiteral("HOME"), workingDirectory.path());
    for (const auto& [name, value] : variables) {
        scrubbed.insert(name, value);
    }
    QProcess game;
    game.setProcessEnvironment(scrubbed);
    game.setWorkingDirectory(workingDirectory.path());
    game.start(program, arguments);
    EXPECT_TRUE(game.waitForFinished(60000)) << game.errorString().toStdString();
    run.exitCode = game.exitCode();
    run.exitStatus = game.exitStatus();
    run.said = QString::fromUtf8(game.readAllStandardError());
    run.saidOnStandardOutput = !game.readAllStandardOutput().isEmpty();
    // QDir::isEmpty ignores "." and "..", so a single file of any kind makes this true.
    run.leftACore = !QDir(workingDirectory.path()).isEmpty();
    return run;
}

// A display number with no X server: no socket and no lock file.
QString FreeXDisplay() {
    // Returns the first number from 150 that has neither an X socket nor a lock file, e.g. ":151"
    // when only :150 is taken; numbers below 150 are left to RefusingXServer, so the two never
    // pick the same display.
    for (int number = 150; number < 400; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            return QStringLiteral(":%1").arg(number);
        }
    }
    // Reached only when every number up to 399 looks taken.
    return QStringLiteral(":399");
}

// The socket a compositor left behind when it died: there, but refusing.
bool LeaveDeadSocket(const QString& path) {
    // memcpy copies the name's terminating NUL too, so the path must fit in sun_path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size() + 1);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    // The socket is bound but never listens and is closed at once: its file stays on disk, and a
    // client that connects to it is refused.
    const bool bound = bind(server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(server);
    return bound;
}

TEST(UnreachableDisplay, TheProgramNamesItInOneLineAndEndsWithStatusOneInsteadOfAborting) {
    ASSERT_FALSE(program.isEmpty()) << "usage: NoDisplayTest path/to/kestrov";
    QTemporaryDir runtime;
    const QString deadWayland = QStringLiteral("kestrov-wt-dead-0");
    ASSERT_TRUE(LeaveDeadSocket(runtime.filePath(deadWayland)));
    const QString freeX = FreeXDisplay();
    // Each environment pairs with the line in named at the same index; XDG_RUNTIME_DIR lets the
    // relative WAYLAND_DISPLAY name resolve to the dead socket inside runtime.
    const std::map<QString, QString> environments[] = {
        {{QStringLiteral("DISPLAY"), freeX}},
        {{QStringLiteral("DISPLAY"), QStringLiteral("nonsense")}},
        {{QStringLiteral("WAYLAND_DISPLAY"), deadWayland},
         {QStringLiteral("XDG_RUNTIME_DIR"), runtime.path()}},
    };
    const std::string named[] = {"DISPLAY=" + freeX.toStdString(), "DISPLAY=nonsense",
                                 "WAYLAND_DISPLAY=" + deadWayland.toStdString()};
    for (std::size_t i = 0; i < std::size(environments); ++i) {
        SCOPED_TRACE(named[i]);
        const ProgramRun run = RunWith(environments[i]);
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 1);
        // Exactly the Unreachable line for this environment, followed by one newline and nothing
        // else.
        EXPECT_EQ(run.said, QString::fromStdString(DisplayCheck::Unreachable(named[i])) + u'\n');
        EXPECT_FALSE(run.saidOnStandardOutput);
        EXPECT_FALSE(run.leftACore);
    }
}

TEST(UnreachableDisplay, TheDisplayArgumentIsTheOneCheckedAndNamed) {
    ASSERT_FALSE(program.isEmpty()) << "usage: NoDisplayTest path/to/kestrov";
    const QString freeX = FreeXDisplay();
    // No variables at all: the -display argument alone must be probed, and named as "-display
    // :<n>".
    const ProgramRun run = RunWith({}, {QStringLiteral("-display"), freeX});
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.said,
              QString::fromStdString(DisplayCheck::Unreachable("-display " + freeX.toStdString())) +
                  u'\n');
    EXPECT_FALSE(run.saidOnStandardOutput);
    EXPECT_FALSE(run.leftACore);
}

// An Xauthority file with one MIT-MAGIC-COOKIE-1 for the display on any host
// (FamilyWild): each field's length, two bytes big-endian, before it.
QByteArray CookieFile(int display, const QByteArray& cookie) {
    // The record opens with the wild family, 0xffff, and then has four fields, each preceded by
    // its length in two big-endian bytes: an empty address, the display number in decimal, the
    // auth name and the cookie. For display 83 the number field is 00 02 "83", and a 16-byte
    // cookie has 00 10 before it.
    QByteArray file("\xff\xff", 2);
    for (const QByteArray& field :
         {QByteArray(), QByteArray::number(display), QByteArray("MIT-MAGIC-COOKIE-1"), cookie}) {
        file.append(static_cast<char>(field.size() >> 8));
        file.append(static_cast<char>(field.size() & 0xff));
        file.append(field);
    }
    return file;
}

// A private Xvfb that takes only clients with its cookie, as a session's
// server takes only its user's, on the first free display from :83 on.
class RefusingXServer {
public:
    RefusingXServer() {
        // A random 64-bit number in hex, padded with leading zeros to 16 characters, e.g. 0xabc
        // becomes "0000000000000abc".
        const QByteArray cookie = QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                                      .rightJustified(16, '0')
                                      .left(16);
        // Tries each number from 83 to 149 that has no lock file and stops at the first Start that
        // succeeds; if none does, Running stays false.
        for (int number = 83; number < 150 && !Running(); ++number) {
            if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
                Start(number, cookie);
            }
        }
    }
    ~RefusingXServer() {
        server_.kill();
        server_.waitForFinished();
    }

    bool Running() const { return number_ != 0; }
    int Number() const { return number_; }
    QString CookiePath() const { return folder_.filePath(QStringLiteral("cookie")); }

private:
    // Xvfb writes its number to -displayfd once it takes clients, and ends at
    // once when the number is taken.
    void Start(int number, const QByteArray& cookie) {
        // Xvfb reads the -auth file when it starts, so the cookie must be on disk before that; if
        // it cannot be written, number_ stays 0 and the next number is tried.
        QFile file(CookiePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(CookieFile(number, cookie)) < 0) {
            return;
        }
        file.close();
        // -nolisten tcp limits the server to its local socket, and -displayfd 1 makes it print its
        // number on the standard output that server_ reads.
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral(":%1").arg(number), QStringLiteral("-auth"), CookiePath(),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                       QStringLiteral("-displayfd"), QStringLiteral("1")});
        // If Xvfb exits because the number is taken, or sends no line within 60 seconds,
        // waitForReadyRead fails and the process is reaped, leaving number_ at 0.
        while (!server_.canReadLine()) {
            if (!server_.waitForReadyRead(60000)) {
                server_.kill();
                server_.waitForFinished();
                return;
            }
        }
        // Set only after Xvfb has printed its number, so Running means clients can connect.
        number_ = number;
    }

    QTemporaryDir folder_;
    QProcess server_;
    int number_ = 0;
};

// A compositor's socket that takes each connection and hangs up at once, as
// a compositor that will not have us does.
class HangingUpCompositor {
public:
    explicit HangingUpCompositor(const QString& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), name.size() + 1);
        // SOCK_CLOEXEC keeps the listener out of the program under test, so that only this object
        // holds it.
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // If bind or listen fails, no thread is started and the destructor skips the join.
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(listener_, 8) != 0) {
            return;
        }
        // Each client that connects is accepted and closed at once; the loop ends when accept
        // fails.
        hangingUp_ = std::thread([this] {
            int client = -1;
            while ((client = accept(listener_, nullptr, nullptr)) >= 0) {
                close(client);
            }
        });
    }
    // The order matters: shutdown wakes accept, the thread ends and is joined, and only then is
    // the descriptor closed, so the thread never touches a closed or reused number.
    ~HangingUpCompositor() {
        // A listening socket shut down wakes its accept().
        shutdown(listener_, SHUT_RDWR);
        if (hangingUp_.joinable()) {
            hangingUp_.join();
        }
        close(listener_);
    }

private:
    // Stays -1 if socket fails.
    int listener_ = -1;
    std::thread hangingUp_;
};

// A platform that cannot be opened, whatever the reason: the names in braces
// are this run's X server, its cookie, a display with no server and a
// runtime folder, where a compositor on kestrov-hangs-up hangs up on us.
struct RefusalCase {
    // The variables, arguments and named may hold the brace names {x}, {cookie}, {free} and
    // {runtime}, which Filled replaces before each run.
    const char* name;
    std::map<QString, QString> variables;
    QStringList arguments;
    // What the line names.
    QString named;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

class PlatformRefusal : public ::testing::TestWithParam<RefusalCase> {
protected:
    // Runs once for all cases. Without Xvfb on PATH there is no server, but the runtime folder and
    // the compositor inside it are always made.
    static void SetUpTestSuite() {
        if (!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            server = std::make_unique<RefusingXServer>();
        }
        runtime = std::make_unique<QTemporaryDir>();
        compositor = std::make_unique<HangingUpCompositor>(
            runtime->filePath(QStringLiteral("kestrov-hangs-up")));
    }
    static void TearDownTestSuite() {
        // The compositor goes first, while its socket's folder still exists.
        compositor.reset();
        runtime.reset();
        server.reset();
    }

    // {x} and {cookie} are replaced only while the server runs, so without it they stay in place.
    // With a server on :83, "DISPLAY=:{x}.5" becomes "DISPLAY=:83.5".
    static QString Filled(QString text, const QString& freeX) {
        if (server && server->Running()) {
            text.replace(QStringLiteral("{x}"), QString::number(server->Number()));
            text.replace(QStringLiteral("{cookie}"), server->CookiePath());
        }
        text.replace(QStringLiteral("{free}"), freeX);
        return text.replace(QStringLiteral("{runtime}"), runtime->path());
    }

    // Static members, so every case in the suite shares one server, one runtime folder and one
    // compositor.
    static inline std::unique_ptr<RefusingXServer> server;
    static inline std::unique_ptr<QTemporaryDir> runtime;
    static inline std::unique_ptr<HangingUpCompositor> compositor;
};

TEST_P(PlatformRefusal, EndsWithTheOneLineNamingWhatQtCouldNotOpenAndStatusOne) {
    ASSERT_FALSE(program.isEmpty()) << "usage: NoDisplayTest path/to/kestrov";
    const QString freeX = FreeXDisplay();
    std::map<QString, QString> variables;
    for (const auto& [name, value] : GetParam().variables) {
        variables[name] = Filled(value, freeX);
    }
    QStringList arguments;
    for (const QString& argument : GetParam().arguments) {
        arguments.append(Filled(argument, freeX));
    }
    const QString named = Filled(GetParam().named, freeX);
    // Each case that needs the server has {x} in its named line, so a brace left after Filled
    // means there is no server and the case is skipped.
    if (named.contains(u'{')) {
        GTEST_SKIP() << "no private X server: Xvfb is missing (Debian package xvfb)";
    }
    const ProgramRun run = RunWith(variables, arguments);
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.said,
              QString::fromStdString(DisplayCheck::Unreachable(named.toStdString())) + u'\n');
    EXPECT_FALSE(run.saidOnStandardOutput);
    EXPECT_FALSE(run.leftACore);
}

// With HOME an empty folder and no XAUTHORITY, the server refuses the first two cases. In
// ScreenTheServerDoesNotHave the cookie is given, so the server lets the client in and only screen
// .5 is left to fail.
INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformRefusal,
    ::testing::Values(
        RefusalCase{"XServerWithoutItsCookie", {{"DISPLAY", ":{x}"}}, {}, "DISPLAY=:{x}"},
        RefusalCase{"DisplayArgumentWithoutItsCookie", {}, {"-display", ":{x}"}, "-display :{x}"},
        RefusalCase{"ScreenTheServerDoesNotHave",
                    {{"DISPLAY", ":{x}.5"}, {"XAUTHORITY", "{cookie}"}},
                    {},
                    "DISPLAY=:{x}.5"},
        RefusalCase{
            "XPlatformWithoutADisplay", {{"QT_QPA_PLATFORM", "xcb"}}, {}, "QT_QPA_PLATFORM=xcb"},
        RefusalCase{"WaylandPlatformWithoutACompositor",
                    {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "{runtime}"}},
                    {},
                    "QT_QPA_PLATFORM=wayland"},
        RefusalCase{
            "WaylandArgumentWithoutACompositor", {}, {"-platform", "wayland"}, "-platform wayland"},
        RefusalCase{"PlatformThatDoesNotExist",
                    {{"DISPLAY", "{free}"}},
                    {"-platform", "nonsense"},
                    "-platform nonsense"},
        RefusalCase{"DeadXBesideACompositorThatHangsUp",
                    {{"DISPLAY", "{free}"},
                     {"WAYLAND_DISPLAY", "kestrov-hangs-up"},
                     {"XDG_RUNTIME_DIR", "{runtime}"}},
                    {},
                    "DISPLAY={free}, WAYLAND_DISPLAY=kestrov-hangs-up"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// With only PATH and HOME set, the program must print exactly DisplayCheck::Message, counted as a
// single newline, and exit with status 1.
TEST(NoDisplay, TheProgramSaysSoInOneLineAndEndsWithStatusOneInsteadOfAborting) {
    ASSERT_FALSE(program.isEmpty()) << "usage: NoDisplayTest path/to/kestrov";
    QTemporaryDir workingDirectory;
    QProcessEnvironment scrubbed;
    scrubbed.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    scrubbed.insert(QStringLiteral("HOME"), workingDirectory.path());
    QProcess game;
    game.setProcessEnvironment(scrubbed);
    game.setWorkingDirectory(workingDirectory.path());
    game.start(program, {});
    ASSERT_TRUE(game.waitForFinished(60000)) << game.errorString().toStdString();

    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 1);
    const QString said = QString::fromUtf8(game.readAllStandardError());
    EXPECT_EQ(said, QString::fromUtf8(DisplayCheck::Message()) + u'\n');
    EXPECT_EQ(said.count(u'\n'), 1);
    EXPECT_TRUE(game.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QDir(workingDirectory.path()).isEmpty()) << "a core file was left behind";
}

} // namespace
} // namespace kestrov

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so argv[1] is the program's
    // path. Without it, program stays empty: the tests that start the program fail their first
    // assertion, while the in-process cases still run.
    if (argc > 1) {
        kestrov::program = QString::fromLocal8Bit(argv[1]);
    }
    return RUN_ALL_TESTS();
}
