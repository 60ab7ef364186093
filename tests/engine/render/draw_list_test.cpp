#include "engine/render/draw_list.h"

#include "engine/render/texture.h"

namespace Engine {
namespace {

/// Each square is a texture's letter and its left edge; squares are two wide. Answers the batches, "a02 b1" being one
/// of the squares 0 and 2 under one of square 1.
std::string BatchesOf(const std::vector<std::pair<char, float>>& squares) {
  std::map<char, Texture> textures;
  DrawList list;
  list.Reset(Matrix4::Orthographic(0, 20, 0, 20, -1, 1));
  for (const auto& [letter, left] : squares) {
    Texture& texture = textures.try_emplace(letter, Image(1, 1)).first->second;
    texture.name = letter;
    list.SetPaint(&texture);
    list.AddRect({left, 0, 2, 2}, {0, 0, 1, 1}, {});
  }
  list.Flush();

  std::string text;
  for (const DrawList::Batch& batch : list.Batches()) {
    text += (text.empty() ? "" : " ") + batch.state.texture->name;
    for (uint32_t i = 0; i < batch.indexCount; i += 6) text += std::to_string(list.Indices()[batch.firstIndex + i] / 4);
  }
  return text;
}

TEST(DrawListTest, PicturesShareADrawCallUnlessSomethingLiesBetweenThem) {
  EXPECT_EQ(BatchesOf({{'a', 0}, {'b', 1}, {'a', 2}}), "a0 b1 a2");
  EXPECT_EQ(BatchesOf({{'a', 0}, {'b', 1}, {'a', 8}, {'b', 9}}), "a02 b13");
  // Buttons with faces of their own, and captions in one font.
  EXPECT_EQ(BatchesOf({{'a', 0}, {'f', 0}, {'b', 8}, {'f', 8}}), "b2 a0 f13");
}

}  // namespace
}  // namespace Engine
