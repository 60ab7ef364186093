#pragma once

/// The inverse and tangent functions that the game's simulation uses, in radians as the C library's are. The C
/// library's float versions of these round otherwise on x86-64 and on ARM64, so a match that called them would part
/// ways on the two after a few seconds. These give the bits that the x86-64 one gives, on either processor: the
/// reductions and polynomials of the classic freely distributable fdlibm float code (Sun Microsystems, 1993:
/// "Permission to use, copy, modify, and distribute this software is freely granted, provided that this notice is
/// preserved"), in plain float arithmetic, which every build does without contraction.
namespace Engine::Math {

/// 0 to pi.
float Acos(float x);
/// -pi/2 to pi/2.
float Atan(float x);
/// -pi to pi, with the C library's signs for zeros and infinities.
float Atan2(float y, float x);
/// Bit for bit the x86-64 library's within 3/4 pi of 0, which is all the game asks; beyond that the same on both
/// processors, but reduced in double.
float Tan(float radians);

}  // namespace Engine::Math

/// What Bullet, when compiled from source, calls in place of the C library's float functions, so that its kinematic
/// bodies turn alike on both processors too (cmake/bullet_source.cmake).
extern "C" {
float KestrovaAcosf(float x);
float KestrovaAtanf(float x);
float KestrovaAtan2f(float y, float x);
float KestrovaTanf(float radians);
}
