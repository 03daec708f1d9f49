/*
 * Looks up texts by locale, table and key in JSON files that are read on first use and then kept.
 * One state object, reached through S(), holds the locale list, the selection, the loaded tables,
 * the warnings already given and the change event; it has no lock, so calls must not overlap
 * between threads. A lookup first settles the selection, which loads the locale list, then
 * searches the selected locale's table and after it the first locale's.
 */
#include "engine/text/Localization.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonFiles.h"

namespace eng {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LocalizationState {
    std::string root;  // empty: the assets' localization folder
    bool localesLoaded = false;
    std::vector<Locale> locales;
    // Kept apart from `selected`, which stays empty when no locale exists; the startup choice is
    // then still not repeated.
    bool selectionMade = false;
    std::string selected;
    std::map<std::string, Table, std::less<>> tables;  // by "code/Table"
    std::set<std::string, std::less<>> warned;
    Event<const Locale&> changed;
};

LocalizationState& S() {
    static LocalizationState s;
    return s;
}

// The whole message is the key, so a label that refreshes often logs its missing entry once, while
// another key or table still gets its own warning. SetRoot makes the messages due again.
void WarnOnce(const std::string& text) {
    if (S().warned.insert(text).second) Debug::LogWarning(text);
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

void LoadLocales() {
    LocalizationState& s = S();
    if (s.localesLoaded) return;
    // Set before reading, so a missing or malformed list is reported once and not read again until
    // SetRoot clears the flag.
    s.localesLoaded = true;
    std::filesystem::path path = std::filesystem::path(Localization::Root()) / "locales.json";
    std::string text;
    if (!ReadFile(path, text)) {
        Debug::LogError("The locale list " + path.string() +
                        " is missing; no texts can be localized");
        return;
    }
    auto j = JsonFiles::ParseShipped(text);
    if (j.is_discarded() || !j.is_array()) {
        Debug::LogError(path.string() + ": $: expected a JSON list of locale codes");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        if (!e.is_string() || e.get<std::string>().empty()) {
            Debug::LogError(path.string() + ": $[" + std::to_string(i) +
                            "]: expected a locale code; it is left out");
            continue;
        }
        std::string code = e.get<std::string>();
        // A repeated code keeps its first position. Order matters because the front of the list is
        // the fallback locale.
        bool known = false;
        for (auto& l : s.locales) known = known || l.code == code;
        if (!known) s.locales.push_back({code});
    }
}

// A table name becomes a file name, so it may not leave the locale's folder.
bool SafeTableName(std::string_view table) {
    // ".." is refused anywhere in the name, so "ui..menu" fails too, even without a separator.
    return !table.empty() && table.find_first_of("/\\") == std::string_view::npos &&
           table.find("..") == std::string_view::npos && table.front() != '.';
}

// Returns the cached table, reading its file on the first request. The reference survives later
// loads because std::map does not move its elements; SetRoot ends its life.
const Table& LoadTable(const std::string& code, std::string_view table) {
    LocalizationState& s = S();
    std::string id = code + "/" + std::string(table);
    if (auto it = s.tables.find(id); it != s.tables.end()) return it->second;
    // The empty table goes into the cache before any check. Every early return below therefore
    // leaves it there, and a bad name or missing file costs one attempt, not one per lookup.
    Table& t = s.tables[id];
    if (!SafeTableName(table)) {
        WarnOnce("Localization table name \"" + std::string(table) + "\" is not a valid file name");
        return t;
    }
    std::filesystem::path path =
        std::filesystem::path(Localization::Root()) / code / (std::string(table) + ".json");
    std::string text;
    if (!ReadFile(path, text)) {
        WarnOnce("Localization table \"" + std::string(table) + "\" has no file for locale \"" +
                 code + "\"");
        return t;
    }
    auto j = JsonFiles::ParseShipped(text);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError(path.string() + ": $: expected a JSON object of texts");
        return t;
    }
    for (auto& [key, value] : j.items()) {
        if (value.is_string())
            t[key] = value.get<std::string>();
        else
            WarnOnce(path.string() + ": $." + key + ": expected a text; the entry is left out");
    }
    return t;
}

// Null means the key is absent; an entry whose text is empty is still found and stops the
// fallback. The pointer leads into the cached table and is valid until SetRoot.
const std::string* Find(const std::string& code, std::string_view table, std::string_view key) {
    const Table& t = LoadTable(code, table);
    auto it = t.find(key);
    return it == t.end() ? nullptr : &it->second;
}

// The codes to try for the system language, most specific first: "pt-BR", "pt_BR", "pt".
std::vector<std::string> SystemLanguageCandidates() {
    const char* lang = std::getenv("LANG");
    if (!lang) return {};
    std::string v = lang;
    // Cuts the encoding and modifier: "pt_BR.UTF-8" becomes "pt_BR", which then yields "pt-BR",
    // "pt_BR" and "pt". Without either mark the whole value is kept.
    v = v.substr(0, v.find_first_of(".@"));
    if (v.empty() || v == "C" || v == "POSIX") return {};
    std::vector<std::string> out;
    if (auto us = v.find('_'); us != std::string::npos) {
        std::string dashed = v;
        dashed[us] = '-';
        out.push_back(dashed);
        out.push_back(v);
        out.push_back(v.substr(0, us));
    } else {
        out.push_back(v);
    }
    return out;
}

// Makes the first choice without raising the change event. An explicit selection also runs this
// first, so the startup choice cannot overwrite it later.
void SelectAtStartup() {
    LocalizationState& s = S();
    if (s.selectionMade) return;
    s.selectionMade = true;
    LoadLocales();
    for (auto& code : SystemLanguageCandidates())
        if (Localization::FindLocale(code)) {
            s.selected = code;
            return;
        }
    if (Localization::FindLocale("en"))
        s.selected = "en";
    else if (!s.locales.empty())
        s.selected = s.locales.front().code;
}

}  // namespace

