#pragma once
// The zoom values of the view menu, in percent, and the steps of the zoom
// buttons along them.
#include <array>

namespace quillet {

inline constexpr std::array<int, 22> kZoomLadder{10,   25,   50,   75,    100,   200,  300,  400,
                                                 500,  600,  700,  800,   900,   1000, 2000, 3000,
                                                 4000, 5000, 7500, 10000, 20000, 30000};
inline constexpr int kZoomHome = 100;
inline constexpr int kZoomMinimum = kZoomLadder.front();
inline constexpr int kZoomMaximum = kZoomLadder.back();

enum class ZoomStep { In, Out };

// The next value along the ladder, staying at either end; 100 from a value
// that is not on the ladder.
int SteppedZoom(int current, ZoomStep step);

// The position of the value on the ladder, or -1.
int ZoomLadderIndex(int zoom);

}  // namespace quillet
