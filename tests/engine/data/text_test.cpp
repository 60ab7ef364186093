/*
 * Checks placeholder formatting, text functions that count characters rather than bytes, and
 * strict parsing of numbers and Base64. Each test compares results with fixed texts.
 */
#include "engine/data/text.h"

#include "engine/data/crypto.h"
#include "engine/data/format.h"

namespace Engine {
namespace {

TEST(Format, FillsEveryKindOfPlaceholder) {
  // Doubled braces stand for one literal brace, and an argument without a placeholder is ignored.
  EXPECT_EQ(Format("{0:D2}:{1:000} {{{2}}}", 7, 42, "x", "surplus"), "07:042 {x}");
  EXPECT_EQ(Format("{0:n0} {1:n0} {2:n0}", 15000, -1234567, 999), "15,000 -1,234,567 999");
  EXPECT_EQ(Format("{0:0.#} {1:0.#} {2:F1}", 1.5, 1023.0, 2.0f), "1.5 1023 2.0");
  // A placeholder without an argument and an unclosed brace are copied as they stand.
  EXPECT_EQ(Format("{0} {1} {", 1), "1 {1} {");
}

TEST(Text, CountsCharactersAndSparesTags) {
  EXPECT_EQ(ToUpper("<color=white>гол é</color>"), "<color=white>ГОЛ É</color>");
  EXPECT_EQ(CharacterCount("Müller"), 6);
  EXPECT_EQ(Substring("Müller", 1, 99), "üller");
  // The last character lies beyond 16 bits and takes the surrogates D83D and DE00, each with its
  // low byte first: 3dd8 00de.
  EXPECT_EQ(EncodeHex(EncodeUtf16Le("a€😀")), "6100ac203dd800de");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(ParseInt(" -12 "), -12);
  // The last one is one more than the largest int.
  for (const char* bad : {"", "1.5", "1x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Crypto, Base64IsStrict) {
  EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(DecodeBase64("Zm9vYg=="), "foob");
  // In turn: a length that isn't a multiple of four, a character outside the alphabet, padding
  // before the end, and twice too much padding.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Zg==Zg==", "Z===", "===="}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace Engine
