#pragma once
// The object a window endpoint exports: it takes CopyData calls off the bus,
// screens them and passes the rest to the endpoint's handler.
#include <QDBusContext>
#include <QObject>

#include "platform/desktop/window_bus.h"

namespace platform::desktop {

// The interface and method of the window object; the sender builds its calls
// from the same names.
inline constexpr char kWindowInterface[] = "org.marksuite.Window";
inline constexpr char kCopyDataMethod[] = "CopyData";

class CopyDataReceiver : public QObject, protected QDBusContext {
  Q_OBJECT

 public:
  explicit CopyDataReceiver(CopyDataHandler handler);

 public slots:
  // Exported as CopyData(t, ay) -> x. Returns 0 without calling the handler
  // for an oversized payload or a caller running as another user.
  Q_SCRIPTABLE qlonglong CopyData(qulonglong dwData, const QByteArray& payload);

 private:
  bool CallerIsThisUser() const;

  CopyDataHandler handler_;
};

}  // namespace platform::desktop
