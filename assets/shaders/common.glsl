// Stands in front of every shader. A shader is one file that is compiled twice, with VERTEX and with FRAGMENT defined.
//
// Textures arrive premultiplied by their alpha, and a shader writes a premultiplied colour.
// Uniforms that start with "u_" are set by the engine; those that start with "_" are material properties.
// A property that the material leaves unset is zero (a texture: white) unless a line gives its default:
//   #pragma default _Gloss 0.2
//   #pragma default _Detail clear
precision highp float;

#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

uniform vec3 u_CameraPosition;
uniform float u_Time;
uniform vec3 u_FogColor;
uniform vec3 u_Fog;  // start, 1 / (end - start), greatest amount

const int kMaxLights = 3;
uniform vec3 u_ToLight[kMaxLights];
uniform vec3 u_LightColor[kMaxLights];
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
float FogAt(float away) { return clamp((away - u_Fog.x) * u_Fog.y, 0.0, 1.0) * u_Fog.z; }

// Ambient and direct light on a surface. `wrap` (0..1) carries the light round to the side that faces away.
vec3 Illumination(vec3 normal, float wrap) {
  vec3 light = mix(u_AmbientGround, u_AmbientSky, normal.y * 0.5 + 0.5);
  for (int i = 0; i < kMaxLights; ++i) {
    light += u_LightColor[i] * max((dot(normal, u_ToLight[i]) + wrap) / (1.0 + wrap), 0.0);
  }
  return light;
}

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_ViewProjection;

#ifdef SKINNED
layout(location = 4) in uvec4 a_Bones;
layout(location = 5) in vec4 a_Weights;
uniform vec4 u_Bones[3 * MAX_BONES];  // the three rows of each bone's bind-to-world matrix

vec4 SkinRow(uint row) {
  uvec4 at = a_Bones * 3u + row;
  return u_Bones[at.x] * a_Weights.x + u_Bones[at.y] * a_Weights.y + u_Bones[at.z] * a_Weights.z +
         u_Bones[at.w] * a_Weights.w;
}

void ToWorld(out vec3 position, out vec3 normal) {
  mat3x4 skin = mat3x4(SkinRow(0u), SkinRow(1u), SkinRow(2u));
  position = vec4(a_Position, 1.0) * skin;
  normal = normalize(vec4(a_Normal, 0.0) * skin);
}
#else
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;

void ToWorld(out vec3 position, out vec3 normal) {
  position = (u_Model * vec4(a_Position, 1.0)).xyz;
  normal = normalize(u_NormalMatrix * a_Normal);
}
#endif

vec3 WorldPosition() {
  vec3 position, normal;
  ToWorld(position, normal);
  return position;
}

vec4 ToClip(vec3 world) { return u_ViewProjection * vec4(world, 1.0); }
vec2 MainUv() { return a_Uv * _MainTex_ST.xy + _MainTex_ST.zw; }
vec4 Tint() { return Premultiplied(a_Color * _Color); }
float FogAmount(vec3 world) { return FogAt(distance(world, u_CameraPosition)); }

#else
#define VARYING in
out vec4 o_Color;

vec4 Fogged(vec4 color, float amount) { return vec4(mix(color.rgb, u_FogColor * color.a, amount), color.a); }

// How much of this pixel lies inside an outline, given a distance that is positive within it.
float Coverage(float distanceInside) { return clamp(distanceInside / max(fwidth(distanceInside), 1e-5) + 0.5, 0.0, 1.0); }
#endif
