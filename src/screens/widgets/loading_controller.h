#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class CanvasGroup;
class Image;
class Label;

/// A loading screen that counts up to 100, one step a frame, and then opens a scene. A newer one replaces the older.
class LoadingController : public Component {
public:
    static Node View(LoadingController& controller);
    static LoadingController* Instance();

    void Awake() override;

    void LoadGame(const std::string& level);
    void SetLoadingPercentage(int progress);
    /// Show and hide the screen without loading anything.
    void FunctionLoading();
    void FunctionLoaded();

    Ref<Label> loading;
    Ref<CanvasGroup> loadingScreen;
    Ref<Image> processbar;

private:
    Routine CountUpAndLoad(std::string level);
};

}  // namespace glintrove
