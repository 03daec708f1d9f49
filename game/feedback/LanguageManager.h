#pragma once
// The language picker: selects the chosen locale, which every localized text of the game then
// follows at once, keeps the choice in the preferences so every scene and every start of the game
// restores it, and shows it (a check mark on its button, its flag and name in the summary). On
// the very first start it adopts the language the game picked by itself and keeps that.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/feedback/ButtonLanguageData.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class LanguageManager : public eng::Behaviour {
  public:
    static constexpr const char* kSelectedLanguageKey = "SelectedLanguage";

    // Editor data, in display order.
    std::vector<ButtonLanguageData> languageButtons;
    eng::Ref<eng::Image> currentLanguageFlag;
    eng::Ref<eng::Text> currentLanguageText;

    void Fields(eng::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void InitializeLanguageSettings();
    // Selects the locale of this code when the game has one, stores the language that is then
    // selected and shows it: a code without a locale changes nothing the player would see.
    void SetLanguage(std::string localeCode);
    // Shows one entry as the chosen one; nothing changes without an entry.
    void UpdateLanguageUI(const ButtonLanguageData* language);

  private:
    // The stored code when the game has that locale; a code it does not know is ignored.
    static std::string StoredLocaleCode();
    static std::string SelectedLocaleCode();

    struct Subscription {
        eng::Ref<eng::Button> button;
        uint64_t id = 0;
    };
    std::vector<Subscription> subscriptions_;
};

}  // namespace game
