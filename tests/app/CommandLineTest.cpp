/*
 * Tests command-line handling in two ways. Parameterised cases call CommandLine::Read directly,
 * with a program name in front, and check startGame, the exit status and which stream speaks.
 * Program tests launch the built kestrov binary in a scrubbed environment; main takes its path
 * from the first argument gtest leaves. Rejected arguments must give status 2, an error line and
 * the usage. Help and version answer on standard output with status 0. Qt's own options must start
 * the game silently and reach Qt unchanged.
 */
#include "app/CommandLine.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A failure shows the text, not its characters one by one.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace kestrov {
namespace {

// The kestrov program under test, from the command line.
QString program;

// The exact --version output, trailing newline included, because FirstLine puts a newline back and
// the two are compared whole.
const QString Version = QStringLiteral("Kestrov 1.0.1\n");

// The case name becomes the generated test's name, so it must be unique and made only of letters,
// digits and underscores.
struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    int exitStatus;
    // The first line of what the program writes, on standard output for a
    // status of 0 and on standard error otherwise.
    QString firstLine;
};

// Makes gtest print a parameter as its case name rather than as raw bytes.
void PrintTo(const ArgumentsCase& arguments, std::ostream* out) {
    *out << arguments.name;
}

class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

// Returns the text up to the first newline and puts the newline back, so both "a\nb" and "a" give
// "a\n", and an empty text gives "\n".
QString FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
}

TEST_P(Arguments, AnswerWithoutStartingTheGame) {
    const CommandLine::Answer answer =
        CommandLine::Read(QStringList{QStringLiteral("kestrov")} + GetParam().arguments);
    EXPECT_FALSE(answer.startGame);
    EXPECT_EQ(answer.exitStatus, GetParam().exitStatus);
    // Status 0 answers on standard output and any other status on standard error; the other stream
    // must stay empty.
    const QString& said = answer.exitStatus == 0 ? answer.standardOutput : answer.standardError;
    const QString& silent = answer.exitStatus == 0 ? answer.standardError : answer.standardOutput;
    EXPECT_EQ(FirstLine(said), GetParam().firstLine);
    EXPECT_TRUE(silent.isEmpty()) << silent.toStdString();
    // A status of 2 marks a usage error, whose message must be followed on the next line by the
    // usage text; section from field 1 takes everything after the first newline.
    if (GetParam().exitStatus == 2) {
        EXPECT_TRUE(said.section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("Usage: kestrov")))
            << "the usage follows the error";
    }
}

const QString Usage = QStringLiteral("Usage: kestrov [--help | --version]\n");

// The order within a case matters. HelpBeforeVersion shows that help wins over version in either
// order. UnknownOptionBesideHelp shows that an unknown option outranks help. The Qt-looking cases
// show that a misspelt Qt option, or one given an equals sign, three dashes or a missing value, is
// refused rather than passed on.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Arguments,
    ::testing::Values(
        ArgumentsCase{"Help", {"--help"}, 0, Usage}, ArgumentsCase{"ShortHelp", {"-h"}, 0, Usage},
        ArgumentsCase{"HelpAsQtSpellsIt", {"-help"}, 0, Usage},
        ArgumentsCase{"Version", {"--version"}, 0, Version},
        ArgumentsCase{"ShortVersion", {"-v"}, 0, Version},
        ArgumentsCase{"HelpBeforeVersion", {"--version", "--help"}, 0, Usage},
        ArgumentsCase{"UnknownOption", {"--bogus"}, 2, "kestrov: Unknown option '--bogus'.\n"},
        ArgumentsCase{"UnknownShortOption", {"-x"}, 2, "kestrov: Unknown option '-x'.\n"},
        ArgumentsCase{"UnknownOptionBesideHelp",
                      {"--help", "--bogus"},
                      2,
                      "kestrov: Unknown option '--bogus'.\n"},
        ArgumentsCase{
            "UnknownSingleDashWord", {"-bogus"}, 2, "kestrov: Unknown option '-bogus'.\n"},
        ArgumentsCase{
            "UnknownOptionWithAValue", {"--bogus=1"}, 2, "kestrov: Unknown option '--bogus=1'.\n"},
        ArgumentsCase{"QtOptionMisspelt",
                      {"-plattform", "xcb"},
                      2,
                      "kestrov: Unknown option '-plattform'.\n"},
        ArgumentsCase{"QtOptionWithThreeDashes",
                      {"---style", "fusion"},
                      2,
                      "kestrov: Unknown option '---style'.\n"},
        ArgumentsCase{"QtOptionWithAnEqualsSignQtDoesNotRead",
                      {"-platform=xcb"},
                      2,
                      "kestrov: Unknown option '-platform=xcb'.\n"},
        ArgumentsCase{"QtFlagWithAValue",
                      {"--reverse=1"},
                      2,
                      "kestrov: Unexpected value after '--reverse'.\n"},
        ArgumentsCase{"QtOptionWithoutItsValue",
                      {"--qwindowtitle"},
                      2,
                      "kestrov: Missing value after '--qwindowtitle'.\n"},
        ArgumentsCase{"ArgumentAfterAQtOptionsValue",
                      {"-style", "fusion", "save.dat"},
                      2,
                      "kestrov: Unexpected argument 'save.dat'.\n"},
        ArgumentsCase{"OptionAfterTheEndOfOptions",
                      {"--", "-reverse"},
                      2,
                      "kestrov: Unexpected argument '-reverse'.\n"},
        ArgumentsCase{"Argument", {"save.dat"}, 2, "kestrov: Unexpected argument 'save.dat'.\n"},
        ArgumentsCase{"VersionWithAValue",
                      {"--version=2"},
                      2,
                      "kestrov: Unexpected value after '--version'.\n"},
        ArgumentsCase{"PlatformWithoutItsName",
                      {"-platform"},
                      2,
                      "kestrov: Missing value after '-platform'.\n"}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& info) {
        // Uses the case's own name as the test name suffix instead of a running index.
        return std::string(info.param.name);
    });

