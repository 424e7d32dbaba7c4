#pragma once
// What the document controller asks of the drawing area. The editor's viewer
// implements it on the screen; tests record the calls.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "editor/editing/viewer/rubber_band.h"
#include "editor/editing/viewer/view_transform.h"
#include "editor/model/vec_point.h"

namespace quillet {

class Model;

// A background picture and how it is shown under the document.
struct BackgroundSettings {
  std::filesystem::path imagePath;
  int dpi = 100;
  int contrast = 50;
  int brightness = 85;
  int position = 1;  // 1 top left, 2 top right, 3 bottom left, 4 bottom right, 5 centre
};

class ViewerPort {
 public:
  virtual ~ViewerPort() = default;

  // --- one redraw: clear, then the document, then the selection on top ---
  virtual void Clear() = 0;
  virtual void DrawModel(const Model& model, bool selected) = 0;
  virtual void DrawPointMarker(const VecPoint& point) = 0;

  // --- view settings ---
  virtual void SetEditSize(int32_t editSize) = 0;
  virtual void SetAreaSize(int32_t areaSize) = 0;
  virtual void SetGrid(int32_t pitch, bool show) = 0;
  virtual void SetWriteOrder(bool show) = 0;
  // Loads and shows the picture; false when it cannot be loaded (the view
  // then has no background).
  virtual bool SetBackground(const BackgroundSettings& background) = 0;
  virtual void ClearBackground() = 0;
  virtual void ScrollToOrigin() = 0;
  virtual void SetZoom(int zoom) = 0;

  // --- what the editing tools need ---
  // The mapping between model coordinates and pixels of the drawing area.
  virtual const ViewTransform& Transform() const = 0;
  // Shows `band`, or removes it when it is shown already. Clear drops every
  // preview.
  virtual void ToggleRubberBand(const RubberBand& band) = 0;
};

}  // namespace quillet
