// Qt's messages during the start: held under a lock, then let out, or turned into the program's own last line.
#include "StartMessages.hpp"

#include "NoDisplay.hpp"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// One message of Qt's, as it was logged.
struct HeldMessage {
    QtMsgType type;       // the message's kind
    const char* file;     // where it was logged; Qt's static strings
    int line;
    const char* function;
    const char* category; // the logging category, such as "qt.qpa.plugin"
    QString text;         // the message itself
};
QList<HeldMessage> HeldMessages;              // what Qt said so far during the start
std::mutex HeldMessagesLock;                   // Qt may log from its event thread too
QtMessageHandler MessagesAfterStart = nullptr; // the handler the messages go to after the start

// The message handler while Qt opens the window system: holds what it says,
// and turns its failure to find any into the program's own line and status 1.
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(HeldMessagesLock);
    if (type == QtFatalMsg) {
        QStringList said;
        for (const HeldMessage& message : std::as_const(HeldMessages))
            said << message.text;
        const QByteArray line = "ravnosum: " + NoDisplayLine(said, text).toLocal8Bit() + '\n';
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        // Nothing of the half-made application object is left to tidy up.
        std::_Exit(EXIT_FAILURE);
    }
    HeldMessages.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

void HoldStartMessages() { MessagesAfterStart = qInstallMessageHandler(HoldStartMessage); }

void ReleaseStartMessages()
{
    qInstallMessageHandler(MessagesAfterStart);
    QList<HeldMessage> held;
    {
        const std::lock_guard lock(HeldMessagesLock);
        held = std::exchange(HeldMessages, {});
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        if (MessagesAfterStart)
            MessagesAfterStart(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}