TEST(CommandLine, NoArgumentsAndQtsPlatformOptionStartTheGameSilently) {
    // Covers an empty argument list and the platform option with one dash and with two, each
    // followed by its value.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")},
          QStringList{QStringLiteral("--platform"), QStringLiteral("xcb")}}) {
        const CommandLine::Answer answer =
            CommandLine::Read(QStringList{QStringLiteral("kestrov")} + arguments);
        EXPECT_TRUE(answer.startGame) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(answer.standardOutput.isEmpty());
        EXPECT_TRUE(answer.standardError.isEmpty());
    }
}

// Qt's options, as Qt reads them, start the game and go to Qt untouched.
struct QtOptionCase {
    const char* name;
    QStringList arguments;
};

void PrintTo(const QtOptionCase& option, std::ostream* out) {
    *out << option.name;
}

class QtOption : public ::testing::TestWithParam<QtOptionCase> {};

// Every Qt option here, with its value where it takes one, must start the game with both streams
// empty.
TEST_P(QtOption, StartsTheGameSilently) {
    const CommandLine::Answer answer =
        CommandLine::Read(QStringList{QStringLiteral("kestrov")} + GetParam().arguments);
    EXPECT_TRUE(answer.startGame);
    EXPECT_EQ(answer.standardOutput, QString());
    EXPECT_EQ(answer.standardError, QString());
}

// The cases cover one and two dashes, joined "=value" forms, flags without values, and values that
// look like our options, plain arguments or "--"; those must be taken as the Qt option's value.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, QtOption,
    ::testing::Values(
        QtOptionCase{"Style", {"-style", "fusion"}},
        QtOptionCase{"StyleWithTwoDashes", {"--style", "fusion"}},
        QtOptionCase{"StyleJoined", {"-style=fusion"}},
        QtOptionCase{"StyleJoinedWithTwoDashes", {"--style=fusion"}},
        QtOptionCase{"StyleSheet", {"-stylesheet", "game.qss"}},
        QtOptionCase{"StyleSheetJoined", {"--stylesheet=game.qss"}},
        QtOptionCase{"WidgetCount", {"-widgetcount"}}, QtOptionCase{"Reverse", {"-reverse"}},
        QtOptionCase{"ReverseWithTwoDashes", {"--reverse"}},
        QtOptionCase{"QmlDebugger", {"-qmljsdebugger", "port:3768"}},
        QtOptionCase{"QmlDebuggerJoined", {"-qmljsdebugger=port:3768,block"}},
        QtOptionCase{"PlatformPluginPath", {"-platformpluginpath", "/opt/qt/platforms"}},
        QtOptionCase{"PlatformTheme", {"-platformtheme", "gtk3"}},
        QtOptionCase{"Plugin", {"-plugin", "evdevtouch"}},
        QtOptionCase{"WindowGeometry", {"-qwindowgeometry", "100x100+0+0"}},
        QtOptionCase{"WindowIcon", {"-qwindowicon", "kestrov"}},
        QtOptionCase{"WindowTitle", {"--qwindowtitle", "t"}},
        QtOptionCase{"Session", {"-session", "1a2b_3c"}},
        QtOptionCase{"Testability", {"-testability"}}, QtOptionCase{"Display", {"-display", ":1"}},
        QtOptionCase{"DisplayWithTwoDashes", {"--display", "remote:0.1"}},
        QtOptionCase{"Geometry", {"-geometry", "+10+10"}}, QtOptionCase{"Title", {"-title", "t"}},
        QtOptionCase{"Icon", {"-icon", "kestrov"}}, QtOptionCase{"Name", {"-name", "kestrov"}},
        QtOptionCase{"Visual", {"-visual", "0x21"}},
        QtOptionCase{"GrabOrNot", {"-nograb", "-dograb"}},
        QtOptionCase{"OlderX11Options",
                     {"-sync",   "-ncols", "16",          "-cmap", "-fn",         "fixed",
                      "-font",   "fixed",  "-bg",         "black", "-background", "black",
                      "-fg",     "white",  "-foreground", "white", "-btn",        "grey",
                      "-button", "grey",   "-im",         "ibus",  "-inputstyle", "onthespot"}},
        QtOptionCase{"ValueThatLooksLikeOurOption", {"-qwindowtitle", "--help"}},
        QtOptionCase{"ValueThatLooksLikeAnArgument", {"-title", "save.dat"}},
        QtOptionCase{"ValueThatIsTheEndOfOptions", {"-title", "--"}},
        QtOptionCase{"SeveralBeforeTheEndOfOptions",
                     {"-platform", "offscreen", "-style=fusion", "-reverse", "--"}}),
    [](const ::testing::TestParamInfo<QtOptionCase>& info) {
        return std::string(info.param.name);
    });

