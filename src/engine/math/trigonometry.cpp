/*
 * Computes arc cosine, arc tangent and tangent in radians, mostly in single precision. Each
 * function sorts its argument into a range by its bits, reduces it to a small interval, evaluates
 * a polynomial or a ratio of two there, and puts back what the reduction took away. Atan2 takes
 * its angle from Atan and then picks the quadrant, while Tan leaves the series to TanKernel. Many
 * constants and intermediate values are split into a large part and a small rest, so the grouping
 * of the sums matters: regrouping them as if they were exact algebra would lose the low digits and
 * change the results.
 */
#include "engine/math/trigonometry.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Engine::Math {
namespace {

float FromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }
// Signed, so that a set sign bit reads as a negative number, even for -0. With that bit masked
// off, magnitudes compare as integers in the order of the floats, and NaN lies above infinity.
std::int32_t Bits(float value) { return std::bit_cast<std::int32_t>(value); }
/// Keeps the upper 12 bits of the mantissa, so that a product with it is exact.
float Truncated(float value) { return FromBits(std::bit_cast<std::uint32_t>(value) & 0xfffff000u); }

// The halves of pi and its fractions: a float close below, and the rest.
const float kPi = FromBits(0x40490fda), kHalfPiHigh = FromBits(0x3fc90fda), kHalfPiLow = FromBits(0x33a22168);
const float kQuarterPiHigh = FromBits(0x3f490fda), kQuarterPiLow = FromBits(0x33222168);
// Rounded to nearest, for atan2.
const float kPiNearest = FromBits(0x40490fdb), kHalfPiNearest = FromBits(0x3fc90fdb),
            kQuarterPiNearest = FromBits(0x3f490fdb), kPiNearestLow = FromBits(0xb3bbbd2e);
// Far below the last bit of the angles it is added to, so it leaves them unchanged when rounding
// to nearest.
constexpr float kTinyNudge = 1e-30f;

/// asin(sqrt z) / sqrt z - 1 over z, as a rational function of z = x² up to x = 1/2.
float AcosRatio(float z) {
  constexpr float p0 = 1.6666667163e-01f, p1 = -3.2556581497e-01f, p2 = 2.0121252537e-01f, p3 = -4.0055535734e-02f,
                  p4 = 7.9153501429e-04f, p5 = 3.4793309169e-05f;
  constexpr float q1 = -2.4033949375e+00f, q2 = 2.0209457874e+00f, q3 = -6.8828397989e-01f, q4 = 7.7038154006e-02f;
  // The leading factor z is part of the result, so callers get asin(x) as x + x * ratio, and a
  // ratio of 0 at z = 0.
  const float p = z * (p0 + z * (p1 + z * (p2 + z * (p3 + z * (p4 + z * p5)))));
  const float q = 1.0f + z * (q1 + z * (q2 + z * (q3 + z * q4)));
  return p / q;
}

