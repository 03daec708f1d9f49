/*
 * Walks a parsed JSON tree in step with nested Begin and End calls. stack_ holds the open nodes
 * and path_ their spelling, so the two grow and shrink together, and the value methods read the
 * innermost node. A Begin call that returns false has opened nothing and must not be followed by
 * its End call. Each mismatch ends in Fail, which throws, so fields read before it keep their new
 * values.
 */
#include "engine/core/JsonFieldReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"

namespace eng {

using ojson = nlohmann::ordered_json;

JsonFieldReader::JsonFieldReader(const ojson& node, std::string source, std::string path,
                                 Resolver resolve, Input input)
    : source_(std::move(source)), resolve_(std::move(resolve)), input_(input) {
    // The root stays at the bottom of the stack as long as Begin and End calls balance, so Cur()
    // has a node to return.
    stack_.push_back(&node);
    path_.push_back(std::move(path));
}

// Each piece carries its own separator, so plain joining is enough: "Hero", ".items", "[2]" and
// ".x" give "Hero.items[2].x".
std::string JsonFieldReader::Path() const {
    std::string p;
    for (auto& s : path_) p += s;
    return p;
}

void JsonFieldReader::Fail(const std::string& what) const {
    throw SceneError(source_ + ": " + Path() + ": " + what);
}

// A missing key returns false and changes nothing. A key that holds null does open, and the method
// that reads it decides what null means.
bool JsonFieldReader::BeginField(std::string_view name) {
    const ojson& c = Cur();
    if (!c.is_object()) return false;
    auto it = c.find(std::string(name));
    if (it == c.end()) return false;
    // Asking for a key marks it as known, so EndRecord will not report it. Fields read outside a
    // record have no set to go into.
    if (!seen_.empty()) seen_.back().insert(std::string(name));
    stack_.push_back(&*it);
    // Appended, not "." + name: GCC 12 warns falsely about the latter (-Wrestrict).
    path_.emplace_back(".");
    path_.back() += name;
    return true;
}

void JsonFieldReader::EndField() {
    stack_.pop_back();
    path_.pop_back();
}

bool JsonFieldReader::BeginRecord() {
    if (Cur().is_null()) return false;
    if (!Cur().is_object()) Fail("expected an object");
    // A set of its own for this record, so a key consumed in a nested record cannot excuse an
    // unknown one in its parent.
    seen_.emplace_back();
    return true;
}

void JsonFieldReader::EndRecord() {
    if (input_ == Input::File)
        for (auto& [key, value] : Cur().items())
            if (!seen_.back().count(key)) {
                // Not popped again, because Fail throws; it makes the message name the stray key.
                path_.push_back("." + key);
                Fail("unknown field");
            }
    seen_.pop_back();
}

// size is read as well as written. An array replaces it with its own length; an object of changes
// leaves it at the caller's current count and checks the keys against it. With size 3, the key "2"
// passes and "3" fails.
bool JsonFieldReader::BeginList(size_t& size) {
    if (Cur().is_null()) return false;
    if (Cur().is_object() && input_ == Input::File) {
        // Changes to some elements of the list there is: each key names one of them.
        for (auto& [key, value] : Cur().items()) {
            // At most nine digits, so stoul below yields no more than 999999999 and cannot
            // overflow. Leading zeros are refused because ElementChanged looks up
            // std::to_string(index): an entry "07" would never be found as "7".
            const bool number = !key.empty() && key.size() < 10 &&
                                key.find_first_not_of("0123456789") == std::string::npos &&
                                (key == "0" || key[0] != '0');
            if (!number || std::stoul(key) >= size) {
                path_.push_back("." + key);
                Fail(number
                         ? "no element " + key + " to change in a list of " + std::to_string(size)
                         : "expected an element number");
            }
        }
        lists_.push_back(true);
        return true;
    }
    if (!Cur().is_array()) Fail("expected a list");
    size = Cur().size();
    lists_.push_back(false);
    return true;
}

bool JsonFieldReader::ElementChanged(size_t index) const {
    return Cur().contains(std::to_string(index));
}

// With an object of changes, ElementChanged(index) must be true first, since the const operator[]
// cannot add a missing key. With an array, index must be below the size BeginList gave.
void JsonFieldReader::BeginElement(size_t index) {
    if (ChangesElements()) {
        stack_.push_back(&Cur()[std::to_string(index)]);
        path_.emplace_back(".");
        path_.back() += std::to_string(index);
        return;
    }
    stack_.push_back(&(*stack_.back())[index]);
    path_.emplace_back("[");
    path_.back() += std::to_string(index);
    path_.back() += ']';
}

void JsonFieldReader::EndElement() {
    stack_.pop_back();
    path_.pop_back();
}

void JsonFieldReader::EndList() { lists_.pop_back(); }

void JsonFieldReader::Value(bool& v) {
    if (!Cur().is_boolean()) Fail("expected true or false");
    v = Cur().get<bool>();
}

void JsonFieldReader::Value(int& v) {
    if (!Cur().is_number_integer()) Fail("expected a whole number");
    // Read in 64 bits and compared before narrowing, so 3000000000 is refused instead of wrapping
    // to a negative int.
    int64_t x = Cur().get<int64_t>();
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max())
        Fail("number out of range");
    v = static_cast<int>(x);
}

