#pragma once

#include "server/localization/localization_manager.h"

namespace glintrove {

/// Keeps the label or image of its object in the display language: it redraws when it is enabled, and on every
/// refresh of its kind.
class LocalizationUI : public Component {
public:
    void Awake() override;
    void OnEnable() override;

protected:
    explicit LocalizationUI(LocalizationEvent event) : kind(event) {}
    virtual void Redraw() = 0;

private:
    LocalizationEvent kind;
};

/// Shows the text of a key. With an empty key the label is left alone.
class LocalizationText : public LocalizationUI {
public:
    explicit LocalizationText(std::string key, LocalizationEvent event = LocalizationEvent::Text)
        : LocalizationUI(event), textID(std::move(key)) {}

    void UpdateText();

    std::string textID;

private:
    void Redraw() override { UpdateText(); }
};

struct LocalizationRichText : LocalizationText {
    explicit LocalizationRichText(std::string key) : LocalizationText(std::move(key), LocalizationEvent::RichTextUI) {}
};

/// Shows the picture "<imageID>_<language>" of the bundle "banners". A missing one leaves the image as it was.
class LocalizationImage : public LocalizationUI {
public:
    explicit LocalizationImage(std::string name, LocalizationEvent event = LocalizationEvent::Image)
        : LocalizationUI(event), imageID(std::move(name)) {}

    std::string imageID;

private:
    void Redraw() override { StartRoutine(UpdateImage()); }
    Routine UpdateImage();
};

struct LocalizationRawImage : LocalizationImage {
    explicit LocalizationRawImage(std::string name) : LocalizationImage(std::move(name), LocalizationEvent::RawImage) {}
};

}  // namespace glintrove
