#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace spaltwerk::testing {

// A print queue of a test's own on the print server that the environment names (CUPS_SERVER
// or the local scheduler), writing to /dev/null, made this process's default printer (LPDEST)
// for its lifetime; the server's own default stays as it is. Deleted again, its jobs with it.
class TemporaryQueue {
  public:
    TemporaryQueue();
    ~TemporaryQueue();
    TemporaryQueue(const TemporaryQueue&) = delete;
    TemporaryQueue& operator=(const TemporaryQueue&) = delete;

    // Empty when the queue is there; otherwise why it could not be made (no print server, no
    // right to add a queue), for a test to report itself skipped.
    const QString& unavailable() const { return unavailable_; }
    const QString& name() const { return name_; }

    // Runs a CUPS command on the queue (cupsreject, cupsaccept, cupsdisable, cupsenable...),
    // the queue's name last; false when it fails.
    [[nodiscard]] bool run(const QString& program, QStringList arguments = {}) const;
    // The jobs on the queue, finished ones included; -1 when the server cannot be asked.
    int jobCount() const;

  private:
    QString name_;
    QString unavailable_;
    bool lpdestWasSet_ = false;
    QByteArray previousLpdest_;
};

}  // namespace spaltwerk::testing
