#include "platform/desktop/window_bus.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <optional>

#include "platform/desktop/bus_names.h"
#include "platform/desktop/copy_data_receiver.h"

namespace platform::desktop {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The checks that need no bus: the payload limit and a usable class name.
std::optional<WindowAddress> AddressForSending(std::u16string_view className, const QByteArray& payload) {
  if (payload.size() > kMaxCopyDataBytes) return std::nullopt;
  return WindowAddressOf(className);
}

QDBusMessage CopyDataCall(const WindowAddress& address, std::uint64_t dwData, const QByteArray& payload) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      ToQString(address.busName), ToQString(address.objectPath), kWindowInterface, kCopyDataMethod);
  call << QVariant::fromValue(qulonglong{dwData}) << QVariant(payload);
  // A window that is not running is "not found"; the bus must not try to
  // start a program for the name.
  call.setAutoStartService(false);
  return call;
}

int TimeoutMilliseconds(std::chrono::milliseconds timeout) {
  // QtDBus reads -1 as its own 25 s default; keep every value ours.
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 1, INT_MAX));
}

CopyDataStatus StatusOfError(const QDBusMessage& reply) {
  if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
    return CopyDataStatus::NoWindow;
  switch (QDBusError(reply).type()) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut: return CopyDataStatus::TimedOut;
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
      // The name's owner left, or is something other than a window.
      return CopyDataStatus::NoWindow;
    case QDBusError::Disconnected:
    case QDBusError::NoServer: return CopyDataStatus::BusUnavailable;
    default: return CopyDataStatus::Refused;
  }
}

CopyDataResult ResultOfReply(const QDBusMessage& reply) {
  if (reply.type() != QDBusMessage::ReplyMessage) return {StatusOfError(reply), 0};
  const QList<QVariant> arguments = reply.arguments();
  if (arguments.size() != 1 || reply.signature() != QLatin1String("x")) return {CopyDataStatus::Refused, 0};
  return {CopyDataStatus::Delivered, arguments.front().toLongLong()};
}

EndpointStatus EndpointStatusOf(NameClaim claim) {
  switch (claim) {
    case NameClaim::Claimed: return EndpointStatus::Registered;
    case NameClaim::Taken: return EndpointStatus::AlreadyOwned;
    case NameClaim::Refused: return EndpointStatus::Refused;
    case NameClaim::BusUnavailable: return EndpointStatus::BusUnavailable;
  }
  return EndpointStatus::Refused;
}

}  // namespace

NameLookup FindWindow(std::u16string_view className) { return LookUpNameOwner(WindowBusName(className)); }

CopyDataResult SendCopyData(std::u16string_view className, std::uint64_t dwData, const QByteArray& payload,
                            std::chrono::milliseconds timeout) {
  const auto address = AddressForSending(className, payload);
  if (!address) return {CopyDataStatus::Refused, 0};
  const auto bus = ConnectedSessionBus();
  if (!bus) return {CopyDataStatus::BusUnavailable, 0};
  return ResultOfReply(
      bus->call(CopyDataCall(*address, dwData, payload), QDBus::Block, TimeoutMilliseconds(timeout)));
}

CopyDataStatus PostCopyData(std::u16string_view className, std::uint64_t dwData, const QByteArray& payload) {
  const auto address = AddressForSending(className, payload);
  if (!address) return CopyDataStatus::Refused;
  const auto bus = ConnectedSessionBus();
  if (!bus) return CopyDataStatus::BusUnavailable;
  // Without a reply there is no error to read, so the owner is checked first.
  switch (LookUpNameOwner(address->busName)) {
    case NameLookup::Owned: break;
    case NameLookup::NotOwned: return CopyDataStatus::NoWindow;
    case NameLookup::BusUnavailable: return CopyDataStatus::BusUnavailable;
  }
  // send() marks a method call as expecting no reply.
  return bus->send(CopyDataCall(*address, dwData, payload)) ? CopyDataStatus::Delivered
                                                            : CopyDataStatus::BusUnavailable;
}

WindowEndpoint::WindowEndpoint(std::u16string_view className, CopyDataHandler handler)
    : address_(WindowAddressOf(className)),
      receiver_(std::make_unique<CopyDataReceiver>(std::move(handler))) {}

WindowEndpoint::~WindowEndpoint() { Unregister(); }

EndpointStatus WindowEndpoint::Register() {
  if (registered_) return EndpointStatus::Registered;
  if (!address_) return EndpointStatus::Refused;
  auto bus = ConnectedSessionBus();
  if (!bus) return EndpointStatus::BusUnavailable;
  // The object is in place before the name appears, so no caller that found
  // the window meets a missing object.
  const QString path = ToQString(address_->objectPath);
  if (!bus->registerObject(path, kWindowInterface, receiver_.get(), QDBusConnection::ExportScriptableSlots))
    return EndpointStatus::AlreadyOwned;
  const NameClaim claim = ClaimName(address_->busName);
  if (claim == NameClaim::Claimed) {
    registered_ = true;
    return EndpointStatus::Registered;
  }
  bus->unregisterObject(path);
  return EndpointStatusOf(claim);
}

void WindowEndpoint::Unregister() {
  if (!registered_) return;
  registered_ = false;
  ReleaseName(address_->busName);
  if (auto bus = ConnectedSessionBus()) bus->unregisterObject(ToQString(address_->objectPath));
}

}  // namespace platform::desktop
