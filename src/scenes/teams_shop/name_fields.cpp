#include "scenes/teams_shop/name_fields.h"

#include "engine/data/text.h"

namespace Torvesk::Kestrova {
namespace {

constexpr int kLongestName = 14, kLongestNumber = 2;

void DressToTake(InputFieldCustom& field, int limit, bool (*takes)(char32_t)) {
  Kit::DressField(field, {});
  field.node->Get<UiImage>()->sprite = Kit::PlateSprite({.radius = 10});
  field.label->SetFontSize(40);
  field.characterLimit = limit;
  field.validator = [takes](const std::string&, int, char32_t added) { return takes(added) ? added : 0; };
}

}  // namespace

void DressNameField(InputFieldCustom& field) { DressToTake(field, kLongestName, IsLetter); }

void DressNumberField(InputFieldCustom& field) {
  DressToTake(field, kLongestNumber, [](char32_t added) { return added >= U'0' && added <= U'9'; });
  field.label->SetAlignment(Align::Center);
  field.label->color = Kit::kLime;
}

}  // namespace Torvesk::Kestrova
