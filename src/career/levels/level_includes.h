#pragma once

// What the rules of nearly every level reach for. For their sources only.

#include "ball/ball_controller.h"
#include "match/cameras/camera_follow_target.h"
#include "players/soccer_player.h"
#include "players/team.h"
#include "practice/pratcise_game.h"
