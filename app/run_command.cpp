/*
 * Wraps a command in an event sent to a short-lived receiver, so that it runs inside
 * Application::notify, which catches a std::exception that the command throws.
 */
#include "run_command.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace spaltwerk::app {

namespace {

QEvent::Type commandEventType() {
    // Static, because each call to registerEventType hands out another number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class CommandEvent : public QEvent {
  public:
    explicit CommandEvent(const std::function<void()>& command)
        : QEvent(commandEventType()), command(command) {}

    // A reference is enough because sendEvent runs the command before it returns; a posted event
    // could outlive it.
    const std::function<void()>& command;
};

class CommandReceiver : public QObject {
  protected:
    bool event(QEvent* event) override {
        if (event->type() != commandEventType()) {
            return QObject::event(event);
        }
        static_cast<CommandEvent*>(event)->command();
        return true;
    }
};

}  // namespace

void runCommand(const std::function<void()>& command) {
    CommandReceiver receiver;
    CommandEvent event(command);
    QCoreApplication::sendEvent(&receiver, &event);
}

}  // namespace spaltwerk::app
