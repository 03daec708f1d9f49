/*
 * Turns a stored or clicked locale code into the selected locale, the saved preference and the
 * look of the picker. Scene start and button clicks both go through SetLanguage, which selects
 * first, then reads the selection back and saves and shows that. The button listeners capture this
 * object, so their ids are kept until OnDestroy removes them.
 */
#include "game/feedback/LanguageManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void LanguageManager::Fields(eng::FieldVisitor& v) {
    v.Field("languageButtons", languageButtons);
    v.Field("currentLanguageFlag", currentLanguageFlag);
    v.Field("currentLanguageText", currentLanguageText);
}

void LanguageManager::Start() { InitializeLanguageSettings(); }

void LanguageManager::OnDestroy() {
    // A button may outlive this component for the rest of the frame.
    for (auto& s : subscriptions_)
        if (auto* b = s.button.get()) b->onClick.RemoveListener(s.id);
    subscriptions_.clear();
}

std::string LanguageManager::StoredLocaleCode() {
    std::string code = eng::PlayerPrefs::GetString(kSelectedLanguageKey, "");
    // An empty code means nothing is stored and passes without a warning; an unknown one is logged
    // and also comes back empty, so the caller has a single case to handle.
    if (code.empty() || eng::Localization::FindLocale(code)) return code;
    // Preferences can be edited by hand; only a language the game has counts.
    eng::Debug::LogWarning("The stored language \"" + code +
                           "\" is not one of the game's; the current language is kept.");
    return {};
}

std::string LanguageManager::SelectedLocaleCode() {
    const eng::Locale* selected = eng::Localization::SelectedLocale();
    return selected ? selected->code : std::string();
}

void LanguageManager::InitializeLanguageSettings() {
    std::string code = StoredLocaleCode();
    // With an unknown code stored and "en" selected, this falls back to "en", and SetLanguage then
    // overwrites the stored code with it.
    if (code.empty()) code = SelectedLocaleCode();
    if (!code.empty()) SetLanguage(code);
    for (size_t i = 0; i < languageButtons.size(); ++i) {
        eng::Button* button = languageButtons[i].languageButton.get();
        if (!button) continue;
        // By code, not by entry: the list may be changed before a click.
        std::string entryCode = languageButtons[i].localeCode;
        uint64_t id = button->onClick.AddListener([this, entryCode] { SetLanguage(entryCode); });
        subscriptions_.push_back({languageButtons[i].languageButton, id});
    }
}

void LanguageManager::SetLanguage(std::string localeCode) {
    if (const eng::Locale* locale = eng::Localization::FindLocale(localeCode))
        eng::Localization::SelectLocale(*locale);
    else
        eng::Debug::LogWarning("The game has no language \"" + localeCode +
                               "\"; the current language is kept.");
    // What is stored and shown is the language the texts are really in.
    const std::string selected = SelectedLocaleCode();
    // With no locale selected at all, the preference and the picker stay as they were.
    if (selected.empty()) return;
    eng::PlayerPrefs::SetString(kSelectedLanguageKey, selected);
    eng::PlayerPrefs::Save();
    const ButtonLanguageData* entry = nullptr;
    for (const auto& b : languageButtons)
        if (b.localeCode == selected) {
            // The first entry with the code supplies the flag and name; if several share it,
            // UpdateLanguageUI still marks each of them.
            entry = &b;
            break;
        }
    // The entry is null when the list has no button for the selected language: the choice is
    // saved, but the picker keeps its former look.
    UpdateLanguageUI(entry);
}

void LanguageManager::UpdateLanguageUI(const ButtonLanguageData* language) {
    if (!language) return;
    for (const auto& b : languageButtons)
        if (auto* mark = b.checkmarkImage.get())
            mark->SetActive(b.localeCode == language->localeCode);
    if (auto* flag = currentLanguageFlag.get()) flag->sprite = language->flagSprite;
    if (auto* name = currentLanguageText.get()) name->text = language->displayName;
}

}  // namespace game
