#include "CommandLine.h"

#include "QtOptions.h"
#include "resources/KestrovVersion.h"

#include <cstdio>

namespace kestrov {

namespace {

// A usage error, as the shell's own commands have it.
constexpr int UsageError = 2;

QString Usage() {
    return QStringLiteral(
        "Usage: kestrov [--help | --version]\n"
        "Steer a warship through 54 meteorites and hold out as long as you can.\n"
        "Without an option the game starts; kestrov(6) lists its keys.\n"
        "\n"
        "Options:\n"
        "  -h, --help     show this help and exit\n"
        "  -v, --version  show the version and exit\n"
        "\n"
        "Qt's standard options work as in every Qt program, such as -platform name,\n"
        "-display :0, -style fusion, -geometry +10+10, -qwindowtitle title and -reverse.\n");
}

QString Version() {
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(appinfo::ProductName),
                                       QString::fromUtf8(appinfo::VersionText));
}

// What the arguments read so far ask for.
struct Asked {
    bool help = false;
    bool version = false;
};

// Our own options, which take no value; false for any other name.
bool ReadOurs(std::string_view name, Asked& asked) {
    if (name == "h" || name == "help") {
        asked.help = true;
    } else if (name == "v" || name == "version") {
        asked.version = true;
    } else {
        return false;
    }
    return true;
}

QString UnexpectedValue(const QString& typed) {
    return QStringLiteral("Unexpected value after '%1'.")
        .arg(typed.section(QLatin1Char('='), 0, 0));
}

QString UnknownOption(const QString& typed) {
    return QStringLiteral("Unknown option '%1'.").arg(typed);
}

QString UnexpectedArgument(const QString& typed) {
    return QStringLiteral("Unexpected argument '%1'.").arg(typed);
}

// Qt's option at arguments[i], whose value, when it takes one in the next
// argument, i is moved past. Empty when Qt takes it so.
QString ReadQts(const QtOptions::Written& written, const QStringList& arguments, qsizetype& i) {
    const QString& typed = arguments[i];
    const QtOptions::Option* option = QtOptions::Find(written.name);
    if (option == nullptr) {
        return UnknownOption(typed);
    }
    if (written.joinedValue) {
        if (!option->takesValue) {
            return UnexpectedValue(typed);
        }
        // Qt reads "-platform=xcb" as no option of its own.
        return option->takesJoinedValue ? QString() : UnknownOption(typed);
    }
    if (option->takesValue && ++i == arguments.size()) {
        return QStringLiteral("Missing value after '%1'.").arg(typed);
    }
    return {};
}

// The error in arguments[i], or empty; i is moved past what it reads.
QString ReadArgument(const QStringList& arguments, qsizetype& i, Asked& asked) {
    const QString& typed = arguments[i];
    if (typed == QLatin1String("--")) {
        // Whatever follows is an argument, and the game takes none.
        const qsizetype next = i + 1;
        i = arguments.size();
        return next < arguments.size() ? UnexpectedArgument(arguments[next]) : QString();
    }
    const std::string local = typed.toLocal8Bit().toStdString();
    const auto written = QtOptions::Split(local);
    if (!written) {
        return UnexpectedArgument(typed);
    }
    if (ReadOurs(written->name, asked)) {
        return written->joinedValue ? UnexpectedValue(typed) : QString();
    }
    return ReadQts(*written, arguments, i);
}

} // namespace

CommandLine::Answer CommandLine::Read(const QStringList& arguments) {
    Asked asked;
    QString error;
    for (qsizetype i = 1; i < arguments.size() && error.isEmpty(); ++i) {
        error = ReadArgument(arguments, i, asked);
    }
    Answer answer;
    if (!error.isEmpty()) {
        answer.standardError = QStringLiteral("kestrov: %1\n").arg(error) + Usage();
    } else if (asked.help) {
        answer.standardOutput = Usage();
    } else if (asked.version) {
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
