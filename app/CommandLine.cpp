#include "CommandLine.h"

#include "resources/KestrovVersion.h"

#include <QCommandLineParser>
#include <cstdio>

namespace kestrov {

namespace {

// A usage error, as the shell's own commands have it.
constexpr int UsageError = 2;

QString Usage() {
    return QStringLiteral("Usage: kestrov [--help | --version]\n"
                          "Steer a warship through 54 meteorites and hold out as long as you can.\n"
                          "Without an option the game starts; kestrov(6) lists its keys.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     show this help and exit\n"
                          "  -v, --version  show the version and exit\n");
}

QString Version() {
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(appinfo::ProductName),
                                       QString::fromUtf8(appinfo::VersionText));
}

} // namespace

CommandLine::Answer CommandLine::Read(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform and -help are whole words, as Qt's own options are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineOption platform(QStringLiteral("platform"), QString(), QStringLiteral("name"));
    platform.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, platform});

    Answer answer;
    if (!parser.parse(arguments)) {
        answer.standardError = QStringLiteral("kestrov: %1\n").arg(parser.errorText()) + Usage();
    } else if (!parser.positionalArguments().isEmpty()) {
        answer.standardError = QStringLiteral("kestrov: Unexpected argument '%1'.\n")
                                   .arg(parser.positionalArguments().first()) +
                               Usage();
    } else if (parser.isSet(help)) {
        answer.standardOutput = Usage();
    } else if (parser.isSet(version)) {
        answer.standardOutput = Version() + QLatin1Char('\n');
    } else {
        return answer;
    }
    answer.startGame = false;
    answer.exitStatus = answer.standardError.isEmpty() ? 0 : UsageError;
    return answer;
}

std::optional<int> CommandLine::Handle(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const Answer answer = Read(arguments);
    std::fputs(answer.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(answer.standardError.toLocal8Bit().constData(), stderr);
    if (answer.startGame) {
        return std::nullopt;
    }
    return answer.exitStatus;
}

} // namespace kestrov
