#pragma once
// The object a window endpoint exports: it takes CopyData calls off the bus,
// screens them and passes the rest to the endpoint's handler.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QString>
#include <deque>

#include "platform/desktop/window_bus.h"

namespace platform::desktop {

// The interface and method of the window object; the sender builds its calls
// from the same names.
inline constexpr char kWindowInterface[] = "org.marksuite.Window";
inline constexpr char kCopyDataMethod[] = "CopyData";

// Calls that wait while the bus tells who their sender is. Calls beyond this
// get 0 at once: a flood must not grow the queue without end.
inline constexpr std::size_t kMaxCallsAwaitingSender = 64;

class CopyDataReceiver : public QObject, protected QDBusContext {
  Q_OBJECT

 public:
  explicit CopyDataReceiver(CopyDataHandler handler);

 public slots:
  // Exported as CopyData(t, ay) -> x. Returns 0 without calling the handler
  // for an oversized payload or a caller running as another user.
  Q_SCRIPTABLE qlonglong CopyData(qulonglong dwData, const QByteArray& payload);

 private:
  enum class Sender { Unknown, Asking, ThisUser, OtherUser };
  struct AwaitingCall {
    QDBusMessage call;
    qulonglong dwData = 0;
    QByteArray payload;
  };

  // What is known of a sender, by its unique name (never reused on a bus).
  Sender SenderState(const QString& sender) const;
  void AskForSenderUser(const QString& sender);
  void TakeSenderUser(QDBusConnection bus, const QString& sender, bool thisUser);
  qlonglong Handle(qulonglong dwData, const QByteArray& payload);

  CopyDataHandler handler_;
  QHash<QString, Sender> senders_;
  std::deque<AwaitingCall> awaiting_;
};

}  // namespace platform::desktop
