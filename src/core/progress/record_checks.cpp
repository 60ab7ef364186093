/*
 * Turns a broken expectation about a record into a failed archive, during reading alone; a writing
 * archive passes through unchecked.
 */
#include "core/progress/record_checks.h"

namespace Torvesk::Kestrova {

void Require(Archive& a, bool condition, std::string_view what) {
  if (a.IsReading() && !condition) a.Fail(fmt::format("expected {}", what));
}

void RequireMembers(Archive& a, std::initializer_list<std::string_view> names) {
  if (!a.IsReading()) return;
  for (const std::string_view name : names) {
    // The first missing name ends the check, so the error names one member.
    if (!a.Has(name)) return a.Fail(fmt::format("expected the member \"{}\"", name));
  }
}

void RequireKnown(Archive& a, bool known, std::string_view what, int id) {
  if (a.IsReading() && !known) a.Fail(fmt::format("{} {} is unknown", what, id));
}

}  // namespace Torvesk::Kestrova
