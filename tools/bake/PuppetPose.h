#pragma once
// Draws a baked puppet in one pose (its setup pose, or a clip at a time) so the contact
// sheets can show the characters put together and moving, not just their parts.
// Follows the puppet format of assets/art/README.md: bone channels x, y, rotation are
// added to the setup pose, scaleX and scaleY multiply it; slot alpha multiplies; the
// attachment steps; values between keys are interpolated linearly.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/bake/Image.h"
#include "tools/bake/SpriteIndex.h"

namespace Tools::Bake {

struct PoseRequest {
    std::string skin;
    std::string clip;  // empty: the setup pose
    double time = 0;
};

// A size x size picture of the pose, fitted with a margin. Throws std::runtime_error for
// a bone, slot or sprite the puppet names but does not have.
Image RenderPuppetPose(const nlohmann::json& puppet, const PoseRequest& request,
                       const SpriteIndex& index, const std::map<std::string, Image>& textures,
                       int size);

// The value of one channel's keys ([[time, value], ...]) at `time`.
double SampleChannel(const nlohmann::json& keys, double time, double fallback);

}  // namespace Tools::Bake
