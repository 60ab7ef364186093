// One reader's libFuzzer target; KESTROVA_FUZZ_ENTRY names it.
#include "fuzz/entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Torvesk::Kestrova::Fuzz::Entry* entry = Torvesk::Kestrova::Fuzz::FindEntry(KESTROVA_FUZZ_ENTRY);
  // A file from outside that the game takes for an error of its own is a finding too.
  if (!entry->run({data, size}).errors.empty() && entry->fromOutside) __builtin_trap();
  return 0;
}