/// tan(x + y) for |x + y| up to pi/4, y being what x leaves of the reduced angle; -1/tan when `sign` is -1.
float TanKernel(float x, float y, int sign) {
  constexpr float t[] = {3.3333334327e-01f, 1.3333334029e-01f,  5.3968254477e-02f, 2.1869488060e-02f, 8.8632395491e-03f,
                         3.5920790397e-03f, 1.4562094584e-03f,  5.8804126456e-04f, 2.4646313977e-04f, 7.8179444245e-05f,
                         7.1407252108e-05f, -1.8558637748e-05f, 2.5907305826e-05f};
  const std::int32_t hx = Bits(x), ix = hx & 0x7fffffff;
  if (ix < 0x39000000 && static_cast<int>(x) == 0) {  // |x| < 2^-13
    // Holds just for a zero x with `sign` -1, where the answer is infinite.
    if ((ix | (sign + 1)) == 0) return 1.0f / std::abs(x);
    if (sign == 1) return x;
    // -1/(x + y), carefully.
    const float w = x + y, z = Truncated(w), v = y - (z - x), a = -1.0f / w, s = Truncated(a);
    // The product s * z is exact because both factors are truncated, so the bracket is the true
    // error of s as the reciprocal, and adding a times it corrects s.
    return s + a * ((1.0f + s * z) + s * v);
  }
  // Near pi/4, tan(pi/4 - x) is the better series.
  const bool folded = ix >= 0x3f2ca140;  // |x| >= 0.6744
  if (folded) {
    if (hx < 0) {
      x = -x;
      y = -y;
    }
    // From here x is the distance to pi/4. The rest y is folded in, which is why it is cleared
    // afterwards.
    x = (kQuarterPiHigh - x) + (kQuarterPiLow - y);
    y = 0;
    // So close to pi/4 the tangent is 1 - 2x, and its negative reciprocal -(1 + 2x). `hx` was read
    // before x was flipped, so the first factor still restores the argument's sign.
    if (std::abs(x) < 0x1p-13f) return static_cast<float>(1 - ((hx >> 30) & 2)) * sign * (1.0f - 2 * sign * x);
  }
  const float z = x * x, w = z * z;
  // Odd and even terms are summed apart in powers of x^4 and joined below; changing the grouping
  // changes the rounding.
  float r = t[1] + w * (t[3] + w * (t[5] + w * (t[7] + w * (t[9] + w * t[11]))));
  float v = z * (t[2] + w * (t[4] + w * (t[6] + w * (t[8] + w * (t[10] + w * t[12])))));
  float s = z * x;
  r = y + z * (s * (r + v) + y);
  r += t[0] * s;
  const float sum = x + r;
  if (folded) {
    v = static_cast<float>(sign);
    // Rearranges (1 - t) / (1 + t), with t the tangent of the reduced x, into 1 minus a small
    // term, which loses fewer digits; a v of -1 gives the negative reciprocal in the same way.
    return static_cast<float>(1 - ((hx >> 30) & 2)) * (v - 2.0f * (x - (sum * sum / (sum + v) - r)));
  }
  if (sign == 1) return sum;
  // -1/(x + r), carefully.
  const float high = Truncated(sum);
  v = r - (high - x);
  // The same correction as for tiny arguments: a truncated reciprocal plus its error, since a
  // plain -1 / sum would round twice.
  const float a = -1.0f / sum, t0 = Truncated(a);
  s = 1.0f + t0 * high;
  return t0 + a * (s + t0 * v);
}

}  // namespace

float Acos(float x) {
  const std::int32_t hx = Bits(x), ix = hx & 0x7fffffff;
  if (ix == 0x3f800000) return hx > 0 ? 0.0f : kPi + 2.0f * kHalfPiLow;
  // Nothing is clamped: a cosine that rounding has pushed just past 1 gives NaN, as does a NaN, so
  // callers must deal with nearly equal directions first.
  if (ix > 0x3f800000) return std::numeric_limits<float>::quiet_NaN();
  if (ix < 0x3f000000) {  // |x| < 1/2
    if (ix <= 0x23000000) return kHalfPiHigh + kHalfPiLow;
    const float r = AcosRatio(x * x);
    // This is pi/2 - asin(x), with the low part of pi/2 joined to the small terms before the large
    // one.
    return kHalfPiHigh - (x - (kHalfPiLow - x * r));
  }
  if (hx < 0) {
    // Uses acos(x) = pi - 2 asin(sqrt((1 + x) / 2)), as the series is good up to 1/2 alone. For
    // -0.5 the root is 0.5, its arc sine pi/6 and the result 2 pi/3.
    const float z = (1.0f + x) * 0.5f, s = std::sqrt(z), w = AcosRatio(z) * s - kHalfPiLow;
    return kPi - 2.0f * (s + w);
  }
  const float z = (1.0f - x) * 0.5f, s = std::sqrt(z), high = Truncated(s);
  // c is what truncating the root left out: `high` squares exactly, so z - high * high keeps the
  // digits that s had rounded off.
  const float c = (z - high * high) / (s + high), w = AcosRatio(z) * s + c;
  return 2.0f * (high + w);
}

