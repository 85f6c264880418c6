#include "DisplayCheck.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace kestrov {
namespace {

// The kestrov program under test, from the command line.
QString program;

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::vector<const char*> arguments;
    bool found;
};

void PrintTo(const EnvironmentCase& environment, std::ostream* out) {
    *out << environment.name;
}

class DisplayCheckTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DisplayCheckTest, FindsADisplayOnlyWhereQtHasSomewhereToDraw) {
    const EnvironmentCase& environment = GetParam();
    std::vector<const char*> argv{"kestrov"};
    argv.insert(argv.end(), environment.arguments.begin(), environment.arguments.end());
    const auto lookup = [&](const char* name) -> const char* {
        const auto found = environment.variables.find(name);
        return found == environment.variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(DisplayCheck::Found(lookup, static_cast<int>(argv.size()), argv.data()),
              environment.found);
}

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
        EnvironmentCase{"PlatformArgumentWithTwoDashes", {}, {"--platform", "offscreen"}, true}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) {
        return std::string(info.param.name);
    });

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
    if (argc > 1) {
        kestrov::program = QString::fromLocal8Bit(argv[1]);
    }
    return RUN_ALL_TESTS();
}
