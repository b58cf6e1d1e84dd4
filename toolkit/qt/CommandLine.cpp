#include "toolkit/Toolkit.h"

#include "toolkit/qt/DisplayCheck.h"

#include "utilities/StandardStreams/StandardStreams.h"

#include "isa/Version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace toolkit {

namespace {

// The options QGuiApplication and QApplication take from the command line
// themselves, as -name or --name: they are no error here, and the
// Application built afterwards applies them. Qt reads an option's value from
// the next argument; only -style and -stylesheet also take it after '='.
struct QtOption {
    const char* name;
    const char* valueName;  // nullptr: the option takes no value
    bool valueAfterEquals;
    const char* description;
};
constexpr std::array kQtOptions{
    // clang-format off
    QtOption{"platform", "name[:options]", false, "Qt platform plugin to use (xcb, wayland, offscreen, ...)."},
    QtOption{"platformpluginpath", "path", false, "Folder to load platform plugins from."},
    QtOption{"platformtheme", "theme", false, "Platform theme to use."},
    QtOption{"plugin", "plugin", false, "Further plugin to load."},
    QtOption{"qwindowgeometry", "geometry", false, "Geometry of the first window."},
    QtOption{"qwindowicon", "icon", false, "Default window icon."},
    QtOption{"qwindowtitle", "title", false, "Title of the first window."},
    QtOption{"session", "session", false, "Session to restore."},
    QtOption{"display", "display", false, "X11 display to use."},
    QtOption{"geometry", "geometry", false, "Geometry of the main window (X11)."},
    QtOption{"style", "style", true, "Widget style to use."},
    QtOption{"stylesheet", "file", true, "Style sheet to apply."},
    QtOption{"reverse", nullptr, false, "Lays out right to left."},
    QtOption{"widgetcount", nullptr, false, "Reports the widgets left at the end."},
    QtOption{"nograb", nullptr, false, "Never grabs the mouse or keyboard (X11)."},
    QtOption{"dograb", nullptr, false, "Grabs the mouse and keyboard even in a debugger (X11)."},
    QtOption{"sync", nullptr, false, "Synchronous X11 calls, for debugging."},
    // clang-format on
};

// The first argument that gives a Qt option its value after '=' where Qt
// would not see it (-platform=xcb); empty when there is none.
QString ValueAfterEqualsQtIgnores(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QStringLiteral("--"); ++i) {
        const QString& argument = arguments[i];
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (!argument.startsWith(QLatin1Char('-')) || equals < 0) {
            continue;
        }
        const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
        const QString name = argument.mid(dashes, equals - dashes);
        for (const QtOption& option : kQtOptions) {
            if (option.valueName != nullptr && !option.valueAfterEquals && name == QLatin1String(option.name)) {
                return argument.left(equals);
            }
        }
    }
    return {};
}

// errno of the failed write; 0 when the stream took all of text.
int Write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0) {
        return 0;
    }
    return errno != 0 ? errno : EIO;
}

// The help or version text on the standard output: status 0, or 1 with the
// reason on the standard error when the output fails (a full disk, a closed
// pipe: the write then fails with EPIPE instead of ending the process; a
// standard output closed at start, which /dev/null stands in for: EBADF).
int Answer(const QString& program, const QString& text)
{
    std::signal(SIGPIPE, SIG_IGN);
    const int error = utilities::ClosedAtStart(STDOUT_FILENO) ? EBADF : Write(stdout, text);
    if (error != 0) {
        Write(stderr, QStringLiteral("%1: cannot write the standard output: %2\n")
                          .arg(program, QString::fromLocal8Bit(std::strerror(error))));
        return 1;
    }
    return 0;
}

int Refuse(const QString& name, const QString& message)
{
    Write(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, message));
    return 2;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const std::string& name, const std::string& summary)
{
    if (argc <= 1) {
        return RefuseWithoutDisplay(argc, argv, name);
    }
    // A core application needs no display; it is gone before the program's
    // own Application is built.
    int count = argc;
    QCoreApplication core(count, argv);
    const QString program = QString::fromStdString(name);
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(isa::kVersion));

    // --help-all lists Qt's options too; --help only the program's.
    const QString helpAll = QStringLiteral("help-all");
    const bool showQtOptions = QCoreApplication::arguments().contains(QStringLiteral("--") + helpAll);
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromStdString(summary));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const QtOption& option : kQtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name), QString::fromLatin1(option.description));
        if (option.valueName != nullptr) {
            qtOption.setValueName(QString::fromLatin1(option.valueName));
        }
        if (!showQtOptions) {
            qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        }
        parser.addOption(qtOption);
    }

    if (!parser.parse(QCoreApplication::arguments())) {
        return Refuse(program, parser.errorText());
    }
    if (const QString option = ValueAfterEqualsQtIgnores(QCoreApplication::arguments()); !option.isEmpty()) {
        return Refuse(program, QStringLiteral("Option '%1' takes its value as the next argument.").arg(option));
    }
    if (parser.isSet(help) || parser.isSet(helpAll)) {
        return Answer(program, parser.helpText());
    }
    if (parser.isSet(version)) {
        return Answer(program, QStringLiteral("%1 (%2) %3\n%4")
                                   .arg(program, QString::fromLatin1(isa::kSuiteName),
                                        QString::fromLatin1(isa::kVersion), QString::fromLatin1(isa::kVersionNotice)));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(program, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    }
    return RefuseWithoutDisplay(argc, argv, name);
}

}  // namespace toolkit
