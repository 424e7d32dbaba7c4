#pragma once
// The rounding and angle rules of the editor's integer geometry, in one
// place: coordinates are int32 micrometres, angles int32 thousandths of a
// degree (canonical range -180000..180000), scale factors int percentages.
#include <cmath>
#include <cstdint>

namespace quillet {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int32_t kFullTurn = 360000;
inline constexpr int32_t kHalfTurn = 180000;

// Half away from zero: add 0.5 when positive, subtract it otherwise, then
// truncate. Values beyond int32 saturate instead of wrapping.
int32_t RoundHalfAwayFromZero(double value);

// Toward zero, saturating like the rounding above.
int32_t TruncateTowardZero(double value);

// a mod 360000 with the sign of the dividend, then into -180000..180000.
int32_t NormaliseAngle(int64_t angle);

// cos and sin of an angle, with the residue of floating-point pi removed so
// that quarter turns are exact (cos 90° is 0, not 6e-17).
double ExactCos(double radians);
double ExactSin(double radians);

inline double AngleToRadians(double thousandthsOfDegree) { return thousandthsOfDegree * kPi / 180000.0; }

// value x percent / 100, truncated toward zero, computed without overflow.
int32_t ScaleTruncated(int32_t value, int32_t percent);

// a + b, held inside int32 instead of wrapping.
int32_t AddSaturating(int32_t a, int32_t b);

// The direction of the vector (dx, dy) in thousandths of a degree, rounded
// half away from zero, in -180000..180000.
int32_t DirectionAngle(double dx, double dy);

}  // namespace quillet
