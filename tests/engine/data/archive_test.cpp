/*
 * Checks that types with a Describe method can be read from JSON and written back, and that bad
 * input gives an error naming the place. The same Describe serves both directions: it hands each
 * field with its name to the archive, which either fills the field or writes it. The order of
 * those calls is the order of the fields in the output.
 */
#include "engine/data/archive.h"

#include "engine/data/ordered_map.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {
namespace {

using testing::HasSubstr;

struct Item {
  void Describe(Archive& a) { a("id", id); }
  int id = 7;
};

struct Record : Item {
  enum class Side { Home, Away };

  void Describe(Archive& a) {
    // Describe isn't virtual and hides the one of Item, so without this call the id would be
    // neither read nor written.
    Item::Describe(a);
    // The names must be in the order of the enum's values, as they are matched by position.
    a("side", side, {"Home", "Away"})("rating", rating)("name", name)("slots", slots)("byId", byId);
  }

  Side side = Side::Home;
  float rating = 0;
  std::optional<std::string> name;
  std::vector<std::unique_ptr<Item>> slots;
  IntMap<bool> byId;
};

TEST(Archive, KeepsOrderNullsAndShortFloats) {
  // The output must equal the input exactly. So 6.1 may not come back as 6.0999999, the null slot
  // stays null, and key 9 stays ahead of -3, since the map keeps the order of insertion.
  for (const char* json :
       {R"({"id":1,"side":1,"rating":6.1,"name":null,"slots":[null,{"id":2}],"byId":{"9":true,"-3":false}})",
        R"({"id":1,"side":0,"rating":0.25,"name":"","slots":[],"byId":{}})"}) {
    Record record;
    ASSERT_TRUE(FromJson(json, record));
    EXPECT_EQ(ToJson(record), json);
  }
}

TEST(Archive, ReadsHandWrittenFormsAndKeepsDefaults) {
  Record record;
  // An enum may be given by name, though it is written as a number. The unknown key is ignored,
  // and id, which is absent, keeps its 7.
  ASSERT_TRUE(FromJson(R"({"side":"Away","unknown":1})", record));
  EXPECT_EQ(record.side, Record::Side::Away);
  EXPECT_EQ(record.id, 7);

  std::vector<Color> colors;
  ASSERT_TRUE(FromJson(R"(["#FF0000", [0, 0, 1]])", colors));
  EXPECT_THAT(colors, testing::ElementsAre(Color::kRed, Color::kBlue));
}

TEST(Archive, BadInputIsAnErrorThatNamesThePlace) {
  // The id is too large for a 32-bit int, whose maximum is 2147483647, and "one" is no integer
  // key. The 200,000 open brackets must end in an error rather than use up the stack.
  const std::pair<std::string, const char*> cases[]{{R"({"slots":[{"id":"x"}]})", "slots"},
                                                    {R"({"id":99999999999})", "id"},
                                                    {R"({"side":"Middle"})", "side"},
                                                    {R"({"byId":{"one":true}})", "byId"},
                                                    {"{\n\"id\": }", "line 2"},
                                                    {"[1]", ""},
                                                    {"", ""},
                                                    {std::string(200'000, '['), ""}};
  for (const auto& [json, place] : cases) {
    Record record;
    const Status status = FromJson(json, record);
    // Shows only the start of the input, as the last case is 200,000 characters long.
    EXPECT_FALSE(status) << json.substr(0, 40);
    EXPECT_THAT(status.error, HasSubstr(place));
  }
}

}  // namespace
}  // namespace Engine
