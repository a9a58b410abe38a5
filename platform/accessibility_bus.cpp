#include "accessibility_bus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaObject>
#include <QString>
#include <memory>
// Qt's platform layer: the root-window property as its accessibility bridge reads it, and the bridge.
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformnativeinterface.h>
#include <QtGui/private/qguiapplication_p.h>

namespace brambix {
namespace {

constexpr char kAccessibilityBusVariable[] = "AT_SPI_BUS_ADDRESS";

// Qt before 6.8 announces a bus handed to it by AT_SPI_BUS_ADDRESS before its bridge listens for
// the announcement, so the bridge never turns on: tell it once more.
void TurnOnAccessibilityBridge() {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  QPlatformAccessibility* bridge = integration != nullptr ? integration->accessibility() : nullptr;
  auto* bridgeObject = dynamic_cast<QObject*>(bridge);
  if (bridgeObject != nullptr && !bridge->isActive()) {
    QMetaObject::invokeMethod(bridgeObject, "enabledChanged", Q_ARG(bool, true));
  }
#endif
}

}  // namespace

bool KeepSessionBusFromAutolaunching() {
  // libdbus takes the session bus from its variable or, where a user bus runs, from the socket
  // $XDG_RUNTIME_DIR/bus; with neither it autolaunches one.
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    return true;
  }
  const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"))) {
    return true;
  }
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  return false;
}

void ReachAccessibilityBusFromRootWindow() {
  if (qEnvironmentVariableIsEmpty(kAccessibilityBusVariable)) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // The X platform gives the property, or nothing; others give nothing.
    const std::unique_ptr<QByteArray> address(
        native != nullptr ? static_cast<QByteArray*>(native->nativeResourceForIntegration("AtspiBus")) : nullptr);
    if (!address || address->isEmpty()) {
      return;  // no screen reader's bus: accessibility stays off, as it would with a session bus
    }
    qputenv(kAccessibilityBusVariable, *address);
  }
  TurnOnAccessibilityBridge();
}

}  // namespace brambix
