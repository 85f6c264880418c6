#include "app/CommandLine.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// The kestrov program under test, from the command line.
QString program;

const QString Version = QStringLiteral("Kestrov 1.0.1\n");

struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    int exitStatus;
    // The first line of what the program writes, on standard output for a
    // status of 0 and on standard error otherwise.
    QString firstLine;
};

void PrintTo(const ArgumentsCase& arguments, std::ostream* out) {
    *out << arguments.name;
}

class Arguments : public ::testing::TestWithParam<ArgumentsCase> {};

QString FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n');
}

TEST_P(Arguments, AnswerWithoutStartingTheGame) {
    const CommandLine::Answer answer =
        CommandLine::Read(QStringList{QStringLiteral("kestrov")} + GetParam().arguments);
    EXPECT_FALSE(answer.startGame);
    EXPECT_EQ(answer.exitStatus, GetParam().exitStatus);
    const QString& said = answer.exitStatus == 0 ? answer.standardOutput : answer.standardError;
    const QString& silent = answer.exitStatus == 0 ? answer.standardError : answer.standardOutput;
    EXPECT_EQ(FirstLine(said), GetParam().firstLine);
    EXPECT_TRUE(silent.isEmpty()) << silent.toStdString();
    if (GetParam().exitStatus == 2) {
        EXPECT_TRUE(said.section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("Usage: kestrov")))
            << "the usage follows the error";
    }
}

const QString Usage = QStringLiteral("Usage: kestrov [--help | --version]\n");

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Arguments,
    ::testing::Values(
        ArgumentsCase{"Help", {"--help"}, 0, Usage}, ArgumentsCase{"ShortHelp", {"-h"}, 0, Usage},
        ArgumentsCase{"HelpAsQtSpellsIt", {"-help"}, 0, Usage},
        ArgumentsCase{"Version", {"--version"}, 0, Version},
        ArgumentsCase{"ShortVersion", {"-v"}, 0, Version},
        ArgumentsCase{"HelpBeforeVersion", {"--version", "--help"}, 0, Usage},
        ArgumentsCase{"UnknownOption", {"--bogus"}, 2, "kestrov: Unknown option 'bogus'.\n"},
        ArgumentsCase{"UnknownShortOption", {"-x"}, 2, "kestrov: Unknown option 'x'.\n"},
        ArgumentsCase{"UnknownOptionBesideHelp",
                      {"--help", "--bogus"},
                      2,
                      "kestrov: Unknown option 'bogus'.\n"},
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
        return std::string(info.param.name);
    });

TEST(CommandLine, NoArgumentsAndQtsPlatformOptionStartTheGameSilently) {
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

struct Finished {
    int exitCode;
    QString standardOutput;
    QString standardError;
};

// The program itself, with no display, no Qt platform and no terminal.
Finished RunProgram(const QStringList& arguments) {
    QTemporaryDir home;
    QProcessEnvironment scrubbed;
    scrubbed.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    scrubbed.insert(QStringLiteral("HOME"), home.path());
    QProcess game;
    game.setProcessEnvironment(scrubbed);
    game.setWorkingDirectory(home.path());
    game.start(program, arguments);
    game.closeWriteChannel();
    if (!game.waitForFinished(60000) || game.exitStatus() != QProcess::NormalExit) {
        return {-1, {}, game.errorString()};
    }
    return {game.exitCode(), QString::fromLocal8Bit(game.readAllStandardOutput()),
            QString::fromLocal8Bit(game.readAllStandardError())};
}

TEST(Program, AnswersHelpAndVersionOnStandardOutputWithoutADisplay) {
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
    EXPECT_TRUE(bogus.standardError.startsWith(
        QStringLiteral("kestrov: Unknown option 'bogus'.\n") + Usage))
        << bogus.standardError.toStdString();
    EXPECT_EQ(bogus.standardOutput, QString());
}

} // namespace
} // namespace kestrov

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        kestrov::program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    }
    return RUN_ALL_TESTS();
}
