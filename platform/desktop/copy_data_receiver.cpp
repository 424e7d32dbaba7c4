#include "platform/desktop/copy_data_receiver.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <iterator>

namespace platform::desktop {
namespace {

// Senders remembered at most; a bus with this many clients of ours is no
// desktop session, so forgetting the settled ones now and then costs little.
constexpr qsizetype kMaxRememberedSenders = 1024;
constexpr int kSenderQueryTimeoutMs = 5000;

QDBusMessage SenderUserQuery(const QString& sender) {
  QDBusMessage query = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixUser"));
  query << sender;
  return query;
}

}  // namespace

CopyDataReceiver::CopyDataReceiver(CopyDataHandler handler) : handler_(std::move(handler)) {}

// The session bus normally admits only its own user, but a bus configured to
// accept others must not let them drive this program. Who a sender is comes
// from the bus daemon, asked once per sender and without waiting: a thread
// that waited here would stop reading its connection, and a sender that
// floods it would then hold the reply back for good.
qlonglong CopyDataReceiver::CopyData(qulonglong dwData, const QByteArray& payload) {
  if (payload.size() > kMaxCopyDataBytes || !handler_ || !calledFromDBus()) return 0;
  const QString sender = message().service();
  if (sender == connection().baseService()) return Handle(dwData, payload);
  switch (SenderState(sender)) {
    case Sender::ThisUser: return Handle(dwData, payload);
    case Sender::OtherUser: return 0;
    case Sender::Unknown:
    case Sender::Asking: break;
  }
  if (awaiting_.size() >= kMaxCallsAwaitingSender) return 0;
  setDelayedReply(true);
  awaiting_.push_back({message(), dwData, payload});
  if (SenderState(sender) == Sender::Unknown) AskForSenderUser(sender);
  return 0;
}

CopyDataReceiver::Sender CopyDataReceiver::SenderState(const QString& sender) const {
  return senders_.value(sender, Sender::Unknown);
}

void CopyDataReceiver::AskForSenderUser(const QString& sender) {
  if (senders_.size() >= kMaxRememberedSenders) {
    for (auto it = senders_.begin(); it != senders_.end();)
      it = it.value() == Sender::Asking ? std::next(it) : senders_.erase(it);
  }
  senders_.insert(sender, Sender::Asking);
  QDBusConnection bus = connection();
  auto* watcher =
      new QDBusPendingCallWatcher(bus.asyncCall(SenderUserQuery(sender), kSenderQueryTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, bus, sender](QDBusPendingCallWatcher* finished) {
            const QDBusPendingReply<uint> uid = *finished;
            finished->deleteLater();
            TakeSenderUser(bus, sender, uid.isValid() && uid.value() == ::getuid());
          });
}

// Answers the sender's waiting calls in the order they came.
void CopyDataReceiver::TakeSenderUser(QDBusConnection bus, const QString& sender, bool thisUser) {
  senders_.insert(sender, thisUser ? Sender::ThisUser : Sender::OtherUser);
  std::deque<AwaitingCall> answered;
  for (auto it = awaiting_.begin(); it != awaiting_.end();) {
    if (it->call.service() == sender) {
      answered.push_back(std::move(*it));
      it = awaiting_.erase(it);
    } else {
      ++it;
    }
  }
  for (AwaitingCall& waiting : answered) {
    const qlonglong result = thisUser ? Handle(waiting.dwData, waiting.payload) : 0;
    if (waiting.call.isReplyRequired()) bus.send(waiting.call.createReply(QVariant::fromValue(result)));
  }
}

qlonglong CopyDataReceiver::Handle(qulonglong dwData, const QByteArray& payload) {
  // An exception must not unwind through Qt's event dispatch; like a window
  // procedure that failed, the message counts as not handled.
  try {
    return handler_(dwData, payload);
  } catch (...) {
    return 0;
  }
}

}  // namespace platform::desktop
