#pragma once
// The game's texts in the player's language: string tables per locale read by key, the selected
// locale, and an event when it changes. Tables live in <root>/<code>/<Table>.json as flat
// objects of key -> text; <root>/locales.json lists the locale codes in order, the first being
// the fallback. The root is the assets' "localization" folder unless a test points elsewhere.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

struct Locale {
    std::string code;  // "en", "ru"; matched exactly, case included
};

class Localization {
  public:
    static const std::vector<Locale>& AvailableLocales();
    static const Locale* FindLocale(std::string_view code);
    // At first use the system language (from LANG, e.g. "ru_RU.UTF-8" -> "ru") when it is
    // available, else "en", else the first locale; none only when no locale exists.
    static const Locale* SelectedLocale();
    // False, with a warning, for a locale that is not available. Raises SelectedLocaleChanged
    // when the selection actually changes.
    static bool SelectLocale(const Locale& locale);
    static bool SelectLocale(std::string_view code);
    static Event<const Locale&>& SelectedLocaleChanged();

    // The entry in the selected locale, else in the first locale, else the key itself (with a
    // warning), so a missing entry shows up on screen instead of an empty label.
    static std::string GetString(std::string_view table, std::string_view key);
    static std::string GetString(std::string_view table, std::string_view key,
                                 const std::vector<std::string>& arguments);
    static bool HasEntry(std::string_view table, std::string_view key);

    // Replaces "{0}", "{1}", ... by the arguments; "{{" and "}}" are literal braces. A
    // placeholder without an argument is kept as written.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

    // Points at another folder (tests); what was loaded and selected is forgotten, listeners stay.
    static void SetRoot(std::string dir);
    static std::string Root();
    // Forgets the tables, the locales, the selection and the listeners; the root goes back to
    // the assets folder.
    static void Reset();
};

}  // namespace eng
