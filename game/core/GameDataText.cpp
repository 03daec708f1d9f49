#include "game/core/GameDataText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JsonFiles.h"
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

    // A field's value, by its type.
    void Value(bool v) { Bool(v); }
    void Value(int32_t v) { Int(v); }
    void Value(float v) { Float(v); }
    void Value(double v) { Double(v); }
    void Value(const std::string& v) { Str(v); }
    void Value(const eng::DateTime& v) { Str(JsonFields::DateTimeText(v)); }
    template <SavedRecord R>
    void Value(const R& record) {
        Open();
        SaveFields::ForEach<R>([&](const auto& field) {
            Key(field.key);
            Value(record.*(field.member));
        });
        Close();
    }
    template <class E>
    void Value(const std::vector<E>& list) {
        OpenList();
        for (const auto& e : list) {
            Element();
            Value(static_cast<const E&>(e));
        }
        CloseList();
    }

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

// A scalar into a field of type T; false when it is not a value of that type (and never for a
// record or a list, which come as containers).
bool Take(const Scalar& v, bool& out) {
    if (v.kind != Scalar::Bool) return false;
    out = v.b;
    return true;
}
bool Take(const Scalar& v, int32_t& out) {
    if (v.kind == Scalar::Signed) return JsonFields::Int32FromSigned(v.i, out);
    if (v.kind == Scalar::Unsigned) return JsonFields::Int32FromUnsigned(v.u, out);
    return false;
}
bool Take(const Scalar& v, double& out) {
    if (v.kind == Scalar::Signed)
        return JsonFields::DoubleFromNumber(static_cast<double>(v.i), out);
    if (v.kind == Scalar::Unsigned)
        return JsonFields::DoubleFromNumber(static_cast<double>(v.u), out);
    if (v.kind == Scalar::Float) return JsonFields::DoubleFromNumber(v.d, out);
    return false;
}
bool Take(const Scalar& v, float& out) {
    double d = 0;
    return Take(v, d) && JsonFields::FloatFromNumber(d, out);
}
bool Take(const Scalar& v, std::string& out) {
    if (v.kind != Scalar::String) return false;
    out = *v.s;
    return true;
}
bool Take(const Scalar& v, eng::DateTime& out) {
    return v.kind == Scalar::String && JsonFields::DateTimeFromText(*v.s, out);
}
template <class T>
bool Take(const Scalar&, T&) {
    return false;
}

template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {
    using Element = E;
};

class Reader;

// How the reader fills one kind of open object or list: a record of a type, or a list of a type.
struct Container {
    const std::string_view* keys = nullptr;  // a record's keys in file order; none for a list
    size_t keyCount = 0;
    // A scalar, an object or a list arrives; in a record, as the value of field `field`.
    void (*value)(Reader&, void* target, size_t field, const Scalar& v);
    void (*object)(Reader&, void* target, size_t field);
    void (*list)(Reader&, void* target, size_t field);
};

constexpr size_t kNoField = static_cast<size_t>(-1);

// One open object or list.
struct Frame {
    const Container* kind = nullptr;  // none: a value the record has no place for, skipped
    void* target = nullptr;
    size_t field = kNoField;  // a record: the field of the current key
    size_t next = 0;          // a record: the field expected next (keys come in file order)
    size_t elements = 0;      // a list: the elements seen so far
};

class Reader {
  public:
    Reader(GameData& out, int maxDepth, std::vector<std::string>* repaired)
        : g_(out), maxDepth_(maxDepth), repaired_(repaired) {}

    bool rootIsObject = false;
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
        Frame& f = stack_.back();
        if (!f.kind) return true;
        f.field = kNoField;
        const std::string_view* keys = f.kind->keys;
        if (f.next < f.kind->keyCount && keys[f.next] == k) {
            f.field = f.next;
        } else {
            for (size_t i = 0; i < f.kind->keyCount; ++i)
                if (keys[i] == k) {
                    f.field = i;
                    break;
                }
        }
        if (f.field != kNoField) f.next = f.field + 1;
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