const std::vector<Locale>& Localization::AvailableLocales() {
    LoadLocales();
    return S().locales;
}

// The pointer leads into the locale list and is valid until SetRoot clears that list.
const Locale* Localization::FindLocale(std::string_view code) {
    for (auto& l : AvailableLocales())
        if (l.code == code) return &l;
    return nullptr;
}

const Locale* Localization::SelectedLocale() {
    SelectAtStartup();
    return S().selected.empty() ? nullptr : FindLocale(S().selected);
}

bool Localization::SelectLocale(const Locale& locale) {
    return SelectLocale(std::string_view(locale.code));
}

bool Localization::SelectLocale(std::string_view code) {
    // Settles the startup choice before comparing, so picking the language already in use counts
    // as no change and raises nothing.
    SelectAtStartup();
    const Locale* l = FindLocale(code);
    if (!l) {
        Debug::LogWarning("Locale \"" + std::string(code) + "\" is not available");
        return false;
    }
    if (S().selected == code) return true;
    // Stored before the event is raised, because listeners such as LocalizedText call GetString at
    // once and must get the new language.
    S().selected = l->code;
    S().changed.Raise(*l);
    return true;
}

Event<const Locale&>& Localization::SelectedLocaleChanged() { return S().changed; }

std::string Localization::GetString(std::string_view table, std::string_view key) {
    const Locale* selected = SelectedLocale();
    if (selected)
        if (auto* t = Find(selected->code, table, key)) return *t;
    const auto& locales = AvailableLocales();
    // Skips the second search when the selected locale is itself the first one.
    if (!locales.empty() && (!selected || selected->code != locales.front().code))
        if (auto* t = Find(locales.front().code, table, key)) return *t;
    WarnOnce("Localized entry \"" + std::string(key) + "\" is missing from table \"" +
             std::string(table) + "\"");
    return std::string(key);
}

std::string Localization::GetString(std::string_view table, std::string_view key,
                                    const std::vector<std::string>& arguments) {
    // A missing entry's key passes through Format as well, so placeholders inside the key are
    // filled too.
    return Format(GetString(table, key), arguments);
}

// Searches in the same order as GetString but does not warn about a missing entry. It may load a
// table, so a missing table file can still be reported.
bool Localization::HasEntry(std::string_view table, std::string_view key) {
    const Locale* selected = SelectedLocale();
    if (selected && Find(selected->code, table, key)) return true;
    const auto& locales = AvailableLocales();
    return !locales.empty() && Find(locales.front().code, table, key);
}

// Works in one pass from left to right and does not scan inserted arguments again, so an argument
// containing "{1}" appears as it is. With the argument "5", "{{{0}}}" gives a literal brace, then
// 5, then a literal brace: "{5}".
std::string Localization::Format(std::string_view pattern,
                                 const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i + 1);
            std::string_view inner = close == std::string_view::npos
                                         ? std::string_view{}
                                         : pattern.substr(i + 1, close - i - 1);
            // At most nine digits keeps the number within what std::stoul can return, so a long
            // run of digits is treated as plain text instead of throwing.
            bool digits = !inner.empty() && inner.size() <= 9 &&
                          inner.find_first_not_of("0123456789") == std::string_view::npos;
            if (digits) {
                size_t index = std::stoul(std::string(inner));
                if (index < arguments.size()) {
                    out += arguments[index];
                    // Moves to the closing brace; the loop's own step then passes it.
                    i = close;
                    continue;
                }
            }
        }
        // An unmatched "{" is copied alone and scanning goes on right behind it, so "{x}" comes
        // out unchanged and a valid placeholder further on is still filled.
        out += c;
    }
    return out;
}

// Raises no change event, so labels keep their old text until they are refreshed. Pointers and
// references obtained earlier, from FindLocale for example, are invalid afterwards.
void Localization::SetRoot(std::string dir) {
    LocalizationState& s = S();
    s.root = std::move(dir);
    s.localesLoaded = false;
    s.locales.clear();
    s.selectionMade = false;
    s.selected.clear();
    s.tables.clear();
    s.warned.clear();
}

std::string Localization::Root() {
    if (!S().root.empty()) return S().root;
    return (std::filesystem::path(Assets::AssetsDir()) / "localization").string();
}

void Localization::Reset() {
    // An empty root is what makes Root() answer with the assets folder.
    SetRoot({});
    S().changed.Clear();
}

}  // namespace eng
