/*
 * Creates a throwaway CUPS queue through the command line tools and removes it on destruction. The
 * constructor asks for the scheduler, adds the queue and only then redirects LPDEST; a failure on
 * the way leaves a reason in unavailable_, which also tells the destructor that there is nothing
 * to undo.
 */
#include "temporary_queue.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QUuid>

namespace spaltwerk::testing {

namespace {

// The PDF printer's description, for the same page geometry as the PDF queue; without it the
// queue is raw.
constexpr auto kModelFile = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
// The name lpadmin -m expects, which is not a path; the file above only shows whether the model is
// installed.
constexpr auto kModel = "lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd";

struct Result {
    bool ok = false;
    QString output;
};

Result runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Nothing to read: a command that would ask for a password fails at once instead.
    process.closeWriteChannel();
    // False after 30 seconds or when the program never started; the exit code counts only after a
    // normal exit.
    const bool finished = process.waitForFinished(30000);
    const bool ok =
        finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // A success may have empty output, which jobCount relies on; a silent failure gets Qt's error
    // text instead.
    return {ok, ok || !output.isEmpty() ? output : process.errorString()};
}

}  // namespace

TemporaryQueue::TemporaryQueue()
    : name_("spaltwerk-test-" + QUuid::createUuid().toString(QUuid::Id128).left(12)) {
    const Result scheduler = runProgram("lpstat", {"-r"});
    if (!scheduler.output.contains("scheduler is running")) {
        unavailable_ = "no print server can be reached: " + scheduler.output;
        return;
    }
    // The position of -E matters: after -p it enables the queue and lets it accept jobs, before it
    // would ask for encryption.
    QStringList arguments{"-p", name_, "-E", "-v", "file:/dev/null"};
    if (QFile::exists(kModelFile)) {
        arguments << "-m" << kModel << "-o"
                  << "PageSize=A4";
    }
    const Result added = runProgram("lpadmin", arguments);
    if (!added.ok) {
        unavailable_ = "cannot add a print queue: " + added.output;
        return;
    }
    // qgetenv gives an empty value for both an unset and an empty variable, so the flag keeps them
    // apart for the destructor.
    lpdestWasSet_ = qEnvironmentVariableIsSet("LPDEST");
    previousLpdest_ = qgetenv("LPDEST");
    qputenv("LPDEST", name_.toLocal8Bit());
}

TemporaryQueue::~TemporaryQueue() {
    if (!unavailable_.isEmpty()) {
        return;
    }
    lpdestWasSet_ ? qputenv("LPDEST", previousLpdest_) : qunsetenv("LPDEST");
    runProgram("lpadmin", {"-x", name_});
}

bool TemporaryQueue::run(const QString& program, QStringList arguments) const {
    return runProgram(program, arguments << name_).ok;
}

int TemporaryQueue::jobCount() const {
    const Result listed = runProgram("lpstat", {"-W", "all", "-o", name_});
    if (!listed.ok) {
        return -1;
    }
    // One line a job. Splitting an empty string still yields one element, hence the separate zero.
    return listed.output.isEmpty() ? 0 : static_cast<int>(listed.output.split('\n').size());
}

}  // namespace spaltwerk::testing
