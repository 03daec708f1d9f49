#pragma once
// One language of the settings' picker: the locale its button selects, the button, the check
// mark shown while it is the chosen language, and the flag and name the summary shows then.
#include <string>

#include "engine/core/Object.h"

namespace eng {
class Button;
class FieldVisitor;
class GameObject;
struct Sprite;
}  // namespace eng

namespace game {

struct ButtonLanguageData {
    std::string localeCode;
    eng::Ref<eng::Button> languageButton;
    eng::Ref<eng::GameObject> checkmarkImage;
    const eng::Sprite* flagSprite = nullptr;
    std::string displayName;

    void Fields(eng::FieldVisitor& v);
};

}  // namespace game
