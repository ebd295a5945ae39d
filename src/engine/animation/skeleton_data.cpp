/*
 * Turns the JSON text of a skeleton into `SkeletonData`. The helpers throw on a missing required
 * member or a wrong type, and `Parse` catches this in one place, so a caller gets a whole skeleton
 * or null, never half of one. Bones keep the order of the text, which is also the drawing order.
 */
#include "engine/animation/skeleton_data.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace glintrove {
namespace {

using nlohmann::json;

const std::map<std::string, BoneProperty> PROPERTIES = {
    {"x", BoneProperty::X},         {"y", BoneProperty::Y},           {"rotation", BoneProperty::Rotation},
    {"scale", BoneProperty::Scale}, {"scaleX", BoneProperty::ScaleX}, {"scaleY", BoneProperty::ScaleY},
    {"alpha", BoneProperty::Alpha}};

// A missing point reads as the origin.
Vec2 PointOf(const json& bone, const char* member) {
    const auto point = bone.value(member, std::array<float, 2>{});
    return {point[0], point[1]};
}

Bone ReadBone(const json& source, const std::shared_ptr<Texture>& atlas) {
    Bone bone{.name = source.at("name").get<std::string>(),
              .parent = source.value("parent", ""),
              .centre = PointOf(source, "center"),
              .pivot = PointOf(source, "pivot"),
              .skin = source.value("skin", ""),
              .alpha = source.value("alpha", 1.0F)};
    // Without a region the bone keeps an empty sprite and serves as a joint only.
    if (source.contains("region")) {
        const auto region = source.at("region").get<std::array<float, 4>>();
        bone.sprite = {.texture = atlas, .region = {region[0], region[1], region[2], region[3]}};
    }
    return bone;
}

BoneChannel ReadChannel(const json& source) {
    std::vector<Keyframe> keys;
    for (const json& key : source.at("keys")) {
        // No ease is read, so keys that are not jumps keep the default of `Keyframe`.
        keys.push_back({.time = key.at("time").get<float>(),
                        .value = key.at("value").get<float>(),
                        .isJump = key.at("jump").get<bool>()});
    }
    // `at` throws on an unknown property name, which rejects the whole skeleton.
    return {source.at("bone").get<std::string>(), PROPERTIES.at(source.at("property").get<std::string>()),
            Curve(std::move(keys))};
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::shared_ptr<Texture>& atlas) {
    try {
        const json source = json::parse(text);
        const auto data = std::make_shared<SkeletonData>();
        for (const json& bone : source.at("bones")) data->bones.push_back(ReadBone(bone, atlas));
        for (const auto& [name, channels] : source.at("animations").items()) {
            // The map entry arises with the first channel, so an animation without channels is
            // left out.
            for (const json& channel : channels) data->animations[name].push_back(ReadChannel(channel));
        }
        return data;
    } catch (const std::exception& error) {
        Log::Warn("Cannot read a skeleton: {}", error.what());
        return nullptr;
    }
}

}  // namespace glintrove
