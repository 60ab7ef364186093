/*
 * Makes a glTF model and a PNG picture for each trophy in the catalogue. BakeTrophies builds a
 * mesh once from the shape library and passes it to two callbacks, one for each output. The
 * picture comes from a small software renderer: PaintPicture poses the mesh, Rasterise finds the
 * nearest surface at each sample, Shade lights it, and the samples are averaged into pixels.
 */
#include "bake/common/gltf_writer.h"
#include "bake/common/image.h"
#include "bake/trophies/trophy_shapes.h"

namespace Bake {
namespace {

/// Trophies are designed 1 tall.
constexpr float kModelHeight = 0.5f;
constexpr int kPictureSize = 384;
// Gives 2 * 2 = 4 samples to a pixel, on a grid of 768 by 768.
constexpr int kSamplesPerSide = 2;
constexpr float kPictureTilt = -8;
constexpr float kPictureFill = 0.94f;

std::string EncodeModel(const MeshData& design) {
  MeshData mesh;
  mesh.Append(design, Matrix4::Compose({}, {}, Vector3::kOne * kModelHeight));
  GltfWriter gltf;
  const int material =
      gltf.AddMaterial({.name = "trophy", .color = Color(0.9f, 0.9f, 0.9f), .extras = {{"shader", "metal"}}});
  gltf.AddNode({.name = "trophy", .mesh = gltf.AddMesh("trophy", {{mesh, material}})});
  return gltf.Encode();
}

/// Polished metal under a light at the upper left, seen along +z.
Color Shade(Color surface, Vector3 normal) {
  // Reflects the view ray about the normal. The ray is +z, so its dot product with the normal is
  // just normal.z.
  const Vector3 mirrored = Vector3::kForward - normal * (2 * normal.z);
  // Zero until the reflection comes within `from` of the lamp's direction, then easing up to full
  // at a dot product of 0.97.
  const auto lamp = [&](Vector3 towards, float from) {
    return Math::SmoothStep(0, 1, Math::InverseLerp(from, 0.97f, Dot(mirrored, towards.Normalized())));
  };
  const float glare = lamp({-0.66f, 0.24f, -0.71f}, 0.7f) + 0.6f * lamp({0.95f, 0.05f, 0.3f}, 0.75f);
  const float light = 0.54f + 0.3f * Math::Clamp01(Dot(normal, Vector3(-0.4f, 0.5f, -0.77f))) +
                      0.25f * Math::Clamp01(mirrored.y + 0.4f);
  return Lerp(surface.Shaded(light + 0.35f * glare), Color::kWhite, 0.38f * glare);
}

/// The nearest surface at each sample of a square from (0, 0) to (1, 1), rows from the bottom.
std::vector<Color> Rasterise(const MeshData& mesh, int size) {
  std::vector<Color> colors(size * size);
  std::vector<float> depths(size * size, Math::kInfinity);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                 &c = mesh.vertices[mesh.indices[i + 2]];
    // Twice the signed area in the picture plane; its sign tells which way round the corners run.
    const auto area = [](Vector3 p, Vector3 q, Vector3 r) { return Cross(q - p, r - p).z; };
    const float whole = area(a.position, b.position, c.position);
    // Only triangles that run clockwise in the picture face the viewer. Skipping zero as well
    // keeps edge-on triangles out of the divisions below.
    if (whole >= 0) continue;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y});
    // Both loops stay within the triangle's bounds and the grid, so a shape reaching outside the
    // square is cropped and never written out of range.
    for (int y = std::max(0, Math::CeilToInt(bottom * size)); y <= top * size && y < size; ++y) {
      for (int x = std::max(0, Math::CeilToInt(left * size)); x <= right * size && x < size; ++x) {
        const Vector3 at = Vector3(x, y, 0) / static_cast<float>(size);
        // The weights of the three corners. Inside, the part areas share the negative sign of the
        // whole, so the ratios are positive.
        const float u = area(at, b.position, c.position) / whole, v = area(a.position, at, c.position) / whole,
                    w = 1 - u - v;
        const float depth = u * a.position.z + v * b.position.z + w * c.position.z;
        // The small tolerance lets neighbouring triangles both claim a shared edge, leaving no
        // pinholes. Smaller z is nearer, and on a tie the first one drawn stays.
        if (std::min({u, v, w}) < -1e-4f || depth >= depths[y * size + x]) continue;
        depths[y * size + x] = depth;
        colors[y * size + x] =
            Shade(a.color * u + b.color * v + c.color * w, (a.normal * u + b.normal * v + c.normal * w).Normalized());
      }
    }
  }
  return colors;
}

Image PaintPicture(const MeshData& design) {
  MeshData posed;
  // Stands the foot at 0.04 and, before the tilt, the top of a design 1 tall at 0.04 + 0.94 =
  // 0.98, inside the square that Rasterise covers.
  posed.Append(design,
               Matrix4::Compose({0.5f, 0.04f, 0}, Quaternion::Euler(kPictureTilt, 0, 0), Vector3::kOne * kPictureFill));
  constexpr int kSize = kPictureSize * kSamplesPerSide;
  const std::vector<Color> samples = Rasterise(posed, kSize);
  return Image::Generate(kPictureSize, kPictureSize, [&](Vector2 uv) {
    // Index of the pixel's first sample. Pixel (3, 2) gives (2 * 768 + 3) * 2 = 3078, which is row
    // 4, column 6.
    const int corner =
        (Math::FloorToInt(uv.y * kPictureSize) * kSize + Math::FloorToInt(uv.x * kPictureSize)) * kSamplesPerSide;
    Color sum;
    for (int y = 0; y < kSamplesPerSide; ++y) {
      for (int x = 0; x < kSamplesPerSide; ++x) sum = sum + samples[corner + y * kSize + x];
    }
    // Colour is averaged over covered samples alone, so outlines do not darken, while alpha holds
    // the coverage: three opaque samples of four give 0.75.
    return sum.a > 0 ? sum.Shaded(1 / sum.a).WithAlpha(sum.a / Math::Square(kSamplesPerSide)) : Color::kClear;
  });
}

}  // namespace

/// The model and the flat picture of every trophy in the catalogue.
void BakeTrophies(Context& context) {
  const Json library = context.ReadJson("trophies/_trophies.json");
  const Json catalogue = context.ReadJson("databases/trophies.json");
  for (const Json& trophy : catalogue.at("trophies")) {
    // A numeric id such as 7 becomes the text 7, because the library's keys are strings.
    const std::string id = trophy.at("id").dump();
    const MeshData mesh = Within("assets/trophies/_trophies.json: trophy " + id, [&] {
      const Json& design = library.at("trophies").at(id);
      return BuildShapes(design.at("shapes"), library, design.at("palette"));
    });
    // The callback captures by value, so it keeps its own mesh beyond this turn of the loop. The
    // text passed is that of the whole library, so editing one trophy changes it for all.
    context.Make(trophy.at("model"), library.dump(), [=] { return EncodeModel(mesh); });
    context.Make(trophy.at("render2D"), library.dump(), [=] { return PaintPicture(mesh).EncodePng(); });
  }
}

}  // namespace Bake
