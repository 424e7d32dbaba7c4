/*
 * Rounds the primary screen's logical dots per inch to a whole number, and falls back to the
 * design density when there is no screen or the result is not positive.
 */
#include "editor/shell/desktop/screen_density.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "editor/shell/density_scale.h"

namespace quillet {

int ScreenDensity() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return kDesignDensity;
  const int density = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
  return density > 0 ? density : kDesignDensity;
}

}  // namespace quillet
