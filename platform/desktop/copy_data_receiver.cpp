#include "platform/desktop/copy_data_receiver.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace platform::desktop {

CopyDataReceiver::CopyDataReceiver(CopyDataHandler handler) : handler_(std::move(handler)) {}

qlonglong CopyDataReceiver::CopyData(qulonglong dwData, const QByteArray& payload) {
  if (payload.size() > kMaxCopyDataBytes || !CallerIsThisUser() || !handler_) return 0;
  // An exception must not unwind through Qt's event dispatch; like a window
  // procedure that failed, the message counts as not handled.
  try {
    return handler_(dwData, payload);
  } catch (...) {
    return 0;
  }
}

// The session bus normally admits only its own user, but a bus configured to
// accept others must not let them drive this program.
bool CopyDataReceiver::CallerIsThisUser() const {
  if (!calledFromDBus()) return false;
  QDBusConnectionInterface* busInterface = connection().interface();
  if (busInterface == nullptr) return false;
  const QDBusReply<uint> uid = busInterface->serviceUid(message().service());
  return uid.isValid() && uid.value() == ::getuid();
}

}  // namespace platform::desktop
