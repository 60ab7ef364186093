/*
 * Saves and loads a small store over the fixture's in-memory files, and pins its exact bytes, its
 * typed values and its answers to damage. The tests reach the stored bytes directly through the
 * fixture, either to compare them or to plant broken ones before a load. Both the key and the
 * device id must match those of the save for an encrypted store to open.
 */
#include "core/store/krellin_file.h"

#include "tests/support/game_test.h"

namespace Torvesk::Kestrova {
namespace {

using namespace Qrx::Krellin;
using namespace std::string_literals;
using Response = DataEncryptorResponse;

class KrellinFileTest : public GameTest {
 protected:
  // The id must be fixed, since the expected ciphertext below holds for this one alone. The
  // warnings are kept because the damage test counts them.
  KrellinFileTest() {
    files.files["data/device.id"] = "phone";
    KeepWarnings();
  }

  // Gives the stored file itself, so assigning to it replaces what the next Load reads.
  std::string& Bytes() { return files.files["data/store.krl"]; }
};

// Worked out with:
//   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:secret -kdfopt iter:1000
//               -kdfopt hexsalt:700068006f006e006500 PBKDF2
//   printf '\x09\0\0\0\x0b\0\0\0currencyKey\x05\0\0\0' | openssl enc -aes-256-cbc -K FIRST_32 -iv LAST_16
TEST_F(KrellinFileTest, TheBytesAreThoseThatOpenSslGives) {
  KrellinFile file("store", "secret");
  file.SetInt("currencyKey", 5);
  ASSERT_TRUE(file.Save(false));
  // Numbers are little-endian. The header takes 5 + 4 + 4 + 8 + 4 = 25 bytes, which is the 0x19 of
  // its third field. The one record is 4 + 4 + 11 + 4 = 23 bytes, padded to two AES blocks of 16,
  // hence 32 encrypted bytes.
  EXPECT_EQ(EncodeHex(Bytes()),
            "5152584b4c"        // QRXKL
            "01000000"          // version
            "19000000"          // where the records begin
            "0020bc14ff72df08"  // 2027-01-15 12:00
            "01000000"          // encrypted
            "3875b7d2a239122cb601c4220f337bd0da0f1a6175994c58a3d6c7883059de98");

  // The bytes and the key stay the same and only the device id differs, which is enough to make
  // decryption fail.
  files.files["data/device.id"] = "tablet";
  Kill();
  EXPECT_EQ(KrellinFile("store", "secret").Load(), Response::CryptoException);
}

TEST_F(KrellinFileTest, ValuesComeBackAsTheirOwnKindOnly) {
  const std::vector<bool> flags{1, 0, 1, 1, 0, 0, 0, 0, 1};
  const std::vector<std::string> names{"Łukasz", ""};
  const std::vector<Vector2> points{{1, 2}, {3, 4}};
  KrellinFile written("store", "secret");
  written.SetBoolArray("flags", flags);
  written.SetStringArray("имена", names);
  written.SetVector2Array("points", points);
  // A null array leaves the earlier points in place, while a null string is stored as a value: the
  // read below gives null and not "default".
  written.SetVector2Array("points", std::nullopt);
  written.SetString("null", std::nullopt);
  written.SetLong("long", -1);
  written.SetColor("red", Color::kRed);
  // Nine flags are a count of 9 and two bytes, lowest bit first: flags 0, 2 and 3 make 1 + 4 + 8 =
  // 0x0d, and the ninth starts a new byte, 0x01.
  EXPECT_THAT(EncodeHex(written.Values().at("flags").ToBytes()), testing::EndsWith("090000000d01"));
  ASSERT_TRUE(written.Save(true));

  KrellinFile read("store", "secret");
  ASSERT_EQ(read.Load(), Response::OK);
  EXPECT_EQ(read.GetBoolArray("flags"), flags);
  EXPECT_EQ(read.GetStringArray("имена"), names);
  EXPECT_EQ(read.GetVector2Array("points"), points);
  EXPECT_EQ(read.GetString("null", "default"), std::nullopt);
  EXPECT_EQ(read.GetLong("long"), -1);
  EXPECT_EQ(read.GetColor("red"), Color::kRed);
  // The key exists but holds a long, so asking for an int gives the caller's default.
  EXPECT_EQ(read.GetInt("long", 9), 9);
  EXPECT_EQ(read.Values().at("points").DisplayText(), "1, 2, 3, 4");
}

TEST_F(KrellinFileTest, DamagedFilesFailInTheirOwnWay) {
  const std::string plain = KrellinFile::FileHeader::Create(1, EncryptionType::None);
  const std::string encrypted = KrellinFile::FileHeader::Create(1, EncryptionType::Standard);
  // 0x7FFFFFFF in little-endian order, the largest signed 32-bit number, used below as an offset,
  // a length and a count.
  const std::string huge = "\xFF\xFF\xFF\x7F";
  const auto record = [](DataType type) { return DataRecord{type, "k", 0}.ToBytes(); };
  // Type, key length and the one-byte key take 4 + 4 + 1 = 9 bytes. What follows them is cut off,
  // so the huge count promises data that is not there.
  const auto withHugeCount = [&](DataType type) { return plain + record(type).substr(0, 9) + huge; };

  // A store with a key reads no plain records, so the damaged records are read by one without.
  struct Case {
    std::string bytes;
    std::string_view key;
    Response response;
  };
  // In order: an empty file, a cut signature, a wrong one, a cut header, and a records offset
  // (byte 9, after signature and version) far past the end. Then come a ciphertext of 11 bytes,
  // which is no whole AES block, a plain record read with a key, an undefined type, the same key
  // twice, a key length past the end, and counts without data.
  const Case cases[]{
      {"", "secret", Response::NewFile},
      {"QRX", "secret", Response::UnknownException},
      {"QRXKM" + plain.substr(5), "secret", Response::UnknownException},
      {plain.substr(0, 20), "secret", Response::UnknownException},
      {std::string(plain).replace(9, 4, huge), "secret", Response::UnknownException},
      {encrypted + "not sixteen", "secret", Response::CryptoException},
      {plain + record(DataType::Int), "secret", Response::Unknown},
      {plain + record(DataType{23}), "", Response::UnknownException},
      {plain + record(DataType::Int) + record(DataType::Int), "", Response::UnknownException},
      {plain + "\x09\0\0\0"s + huge, "", Response::UnknownException},
      {withHugeCount(DataType::BoolArray), "", Response::UnknownException},
      {withHugeCount(DataType::LongArray), "", Response::UnknownException},
      {withHugeCount(DataType::StringArray), "", Response::UnknownException},
      {withHugeCount(DataType::String), "", Response::UnknownException},
  };
  for (const auto& [bytes, key, response] : cases) {
    Bytes() = bytes;
    KrellinFile file("store", std::string(key));
    EXPECT_EQ(file.Load(), response) << EncodeHex(bytes);
    EXPECT_THAT(file.Values(), testing::IsEmpty()) << "an untrusted file gives the store nothing";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "damage from outside is only a warning";
    // The exchange empties the list, so each case counts its own warnings.
    EXPECT_EQ(std::exchange(warnings, {}).size(), response == Response::NewFile ? 0u : 1u) << EncodeHex(bytes);
  }

  files.Inject({{.operation = 1, .forGood = true, .error = FileError::TooLarge}});
  EXPECT_EQ(KrellinFile("store", "secret").Load(), Response::UnknownException);
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("too large")));
}

}  // namespace
}  // namespace Torvesk::Kestrova
