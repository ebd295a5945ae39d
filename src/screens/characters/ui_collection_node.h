#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
class Label;
class ParticleSystem;
class Toggle;

/// One page of the collections: a group of characters, its level as a book, and their pictures at any level.
class UICollectionNode final : public Component {
public:
    static constexpr int TOP_LEVEL = 4;
    static constexpr int PHOTO_COUNT = 7;

    /// Indexed by collection level, from 0.
    std::vector<Ref<Object>> books, skillIcons;
    Ref<Label> skillLevel, bookSkillLevel;
    /// For the levels from 1.
    std::vector<Ref<Toggle>> levelTags;
    Ref<Object> bookLv2_Effect, bookLv3_Effect, bookLv4_Effect;
    Ref<ParticleSystem> upgradeEffect;
    /// For each character: its frame, its picture and its caption.
    std::vector<Ref<Image>> photos, characterContainers;
    std::vector<Ref<Label>> photoLabels;

    Event<int32_t> OnLevelChange;
    Event<Object&> onPhotoTap;

    static Node View(UICollectionNode& page);

    void Init(const std::string& groupName, std::vector<std::string> characterIds);
    int32_t DisplayLevel() const { return displayLevel; }
    void OnLevelTap(int32_t level);
    /// Celebrates a level that this device has not shown yet.
    void playLevelUpEffect();

private:
    void LoadSkillBook(int32_t level);
    void LoadSkillLevel(int32_t level);
    void ShowBook(int32_t level) const;
    Routine Celebrate();
    std::string PreferenceKey() const { return group + "_collection_level"; }

    std::string group;
    std::vector<std::string> characterList;
    int32_t displayLevel = 0;
    int32_t groupLevel = 0;
    bool playLevelUp = false;
};

}  // namespace glintrove
