/*
 * Works out which level scene to open after a finished one. LevelAfter first asks NextLevelName
 * for the name that follows by rule and checks that such a scene exists; if not, it falls back to
 * HighestLevel for the same prefix, then to the current name. Nothing is stored, and the answers
 * depend only on the argument and the scene list.
 */
#include "game/levels/LevelNames.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace game {

namespace {
constexpr std::string_view kFirstNextLevel = "Level_2";
}

bool LevelNames::IsNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // A lone sign is refused, as no digit is left after it.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<int64_t> LevelNames::Number(std::string_view text) {
    if (!IsNumber(text)) return std::nullopt;
    // std::from_chars accepts a leading minus but not a plus.
    if (text.front() == '+') text.remove_prefix(1);
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// "Level_2_b" gives "Level_3", "Level_x" gives "Level_1", and "Menu", which has no underscore,
// gives "Menu_1".
std::optional<std::string> LevelNames::NextLevelName(std::string_view current) {
    if (current.empty()) return std::string(kFirstNextLevel);
    const size_t cut = current.find('_');
    const std::string_view prefix = current.substr(0, cut);
    int64_t number = 0;
    if (cut != std::string_view::npos) {
        std::string_view piece = current.substr(cut + 1);
        piece = piece.substr(0, piece.find('_'));
        std::optional<int64_t> n = Number(piece);
        // A number too long for 64 bits has no level after it; other text counts as 0.
        if (!n && IsNumber(piece)) return std::nullopt;
        number = n.value_or(0);
    }
    // Adding one to the largest value would overflow, which is undefined for signed integers.
    if (number == std::numeric_limits<int64_t>::max()) return std::nullopt;
    return std::string(prefix) + "_" + std::to_string(number + 1);
}

std::string LevelNames::HighestLevel(std::string_view prefix) {
    std::string best;
    std::optional<int64_t> bestNumber;
    for (const std::string& name : eng::SceneManager::SceneNames()) {
        // The name must hold the prefix, an underscore and at least one more character: "Level_"
        // is 6 long and fails against 5 + 1.
        if (name.size() <= prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0 ||
            name[prefix.size()] != '_')
            continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size() + 1);
        // Only a plain number: "Level_2_b", "Level_x" or "Level_+3" is no level of the sequence.
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
        std::optional<int64_t> n = Number(digits);
        // Compared as numbers, so "Level_10" beats "Level_9", which a text comparison would get
        // wrong. On a tie the first name found stays.
        if (n && (!bestNumber || *n > *bestNumber)) {
            bestNumber = n;
            best = name;
        }
    }
    return best;
}

std::string LevelNames::LevelAfter(std::string_view current) {
    std::optional<std::string> next = NextLevelName(current);
    if (next && eng::SceneManager::Exists(*next)) return *next;
    // Cut the same way as in NextLevelName, so the fallback stays in the same series; an empty
    // name searches under "Level".
    const std::string_view prefix = current.empty()
                                        ? kFirstNextLevel.substr(0, kFirstNextLevel.find('_'))
                                        : current.substr(0, current.find('_'));
    std::string chosen = HighestLevel(prefix);
    if (chosen.empty()) chosen = std::string(current);
    const std::string missing =
        next ? "no level \"" + *next + "\"" : "no level after \"" + std::string(current) + "\"";
    eng::Debug::Log("The game has " + missing + "; the finish opens \"" + chosen +
                    "\", the highest level there is.");
    return chosen;
}

}  // namespace game