float Atan(float x) {
  // atan of 1/2, 1, 3/2 and infinity, each split into a float and the rest.
  static constexpr std::uint32_t kHigh[] = {0x3eed6338, 0x3f490fda, 0x3f7b985e, 0x3fc90fda};
  static constexpr std::uint32_t kLow[] = {0x31ac3769, 0x33222168, 0x33140fb4, 0x33a22168};
  constexpr float a[] = {3.3333334327e-01f, -2.0000000298e-01f, 1.4285714924e-01f, -1.1111110449e-01f,
                         9.0908870101e-02f, -7.6918758452e-02f, 6.6610731184e-02f, -5.8335702866e-02f,
                         4.9768779427e-02f, -3.6531571299e-02f, 1.6285819933e-02f};
  const std::int32_t hx = Bits(x), ix = hx & 0x7fffffff;
  if (ix >= 0x4c000000) {  // |x| >= 2^25
    // Passes a NaN on; other huge arguments, infinity included, give a quarter turn with their
    // sign.
    if (ix > 0x7f800000) return x + x;
    const float edge = FromBits(kHigh[3]) + FromBits(kLow[3]);
    return hx > 0 ? edge : -edge;
  }
  int part = -1;
  if (ix < 0x3ee00000) {  // |x| < 7/16
    // Too small for the series to matter; returning x itself also keeps the sign of a zero.
    if (ix < 0x31000000) return x;
  } else {
    x = std::abs(x);
    if (ix < 0x3f300000) {  // up to 11/16
      part = 0;
      // Each range uses atan(x) = atan(c) + atan((x - c) / (1 + c * x)), here with c = 1/2 and
      // both halves doubled. For x = 2 the third range has c = 3/2 and leaves 0.5 / 4 = 0.125.
      x = (2.0f * x - 1.0f) / (2.0f + x);
    } else if (ix < 0x3f980000) {  // up to 19/16
      part = 1;
      x = (x - 1.0f) / (x + 1.0f);
    } else if (ix < 0x401c0000) {  // up to 39/16
      part = 2;
      x = (x - 1.5f) / (1.0f + 1.5f * x);
    } else {
      part = 3;
      x = -1.0f / x;
    }
  }
  const float z = x * x, w = z * z;
  const float odd = z * (a[0] + w * (a[2] + w * (a[4] + w * (a[6] + w * (a[8] + w * a[10])))));
  const float even = w * (a[1] + w * (a[3] + w * (a[5] + w * (a[7] + w * a[9]))));
  if (part < 0) return x - x * (odd + even);
  // The small terms are gathered before the large part of atan(c) joins them. `hx` still has the
  // sign that std::abs removed.
  const float result = FromBits(kHigh[part]) - ((x * (odd + even) - FromBits(kLow[part])) - x);
  return hx < 0 ? -result : result;
}

