#include "toolkit/Toolkit.h"

#include "toolkit/qt/DisplayCheck.h"

#include <QApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <unistd.h>

#include <clocale>
#include <string>
#include <vector>

namespace toolkit {

namespace {

// Qt's messages while the QApplication is built, passed on once it is. When
// no platform plugin starts, Qt ends the process with qFatal, which aborts
// with a core dump: that fatal message is turned into the line of a missing
// display and exit status 1 instead, without the held messages, which only
// led up to it.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

struct Starting {
    std::string name;
    std::vector<std::string> platforms;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
};
Starting* starting = nullptr;

// What went wrong with the platforms Qt was to try, from its fatal message,
// which ends with the plugins it has ("Available platform plugins are: a, b.").
std::string PlatformProblem(const QString& fatal, const std::vector<std::string>& platforms)
{
    const QString listed = QStringLiteral("Available platform plugins are:");
    const qsizetype at = fatal.indexOf(listed);
    QStringList available;
    if (at >= 0) {
        QString list = fatal.mid(at + listed.size()).trimmed();
        list.chop(list.endsWith(QLatin1Char('.')) ? 1 : 0);
        available = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString& plugin : available) {
            plugin = plugin.trimmed();
        }
    }
    std::string problem;
    for (const std::string& platform : platforms) {
        const bool missing = at >= 0 && !available.contains(QString::fromStdString(platform));
        problem += (problem.empty() ? "" : ", ") + (missing
                                                        ? "there is no Qt platform plugin '" + platform + "'"
                                                        : "the Qt platform plugin '" + platform + "' did not start");
    }
    return problem;
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (starting->previous != nullptr) {
        starting->previous(type, context, text);
    } else {
        qInstallMessageHandler(nullptr);
        qt_message_output(type, context, text);
    }
}

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QStringLiteral("platform plugin"))) {
        ReportMissingDisplay(ProgramNameForDisplay(starting->name), PlatformProblem(text, starting->platforms));
        ::_exit(1);
    }
    if (type == QtFatalMsg) {
        PassOn(type, context, text);  // any other fatal error stays Qt's
        return;
    }
    starting->held.push_back({type, context.file, context.line, context.function, context.category, text});
}

// Holds Qt's messages from its construction until Finish.
class StartMessages {
public:
    StartMessages(int argc, char** argv, const std::string& name) : start_{name, RequestedPlatforms(argc, argv), {}, {}}
    {
        starting = &start_;
        start_.previous = qInstallMessageHandler(HoldWhileStarting);
    }
    StartMessages(const StartMessages&) = delete;
    StartMessages& operator=(const StartMessages&) = delete;

    // The QApplication is built: the messages go on as they came.
    void Finish()
    {
        qInstallMessageHandler(start_.previous);
        for (const HeldMessage& m : start_.held) {
            const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                             m.function.isNull() ? nullptr : m.function.constData(),
                                             m.category.isNull() ? nullptr : m.category.constData());
            qt_message_output(m.type, context, m.text);
        }
        starting = nullptr;
    }

private:
    Starting start_;
};

}  // namespace

struct Application::Impl {
    Impl(int& argc, char** argv, const std::string& name) : start(argc, argv, name), app(argc, argv)
    {
        start.Finish();
        // Qt has its own X connection now.
        ReleaseCheckedDisplay();
    }
    StartMessages start;
    QApplication app;
};

Application::Application(int& argc, char** argv, const std::string& name, const std::string& desktopId)
    : impl_(std::make_unique<Impl>(argc, argv, name))
{
    QCoreApplication::setApplicationName(QString::fromStdString(name));
    if (!desktopId.empty()) {
        QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
    }
    // Qt takes the user's locale for the C library too; the programs' printf and
    // strtod work with the decimal point whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
}

Application::~Application() = default;

std::string Application::Name() { return QCoreApplication::applicationName().toStdString(); }

}  // namespace toolkit
