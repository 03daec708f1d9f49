#include "game/core/GameDataText.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/text/Culture.h"
#include "game/core/GameData.h"
#include "game/core/JsonFields.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// ---- Writing ----

bool IsValidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF)
            len = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0)
            len = 3, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            len = 4, cp = c & 0x07;
        else
            return false;
        if (n - i < static_cast<size_t>(len)) return false;
        for (int j = 1; j < len; ++j) {
            if ((p[i + j] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + j] & 0x3F);
        }
        if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
        if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
        i += static_cast<size_t>(len);
    }
    return true;
}

class Writer {
  public:
    explicit Writer(size_t reserve) { s_.reserve(reserve); }
    std::string Take() { return std::move(s_); }

    void Open() {
        s_ += '{';
        first_ = true;
    }
    void Close() {
        s_ += '}';
        first_ = false;
    }
    void OpenList() {
        s_ += '[';
        first_ = true;
    }
    void CloseList() {
        s_ += ']';
        first_ = false;
    }
    void Key(std::string_view key) {
        Comma();
        s_ += '"';
        s_ += key;
        s_ += "\":";
        first_ = true;  // the value follows without a comma
    }
    void Element() { Comma(); }

    void Str(std::string_view v) {
        first_ = false;
        if (!IsValidUtf8(v)) {
            // The serializer's own replacement of bad bytes, so the rare odd text still matches.
            s_ += Json(std::string(v)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        s_ += '"';
        static const char* hex = "0123456789abcdef";
        for (char ch : v) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
                case '"':
                    s_ += "\\\"";
                    break;
                case '\\':
                    s_ += "\\\\";
                    break;
                case '\b':
                    s_ += "\\b";
                    break;
                case '\f':
                    s_ += "\\f";
                    break;
                case '\n':
                    s_ += "\\n";
                    break;
                case '\r':
                    s_ += "\\r";
                    break;
                case '\t':
                    s_ += "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        s_ += "\\u00";
                        s_ += hex[c >> 4];
                        s_ += hex[c & 0xF];
                    } else {
                        s_ += ch;
                    }
            }
        }
        s_ += '"';
    }
    void Int(int32_t v) {
        first_ = false;
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        s_.append(buf, r.ptr);
    }
    void Bool(bool v) {
        first_ = false;
        s_ += v ? "true" : "false";
    }
    // Numbers go through the serializer itself: its shortest digits and its ".0" on whole values.
    void Double(double v) {
        first_ = false;
        s_ += Json(v).dump();
    }
    void Float(float v) { Double(std::isfinite(v) ? JsonFields::ShortestAsDouble(v) : v); }

  private:
    void Comma() {
        if (!first_) s_ += ',';
        first_ = false;
    }
    std::string s_;
    bool first_ = true;
};

// ---- Reading ----

// One JSON value as the lexer handed it over.
struct Scalar {
    enum Kind { Null, Bool, Signed, Unsigned, Float, String } kind = Null;
    bool b = false;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    const std::string* s = nullptr;
};

bool AsBool(const Scalar& v, bool& out) {
    if (v.kind != Scalar::Bool) return false;
    out = v.b;
    return true;
}
bool AsInt32(const Scalar& v, int32_t& out) {
    if (v.kind == Scalar::Signed) return JsonFields::Int32FromSigned(v.i, out);
    if (v.kind == Scalar::Unsigned) return JsonFields::Int32FromUnsigned(v.u, out);
    return false;
}
bool AsDouble(const Scalar& v, double& out) {
    double d;
    if (v.kind == Scalar::Signed)
        d = static_cast<double>(v.i);
    else if (v.kind == Scalar::Unsigned)
        d = static_cast<double>(v.u);
    else if (v.kind == Scalar::Float)
        d = v.d;
    else
        return false;
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}
bool AsFloat(const Scalar& v, float& out) {
    double d = 0;
    return AsDouble(v, d) && JsonFields::FloatFromNumber(d, out);
}

// Sets `field` from `v` when it has the field's type, else to the field's default: the last
// value under a key is the one that counts, as in a parsed tree.
template <class T>
void Set(T& field, const Scalar& v, const T& def, bool (*as)(const Scalar&, T&)) {
    if (!as(v, field)) field = def;
}
void SetString(std::string& field, const Scalar& v, const std::string& def) {
    field = v.kind == Scalar::String ? *v.s : def;
}

// What each open object or list is filling.
enum class Frame {
    Root,
    Queue,
    Tables,
    Table,
    Mult,
    BoosterIds,
    Chefs,
    Chef,
    Dishes,
    Dish,
    Purchased,
    Progress,
    Skip
};