float Atan2(float y, float x) {
  const std::int32_t hx = Bits(x), ix = hx & 0x7fffffff, hy = Bits(y), iy = hy & 0x7fffffff;
  if (ix > 0x7f800000 || iy > 0x7f800000) return x + y;
  // With x exactly 1 the quotient is y, so Atan's own sign handling is enough.
  if (hx == 0x3f800000) return Atan(y);
  // Bit 0: y is negative; bit 1: x is.
  const int quadrant = ((hy >> 31) & 1) | ((hx >> 30) & 2);
  // Must come before the test for a zero x, so that two zeros get 0 or pi by the sign of x, not a
  // quarter turn. The sign of y survives: -0 over -1 gives -pi.
  if (iy == 0) {
    if (quadrant < 2) return y;
    return quadrant == 2 ? kPiNearest + kTinyNudge : -kPiNearest - kTinyNudge;
  }
  if (ix == 0) return hy < 0 ? -kHalfPiNearest - kTinyNudge : kHalfPiNearest + kTinyNudge;
  if (ix == 0x7f800000) {
    if (iy == 0x7f800000) {
      constexpr float kTurns[] = {1, -1, 3, -3};
      // Two infinities count as a diagonal: the quadrant picks 1, -1, 3 or -3 eighths of a turn.
      return kTurns[quadrant] * kQuarterPiNearest + (quadrant & 1 ? -kTinyNudge : kTinyNudge);
    }
    constexpr float kZeros[] = {0.0f, -0.0f};
    if (quadrant < 2) return kZeros[quadrant];
    return quadrant == 2 ? kPiNearest + kTinyNudge : -kPiNearest - kTinyNudge;
  }
  if (iy == 0x7f800000) return hy < 0 ? -kHalfPiNearest - kTinyNudge : kHalfPiNearest + kTinyNudge;
  // Roughly the power of two of |y / x|. Beyond 60 either way, the quotient could overflow or no
  // longer affect the angle, so the limit stands in for it. With a positive x a tiny quotient is
  // itself the answer and is still divided out.
  const int exponents = (iy - ix) >> 23;
  float z;
  if (exponents > 60) {
    z = kHalfPiNearest + 0.5f * kPiNearestLow;
  } else if (hx < 0 && exponents < -60) {
    z = 0;
  } else {
    z = Atan(std::abs(y / x));
  }
  // z is the angle for positive x and y, mirrored here into the real quadrant. For (-1, -1), z =
  // pi/4 and the last case gives -3 pi/4.
  switch (quadrant) {
    case 0: return z;
    case 1: return -z;
    case 2: return kPiNearest - (z - kPiNearestLow);
    default: return (z - kPiNearestLow) - kPiNearest;
  }
}

float Tan(float radians) {
  const std::int32_t ix = Bits(radians) & 0x7fffffff;
  if (ix <= 0x3f490fda) return TanKernel(radians, 0, 1);  // |x| <= pi/4
  // Infinity and NaN both become NaN.
  if (ix >= 0x7f800000) return radians - radians;
  // Less than 3/4 pi away, the angle is one quarter turn from the kernel's range.
  constexpr float kHalfPi1 = 1.5707855225e+00f, kHalfPi1Rest = 1.0804334124e-05f, kHalfPi2 = 1.0804273188e-05f,
                  kHalfPi2Rest = 6.0770999344e-11f;
  if (ix < 0x4016cbe4) {
    const float sign = radians > 0 ? 1.0f : -1.0f;
    // Subtracting pi/2 in pieces keeps digits that one rounded constant would lose. A quarter turn
    // changes tan into -1 / tan, hence the -1 passed on.
    float z = radians - sign * kHalfPi1, high, low;
    if ((ix & 0xfffffff0) != 0x3fc90fd0) {
      high = z - sign * kHalfPi1Rest;
      low = (z - high) - sign * kHalfPi1Rest;
    } else {  // close to pi/2, where more of its digits are needed
      z -= sign * kHalfPi2;
      high = z - sign * kHalfPi2Rest;
      low = (z - high) - sign * kHalfPi2Rest;
    }
    return TanKernel(high, low, -1);
  }
  // Larger angles are reduced in double. For 3 radians, 1.91 quarter turns round to 2 and leave
  // -0.1416; an even count keeps the plain tangent, about -0.1425.
  const double turns = std::nearbyint(radians / (M_PI / 2));
  const double rest = radians - turns * (M_PI / 2);
  const float high = static_cast<float>(rest), low = static_cast<float>(rest - high);
  // Compared with 0 because fmod gives -1 for negative odd counts.
  return TanKernel(high, low, std::fmod(turns, 2.0) == 0 ? 1 : -1);
}

}  // namespace Engine::Math

// These global functions pass their arguments on unchanged, in radians.
float KestrovaAcosf(float x) { return Engine::Math::Acos(x); }
float KestrovaAtanf(float x) { return Engine::Math::Atan(x); }
float KestrovaAtan2f(float y, float x) { return Engine::Math::Atan2(y, x); }
float KestrovaTanf(float radians) { return Engine::Math::Tan(radians); }
