#pragma once

#include "core/prelude.h"
#include "engine/render/image.h"

namespace Torvesk::Kestrova::Sheets {

/// One footballer from four sides, at both detail levels.
Image CloseUp();
/// The portrait of every face.
Image Faces();
/// Twenty kits from the front and from the back, with crests, names and numbers.
Image LineUp();
/// Every team's crest or flag.
Image Emblems();
/// Shirt previews and balls, as the shops show them.
Image Previews();
/// Every trophy as the game draws its model.
Image Trophies();
/// Each ground from the places that the cameras film from.
Image Bowl();
Image Arena();
/// The pitch and both grounds in every weather.
Image Weathers();

/// Contact sheets, a clip to each row. This one has run, sprint, shot, slide, throw-in and dive.
Image Motion();
Image Kicks();
/// Tricks, turns, tackles and falls.
Image Skills();
Image Saves();
/// Celebrations, warm-ups, referees and the menu's model.
Image Gestures();

}  // namespace Torvesk::Kestrova::Sheets