class Reader {
  public:
    Reader(GameData& out, int maxDepth) : g_(out), maxDepth_(maxDepth) {}

    bool rootIsObject = false;
    bool tooDeep = false;
    std::string error;

    // SAX events.
    bool null() { return Value({}); }
    bool boolean(bool b) {
        Scalar v;
        v.kind = Scalar::Bool;
        v.b = b;
        return Value(v);
    }
    bool number_integer(int64_t i) {
        Scalar v;
        v.kind = Scalar::Signed;
        v.i = i;
        return Value(v);
    }
    bool number_unsigned(uint64_t u) {
        Scalar v;
        v.kind = Scalar::Unsigned;
        v.u = u;
        return Value(v);
    }
    bool number_float(double d, const std::string&) {
        Scalar v;
        v.kind = Scalar::Float;
        v.d = d;
        return Value(v);
    }
    bool string(std::string& s) {
        Scalar v;
        v.kind = Scalar::String;
        v.s = &s;
        return Value(v);
    }
    bool binary(Json::binary_t&) { return Value({}); }
    bool key(std::string& k) {
        // The lexer clears its buffer before each token, so taking it saves a copy per key.
        key_.swap(k);
        return true;
    }
    bool start_object(size_t) { return Open(true); }
    bool start_array(size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

  private:
    static const GameData& Defaults() {
        static const GameData d;
        return d;
    }

    bool Open(bool object) {
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            tooDeep = true;
            error = "the text nests deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        if (stack_.empty()) {
            rootIsObject = object;
            stack_.push_back(object ? Frame::Root : Frame::Skip);
            return true;
        }
        stack_.push_back(object ? OpenObject() : OpenList());
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    // An object arrives as the current value: a record to fill, or nothing we know.
    Frame OpenObject() {
        const GameData& d = Defaults();
        switch (stack_.back()) {
            case Frame::Root:
                if (key_ == "queueControllerData") return g_.queueControllerData = {}, Frame::Queue;
                if (key_ == "multiplicatorSaveData")
                    return g_.multiplicatorSaveData = {}, Frame::Mult;
                if (key_ == "progressTrackingData")
                    return g_.progressTrackingData = {}, Frame::Progress;
                NotAValue(d);
                return Frame::Skip;
            case Frame::Tables:
                return g_.queueControllerData.tables.emplace_back(), Frame::Table;
            case Frame::Chefs:
                return g_.chefsData.emplace_back(), Frame::Chef;
            case Frame::Dishes:
                return g_.dishSaveData.emplace_back(), Frame::Dish;
            default:
                NotAValue(d);
                return Frame::Skip;
        }
    }
    // A list arrives as the current value.
    Frame OpenList() {
        const GameData& d = Defaults();
        switch (stack_.back()) {
            case Frame::Root:
                if (key_ == "chefsData") return g_.chefsData.clear(), Frame::Chefs;
                if (key_ == "dishSaveData") return g_.dishSaveData.clear(), Frame::Dishes;
                break;
            case Frame::Queue:
                if (key_ == "tables") return g_.queueControllerData.tables.clear(), Frame::Tables;
                break;
            case Frame::Mult:
                if (key_ == "usedBoosterIDs")
                    return g_.multiplicatorSaveData.usedBoosterIDs.clear(), Frame::BoosterIds;
                break;
            case Frame::Dish:
                if (key_ == "ISPurchased")
                    return g_.dishSaveData.back().ISPurchased.clear(), Frame::Purchased;
                break;
            default:
                break;
        }
        NotAValue(d);
        return Frame::Skip;
    }
    // A container where the current key wants something else: that field reads as its default.
    void NotAValue(const GameData&) { Value({}); }

    bool Value(const Scalar& v) {
        if (stack_.empty()) return true;  // a whole text that is one bare value: not a record
        const GameData& d = Defaults();
        switch (stack_.back()) {
            case Frame::Root:
                RootField(v, d);
                break;
            case Frame::Queue:
                if (key_ == "tables") g_.queueControllerData.tables.clear();
                break;
            case Frame::Tables:
                g_.queueControllerData.tables.emplace_back();
                break;
            case Frame::Table:
                if (key_ == "IsOpen")
                    Set(g_.queueControllerData.tables.back().IsOpen, v, false, AsBool);
                break;
            case Frame::Mult:
                if (key_ == "usedBoosterIDs") g_.multiplicatorSaveData.usedBoosterIDs.clear();
                break;
            case Frame::BoosterIds: {
                int32_t id = 0;
                AsInt32(v, id);
                g_.multiplicatorSaveData.usedBoosterIDs.push_back(id);
                break;
            }
            case Frame::Chefs:
                g_.chefsData.emplace_back();
                break;
            case Frame::Chef:
                ChefField(g_.chefsData.back(), v);
                break;
            case Frame::Dishes:
                g_.dishSaveData.emplace_back();
                break;
            case Frame::Dish:
                DishField(g_.dishSaveData.back(), v);
                break;
            case Frame::Purchased: {
                bool b = false;
                AsBool(v, b);
                g_.dishSaveData.back().ISPurchased.push_back(b);
                break;
            }
            case Frame::Progress:
                ProgressField(g_.progressTrackingData, v);
                break;
            case Frame::Skip:
                break;
        }
        return true;
    }

    void RootField(const Scalar& v, const GameData& d) {
        const std::string& k = key_;
        if (k == "queueControllerData")
            g_.queueControllerData = {};
        else if (k == "multiplicatorSaveData")
            g_.multiplicatorSaveData = {};
        else if (k == "chefsData")
            g_.chefsData.clear();
        else if (k == "chefSpeedMultiplierIndex")
            Set(g_.chefSpeedMultiplierIndex, v, d.chefSpeedMultiplierIndex, AsInt32);
        else if (k == "dishSaveData")
            g_.dishSaveData.clear();
        else if (k == "coins")
            SetString(g_.coins, v, d.coins);
        else if (k == "diamonds")
            Set(g_.diamonds, v, d.diamonds, AsInt32);
        else if (k == "currentLevel")
            SetString(g_.currentLevel, v, d.currentLevel);
        else if (k == "levelOpened")
            Set(g_.levelOpened, v, d.levelOpened, AsBool);
        else if (k == "ToTheNextLevel")
            Set(g_.ToTheNextLevel, v, d.ToTheNextLevel, AsBool);
        else if (k == "beginningOfLevelEventSent")
            Set(g_.beginningOfLevelEventSent, v, d.beginningOfLevelEventSent, AsBool);
        else if (k == "levelStartTime") {
            g_.levelStartTime = d.levelStartTime;
            if (v.kind == Scalar::String && !v.s->empty()) {
                if (auto t = eng::DateTime::TryParse(*v.s, eng::Culture::Invariant()))
                    g_.levelStartTime = t->WithKind(eng::DateTimeKind::Utc);
            }
        } else if (k == "totalLevelPlayTime")
            Set(g_.totalLevelPlayTime, v, d.totalLevelPlayTime, AsDouble);
        else if (k == "compleateOfLevelEventSent")
            Set(g_.compleateOfLevelEventSent, v, d.compleateOfLevelEventSent, AsBool);
        else if (k == "progressTrackingData")
            g_.progressTrackingData = {};
    }

    void ChefField(ChefData& c, const Scalar& v) {
        if (key_ == "MoveSpeed")
            Set(c.MoveSpeed, v, 0.0f, AsFloat);
        else if (key_ == "IsActive")
            Set(c.IsActive, v, false, AsBool);
        else if (key_ == "IsPurchased")
            Set(c.IsPurchased, v, false, AsBool);
    }

    void DishField(DishSaveData& x, const Scalar& v) {
        const std::string& k = key_;
        if (k == "DishName")
            SetString(x.DishName, v, {});
        else if (k == "ISPurchased")
            x.ISPurchased.clear();
        else if (k == "CurrentLevel")
            Set(x.CurrentLevel, v, 0, AsInt32);
        else if (k == "CurrentStars")
            Set(x.CurrentStars, v, 0, AsInt32);
        else if (k == "CurrentBoosReward")
            Set(x.CurrentBoosReward, v, 0, AsInt32);
        else if (k == "CurrentBoosPreparationTime")
            Set(x.CurrentBoosPreparationTime, v, 0.0f, AsFloat);
        else if (k == "IsNewlyOpened")
            Set(x.IsNewlyOpened, v, false, AsBool);
        else if (k == "SecondStationOpened")
            Set(x.SecondStationOpened, v, false, AsBool);
        else if (k == "MaxLevelReached")
            Set(x.MaxLevelReached, v, false, AsBool);
        else if (k == "IsAvalibleDish")
            Set(x.IsAvalibleDish, v, false, AsBool);
    }

    void ProgressField(ProgressTrackingTutorData& p, const Scalar& v) {
        const std::string& k = key_;
        if (k == "Step1Completed")
            Set(p.Step1Completed, v, false, AsBool);
        else if (k == "Step2Completed")
            Set(p.Step2Completed, v, false, AsBool);
        else if (k == "Step3Completed")
            Set(p.Step3Completed, v, false, AsBool);
        else if (k == "Step4Completed")
            Set(p.Step4Completed, v, false, AsBool);
        else if (k == "Step5Completed")
            Set(p.Step5Completed, v, false, AsBool);
    }

    GameData& g_;
    int maxDepth_;
    std::vector<Frame> stack_;
    std::string key_;
};

}  // namespace