// A finished run's exit code and decoded output streams.
struct Finished {
    int exitCode;
    QString standardOutput;
    QString standardError;
};

// Starts the program itself, with no display, no Qt platform and no
// terminal, at home in a folder of its own.
void StartProgram(QProcess& game, const QTemporaryDir& home, const QStringList& arguments) {
    // The new environment holds only PATH and HOME, so no display or Qt platform variable reaches
    // the program, and anything written under HOME lands in the temporary folder.
    QProcessEnvironment scrubbed;
    scrubbed.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    scrubbed.insert(QStringLiteral("HOME"), home.path());
    game.setProcessEnvironment(scrubbed);
    game.setWorkingDirectory(home.path());
    game.start(program, arguments);
    // Closing the write channel gives the program end of input at once, so nothing can wait on
    // standard input.
    game.closeWriteChannel();
}

Finished RunProgram(const QStringList& arguments) {
    QTemporaryDir home;
    QProcess game;
    StartProgram(game, home, arguments);
    // A timeout, a crash or a failed start gives exit code -1, with Qt's error text in place of
    // standard error so the callers' failure messages show it.
    if (!game.waitForFinished(60000) || game.exitStatus() != QProcess::NormalExit) {
        return {-1, {}, game.errorString()};
    }
    return {game.exitCode(), QString::fromLocal8Bit(game.readAllStandardOutput()),
            QString::fromLocal8Bit(game.readAllStandardError())};
}

TEST(Program, AnswersHelpAndVersionOnStandardOutputWithoutADisplay) {
    // Without a program path on the command line this test stops here and names the expected
    // usage.
    ASSERT_FALSE(program.isEmpty()) << "usage: CommandLineTest path/to/kestrov";
    const Finished version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0) << version.standardError.toStdString();
    EXPECT_EQ(version.standardOutput, Version);
    EXPECT_EQ(version.standardError, QString());

    const Finished help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << help.standardError.toStdString();
    EXPECT_TRUE(help.standardOutput.startsWith(Usage)) << help.standardOutput.toStdString();
    EXPECT_EQ(help.standardError, QString());
}

TEST(Program, EndsWithStatusTwoAndTheUsageOnStandardErrorForAnUnknownOption) {
    ASSERT_FALSE(program.isEmpty()) << "usage: CommandLineTest path/to/kestrov";
    const Finished bogus = RunProgram({QStringLiteral("--bogus")});
    EXPECT_EQ(bogus.exitCode, 2);
    // The error line must come first, immediately followed by the usage.
    EXPECT_TRUE(bogus.standardError.startsWith(
        QStringLiteral("kestrov: Unknown option '--bogus'.\n") + Usage))
        << bogus.standardError.toStdString();
    EXPECT_EQ(bogus.standardOutput, QString());
}

TEST(Program, HandsQtsOptionsToQt) {
    ASSERT_FALSE(program.isEmpty()) << "usage: CommandLineTest path/to/kestrov";
    QTemporaryDir home;
    QProcess game;
    // Qt names a style it does not have when it reads one: that shows the
    // options reached it.
    StartProgram(game, home,
                 {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                  QStringLiteral("--style"), QStringLiteral("kestrov-no-such-style"),
                  QStringLiteral("-reverse"), QStringLiteral("-qwindowtitle"),
                  QStringLiteral("Kestrov"), QStringLiteral("-geometry"),
                  QStringLiteral("+10+10")});
    // Makes waitForReadyRead wait on standard error, where Qt reports the unknown style.
    game.setReadChannel(QProcess::StandardError);
    QByteArray said;
    // Collects standard error until Qt's complaint naming the style appears or a minute passes
    // with no more output.
    while (!said.contains("'kestrov-no-such-style'") && game.waitForReadyRead(60000)) {
        said += game.readAllStandardError();
    }
    EXPECT_TRUE(said.contains("'kestrov-no-such-style'")) << said.toStdString();
    EXPECT_FALSE(said.contains("Unknown option")) << said.toStdString();
    // The program must still be running, showing that the Qt options were accepted rather than
    // refused with an exit.
    EXPECT_EQ(game.state(), QProcess::Running) << "the game started and plays on";
    // The game is killed and waited for, so the QProcess is not destroyed while its child still
    // runs.
    game.kill();
    game.waitForFinished();
}

} // namespace
} // namespace kestrov

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest removes gtest's own flags from argv, so argv[1] is the first remaining
    // argument. It is made absolute because StartProgram runs the program from a temporary working
    // directory.
    if (argc > 1) {
        kestrov::program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    }
    return RUN_ALL_TESTS();
}
