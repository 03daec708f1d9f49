#pragma once
// One saved field of a save record: its key in the save file and the member behind it. Each
// record lists its saved fields once, in file order, in a `SavedFields()` function; the JSON text,
// both of its readers and the record's equality all walk that one list, so a new field is one
// line there.
#include <string_view>
#include <tuple>

namespace game {

template <class Record, class T>
struct SaveField {
    std::string_view key;
    T Record::*member;
    // A rule beyond the JSON type (the coins must be decimal text); a value that breaks it reads
    // as the field's default, as a value of the wrong type does. None when the type says it all.
    bool (*valid)(const T&) = nullptr;
};
// Spelled out for compilers that do not deduce an aggregate's arguments themselves.
template <class Record, class T>
SaveField(std::string_view, T Record::*) -> SaveField<Record, T>;
template <class Record, class T>
SaveField(std::string_view, T Record::*, bool (*)(const T&)) -> SaveField<Record, T>;

template <class T>
concept SavedRecord = requires {
    T::SavedFields();
};

// A record's field list as constant data, so walking it costs no more than naming each field.
template <SavedRecord R>
inline constexpr auto kSavedFields = R::SavedFields();

class SaveFields {
  public:
    // Calls `f` with each SaveField of `R`, in file order.
    template <SavedRecord R, class F>
    static constexpr void ForEach(F&& f) {
        std::apply([&](const auto&... field) { (f(field), ...); }, kSavedFields<R>);
    }

    // Two records are equal when every saved field is; nothing else of a record counts.
    template <SavedRecord R>
    static bool Equal(const R& a, const R& b) {
        bool same = true;
        ForEach<R>(
            [&](const auto& field) { same = same && a.*(field.member) == b.*(field.member); });
        return same;
    }

    // The value a field has in a new record.
    template <SavedRecord R>
    static const R& Defaults() {
        static const R defaults{};
        return defaults;
    }
};

}  // namespace game