std::string GameDataText::Write(const GameData& g) {
    Writer w(1024 + 256 * (g.dishSaveData.size() + g.chefsData.size()));
    w.Open();
    w.Key("queueControllerData");
    w.Open();
    w.Key("tables");
    w.OpenList();
    for (const auto& t : g.queueControllerData.tables) {
        w.Element();
        w.Open();
        w.Key("IsOpen");
        w.Bool(t.IsOpen);
        w.Close();
    }
    w.CloseList();
    w.Close();
    w.Key("multiplicatorSaveData");
    w.Open();
    w.Key("usedBoosterIDs");
    w.OpenList();
    for (int32_t id : g.multiplicatorSaveData.usedBoosterIDs) {
        w.Element();
        w.Int(id);
    }
    w.CloseList();
    w.Close();
    w.Key("chefsData");
    w.OpenList();
    for (const auto& c : g.chefsData) {
        w.Element();
        w.Open();
        w.Key("MoveSpeed");
        w.Float(c.MoveSpeed);
        w.Key("IsActive");
        w.Bool(c.IsActive);
        w.Key("IsPurchased");
        w.Bool(c.IsPurchased);
        w.Close();
    }
    w.CloseList();
    w.Key("chefSpeedMultiplierIndex");
    w.Int(g.chefSpeedMultiplierIndex);
    w.Key("dishSaveData");
    w.OpenList();
    for (const auto& d : g.dishSaveData) {
        w.Element();
        w.Open();
        w.Key("DishName");
        w.Str(d.DishName);
        w.Key("ISPurchased");
        w.OpenList();
        for (bool b : d.ISPurchased) {
            w.Element();
            w.Bool(b);
        }
        w.CloseList();
        w.Key("CurrentLevel");
        w.Int(d.CurrentLevel);
        w.Key("CurrentStars");
        w.Int(d.CurrentStars);
        w.Key("CurrentBoosReward");
        w.Int(d.CurrentBoosReward);
        w.Key("CurrentBoosPreparationTime");
        w.Float(d.CurrentBoosPreparationTime);
        w.Key("IsNewlyOpened");
        w.Bool(d.IsNewlyOpened);
        w.Key("SecondStationOpened");
        w.Bool(d.SecondStationOpened);
        w.Key("MaxLevelReached");
        w.Bool(d.MaxLevelReached);
        w.Key("IsAvalibleDish");
        w.Bool(d.IsAvalibleDish);
        w.Close();
    }
    w.CloseList();
    w.Key("coins");
    w.Str(g.coins);
    w.Key("diamonds");
    w.Int(g.diamonds);
    w.Key("currentLevel");
    w.Str(g.currentLevel);
    w.Key("levelOpened");
    w.Bool(g.levelOpened);
    w.Key("ToTheNextLevel");
    w.Bool(g.ToTheNextLevel);
    w.Key("beginningOfLevelEventSent");
    w.Bool(g.beginningOfLevelEventSent);
    w.Key("levelStartTime");
    w.Str(g.levelStartTime.WithKind(eng::DateTimeKind::Utc).ToIsoString());
    w.Key("totalLevelPlayTime");
    w.Double(g.totalLevelPlayTime);
    w.Key("compleateOfLevelEventSent");
    w.Bool(g.compleateOfLevelEventSent);
    w.Key("progressTrackingData");
    w.Open();
    const auto& p = g.progressTrackingData;
    w.Key("Step1Completed");
    w.Bool(p.Step1Completed);
    w.Key("Step2Completed");
    w.Bool(p.Step2Completed);
    w.Key("Step3Completed");
    w.Bool(p.Step3Completed);
    w.Key("Step4Completed");
    w.Bool(p.Step4Completed);
    w.Key("Step5Completed");
    w.Bool(p.Step5Completed);
    w.Close();
    w.Close();
    return w.Take();
}

bool GameDataText::Read(std::string_view text, GameData& out, std::string& error, int maxDepth) {
    GameData g;
    Reader reader(g, maxDepth);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &reader);
    if (!ok) {
        error = reader.error.empty() ? "the text is not JSON" : reader.error;
        return false;
    }
    if (!reader.rootIsObject) {
        error = "the text is not a JSON object";
        return false;
    }
    out = std::move(g);
    return true;
}

}  // namespace game