    // Called by the containers.
    void Push(const Container* kind, void* target) {
        Frame f;
        f.kind = kind;
        f.target = target;
        stack_.push_back(f);
    }
    void PushSkipped() { stack_.push_back(Frame{}); }
    void NextElement() { ++stack_.back().elements; }
    // The value just read was of the wrong type and the field took its default (`repaired`), or
    // it was taken as written: then an earlier repair of the same key no longer holds, as the
    // last value under a key is the one that counts.
    void Note(bool repaired) {
        if (!repaired_ || (!repaired && repaired_->empty())) return;
        const std::string path = CurrentPath();
        std::erase_if(*repaired_, [&](const std::string& p) {
            return p.starts_with(path) &&
                   (p.size() == path.size() || p[path.size()] == '.' || p[path.size()] == '[');
        });
        if (repaired) repaired_->push_back(path);
    }

  private:
    bool Open(bool object);
    bool Close() {
        stack_.pop_back();
        return true;
    }
    bool Value(const Scalar& v) {
        if (stack_.empty()) return true;  // a whole text that is one bare value: not a record
        Frame& f = stack_.back();
        if (f.kind && (f.kind->keys == nullptr || f.field != kNoField))
            f.kind->value(*this, f.target, f.field, v);
        return true;
    }

    // The field being read, as the warnings name it: "dishSaveData[2].CurrentLevel".
    std::string CurrentPath() const {
        std::string path;
        for (const Frame& f : stack_) {
            if (!f.kind) break;
            if (f.kind->keys) {
                if (!path.empty()) path += '.';
                path += f.kind->keys[f.field];
            } else {
                path += '[' + std::to_string(f.elements - 1) + ']';
            }
        }
        return path;
    }

    GameData& g_;
    int maxDepth_;
    std::vector<std::string>* repaired_;
    std::vector<Frame> stack_;
};

template <SavedRecord R>
struct RecordContainer;
template <class E>
struct ListContainer;

// Field I of record R takes a scalar, an object or a list.
template <SavedRecord R, size_t I>
auto& Member(R& record) {
    return record.*(std::get<I>(R::SavedFields()).member);
}
template <SavedRecord R, size_t I>
const auto& DefaultOf() {
    return SaveFields::Defaults<R>().*(std::get<I>(R::SavedFields()).member);
}
template <SavedRecord R, size_t I>
void FieldValue(Reader& r, R& record, const Scalar& v) {
    auto& field = Member<R, I>(record);
    constexpr auto valid = std::get<I>(R::SavedFields()).valid;
    const bool ok = Take(v, field) && (valid == nullptr || valid(field));
    if (!ok) field = DefaultOf<R, I>();
    r.Note(!ok);
}
template <SavedRecord R, size_t I>
void FieldObject(Reader& r, R& record) {
    auto& field = Member<R, I>(record);
    using T = std::remove_reference_t<decltype(field)>;
    if constexpr (SavedRecord<T>) {
        field = T{};
        r.Note(false);
        r.Push(&RecordContainer<T>::kind, &field);
    } else {
        field = DefaultOf<R, I>();
        r.Note(true);
        r.PushSkipped();
    }
}
template <SavedRecord R, size_t I>
void FieldList(Reader& r, R& record) {
    auto& field = Member<R, I>(record);
    using T = std::remove_reference_t<decltype(field)>;
    if constexpr (IsList<T>::value) {
        field.clear();
        r.Note(false);
        r.Push(&ListContainer<typename IsList<T>::Element>::kind, &field);
    } else {
        field = DefaultOf<R, I>();
        r.Note(true);
        r.PushSkipped();
    }
}