void JsonFieldReader::Value(int64_t& v) {
    if (!Cur().is_number_integer()) Fail("expected a whole number");
    v = Cur().get<int64_t>();
}

void JsonFieldReader::Value(float& v) {
    // Whole numbers pass as well, so 1 reads as 1.0.
    if (!Cur().is_number()) Fail("expected a number");
    v = Cur().get<float>();
}

void JsonFieldReader::Value(double& v) {
    if (!Cur().is_number()) Fail("expected a number");
    v = Cur().get<double>();
}

void JsonFieldReader::Value(std::string& v) {
    if (!Cur().is_string()) Fail("expected a text");
    v = Cur().get<std::string>();
}

namespace {
// Checks the length and each entry up front, so a bad list gets a message with its path instead of
// the library's own type exception.
bool Numbers(const ojson& j, size_t minN, size_t maxN) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (auto& e : j)
        if (!e.is_number()) return false;
    return true;
}
}  // namespace

void JsonFieldReader::Value(Vec2& v) {
    if (!Numbers(Cur(), 2, 2)) Fail("expected [x, y]");
    v = {Cur()[0].get<float>(), Cur()[1].get<float>()};
}

// With two numbers z becomes 0; it does not keep its former value.
void JsonFieldReader::Value(Vec3& v) {
    if (!Numbers(Cur(), 2, 3)) Fail("expected [x, y] or [x, y, z]");
    v = {Cur()[0].get<float>(), Cur()[1].get<float>(),
         Cur().size() > 2 ? Cur()[2].get<float>() : 0.0f};
}

void JsonFieldReader::Value(Color& v) {
    const ojson& c = Cur();
    if (c.is_string()) {
        std::string s = c.get<std::string>();
        auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
        // The digits are checked before hex runs, as stoi would throw its own exception on "zz".
        // "#ff8000" gives 1, 128/255 (about 0.5) and 0, with alpha 1.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
            return;
        }
        Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    if (!Numbers(c, 3, 4)) Fail("expected a colour [r, g, b] or [r, g, b, a]");
    // Channels are taken as written, neither scaled nor clamped, so full red is [1, 0, 0] and not
    // [255, 0, 0].
    v = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
         c.size() > 3 ? c[3].get<float>() : 1.0f};
}

// The position in names becomes the value, so names must follow the enum's values from 0 without
// gaps. With "Left" and "Right", both "Right" and 1 give 1, while 2 is out of range.
void JsonFieldReader::Enum(int& v, std::span<const std::string_view> names) {
    if (Cur().is_string()) {
        std::string s = Cur().get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) {
                v = static_cast<int>(i);
                return;
            }
        std::string all;
        for (auto n : names) all += (all.empty() ? "" : ", ") + std::string(n);
        Fail("unknown value \"" + s + "\" (one of: " + all + ")");
    }
    if (Cur().is_number_integer()) {
        int64_t x = Cur().get<int64_t>();
        if (x < 0 || x >= static_cast<int64_t>(names.size())) Fail("enum value out of range");
        v = static_cast<int>(x);
        return;
    }
    Fail("expected the name of a value");
}

void JsonFieldReader::Reference(ReferenceSlot& slot) {
    if (Cur().is_null()) {
        slot.Set(nullptr);
        return;
    }
    std::string error;
    Object* target = resolve_ ? resolve_(Cur(), error) : nullptr;
    // Tested before Set, so the resolver's own message wins and the slot keeps its target when
    // resolving fails.
    if (!error.empty()) Fail(error);
    if (!slot.Set(target)) Fail("the referenced object has no component of the field's type");
}

namespace {
// Accepts only the form {"ptr": N}, where N must be the address of a live T in this process; other
// shapes give nullptr.
template <class T>
const T* AddressOf(const ojson& j) {
    if (j.is_object() && j.contains("ptr") && j["ptr"].is_number_unsigned())
        return reinterpret_cast<const T*>(static_cast<uintptr_t>(j["ptr"].get<uint64_t>()));
    return nullptr;
}
}  // namespace

void JsonFieldReader::Asset(const Sprite*& sprite) {
    if (Cur().is_null()) {
        sprite = nullptr;
        return;
    }
    // For a file this is always null, so an object with a "ptr" key goes on to the string check
    // and fails there. A clone may still give a name.
    if (auto* p = input_ == Input::Clone ? AddressOf<Sprite>(Cur()) : nullptr) {
        sprite = p;
        return;
    }
    if (!Cur().is_string()) Fail("expected a sprite name");
    sprite = Assets::GetSprite(Cur().get<std::string>());
    if (!sprite) Fail("unknown sprite \"" + Cur().get<std::string>() + "\"");
}

void JsonFieldReader::Asset(const AudioClip*& clip) {
    if (Cur().is_null()) {
        clip = nullptr;
        return;
    }
    if (auto* p = input_ == Input::Clone ? AddressOf<AudioClip>(Cur()) : nullptr) {
        clip = p;
        return;
    }
    if (!Cur().is_string()) Fail("expected a sound name");
    clip = Assets::GetClip(Cur().get<std::string>());
    if (!clip) Fail("unknown sound \"" + Cur().get<std::string>() + "\"");
}

}  // namespace eng