template <SavedRecord R>
struct FieldTables {
    static constexpr size_t kCount = std::tuple_size_v<decltype(R::SavedFields())>;
    using Sequence = std::make_index_sequence<kCount>;
    template <size_t... I>
    static constexpr auto Keys(std::index_sequence<I...>) {
        return std::array<std::string_view, kCount>{std::get<I>(R::SavedFields()).key...};
    }
    template <size_t... I>
    static constexpr auto Values(std::index_sequence<I...>) {
        return std::array<void (*)(Reader&, R&, const Scalar&), kCount>{&FieldValue<R, I>...};
    }
    template <size_t... I>
    static constexpr auto Objects(std::index_sequence<I...>) {
        return std::array<void (*)(Reader&, R&), kCount>{&FieldObject<R, I>...};
    }
    template <size_t... I>
    static constexpr auto Lists(std::index_sequence<I...>) {
        return std::array<void (*)(Reader&, R&), kCount>{&FieldList<R, I>...};
    }
};

// A record of type R: each of its fields takes the values that arrive under its key.
template <SavedRecord R>
struct RecordContainer {
    using Tables = FieldTables<R>;
    static constexpr auto kKeys = Tables::Keys(typename Tables::Sequence{});
    static constexpr auto kValues = Tables::Values(typename Tables::Sequence{});
    static constexpr auto kObjects = Tables::Objects(typename Tables::Sequence{});
    static constexpr auto kLists = Tables::Lists(typename Tables::Sequence{});

    static void Value(Reader& r, void* target, size_t field, const Scalar& v) {
        kValues[field](r, *static_cast<R*>(target), v);
    }
    static void Object(Reader& r, void* target, size_t field) {
        kObjects[field](r, *static_cast<R*>(target));
    }
    static void List(Reader& r, void* target, size_t field) {
        kLists[field](r, *static_cast<R*>(target));
    }
    static constexpr Container kind{kKeys.data(), Tables::kCount, &Value, &Object, &List};
};

// A list of E: each value, object or list that arrives is its next element; one of the wrong
// type is that element's default, so positions still match the scene's order.
template <class E>
struct ListContainer {
    static std::vector<E>& Of(void* target) { return *static_cast<std::vector<E>*>(target); }
    static void Value(Reader& r, void* target, size_t, const Scalar& v) {
        r.NextElement();
        E element{};
        const bool ok = Take(v, element);
        if (!ok) element = E{};
        Of(target).push_back(std::move(element));
        r.Note(!ok);
    }
    static void Object(Reader& r, void* target, size_t) {
        r.NextElement();
        if constexpr (SavedRecord<E>) {
            Of(target).emplace_back();
            r.Push(&RecordContainer<E>::kind, &Of(target).back());
        } else {
            Of(target).push_back(E{});
            r.Note(true);
            r.PushSkipped();
        }
    }
    static void List(Reader& r, void* target, size_t) {
        r.NextElement();
        Of(target).push_back(E{});
        r.Note(true);
        r.PushSkipped();
    }
    static constexpr Container kind{nullptr, 0, &Value, &Object, &List};
};

bool Reader::Open(bool object) {
    if (static_cast<int>(stack_.size()) >= maxDepth_) {
        error = "the text nests deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    if (stack_.empty()) {
        rootIsObject = object;
        if (object)
            Push(&RecordContainer<GameData>::kind, &g_);
        else
            PushSkipped();
        return true;
    }
    const Frame& f = stack_.back();
    if (!f.kind || (f.kind->keys != nullptr && f.field == kNoField))
        PushSkipped();  // inside a skipped value, or under a key that names no field
    else if (object)
        f.kind->object(*this, f.target, f.field);
    else
        f.kind->list(*this, f.target, f.field);
    return true;
}

}  // namespace

std::string GameDataText::Write(const GameData& g) {
    Writer w(1024 + 256 * (g.dishSaveData.size() + g.chefsData.size()));
    w.Value(g);
    return w.Take();
}

bool GameDataText::Read(std::string_view text, GameData& out, std::string& error, int maxDepth,
                        std::vector<std::string>* repaired) {
    if (std::string nul = eng::JsonFiles::NulError(text); !nul.empty()) {
        error = std::move(nul);
        return false;
    }
    GameData g;
    std::vector<std::string> fields;
    Reader reader(g, maxDepth, repaired ? &fields : nullptr);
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
    if (repaired) *repaired = std::move(fields);
    return true;
}

}  // namespace game
