#pragma once
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/Log.h"

namespace platform {

// A parsed JSON value whose objects keep their members in text order: the generic reader.
using JsonValue = nlohmann::ordered_json;

// Bounds for text from outside (downloads, remote settings, the driver).
struct JsonLimits {
    size_t maxBytes = size_t(1) << 20;
    int maxDepth = 64;
};

// Parses text; bad JSON, text over the limits (also unbalanced text nested too deep), a NUL
// anywhere or invalid UTF-8 is a logged error and nullopt.
// `what` names the text in the error ("the names list").
std::optional<JsonValue> ParseJson(std::string_view text, JsonLimits limits = {}, std::string_view what = "JSON text");
// Compact (or indented) text; invalid UTF-8 in strings is replaced, never thrown.
std::string WriteJson(const JsonValue& value, bool pretty = false);
// The deepest nesting of arrays and objects the text reaches (strings skipped), balanced
// or not: "[[[" reaches 3.
int JsonNestingDepth(std::string_view text);
// Shortest text of a float as a double (0.15f goes out as 0.15).
double WidenFloat(float f);

// A record field by name. A record lists its fields in declaration order:
//   struct Names {
//       std::string version;
//       std::vector<std::string> IndianBoysNames;
//       static constexpr auto JsonFields() {
//           return std::tuple{platform::Field("version", &Names::version),
//                             platform::Field("IndianBoysNames", &Names::IndianBoysNames)};
//       }
//   };
// Fields may be bool, integers, float, double, std::string, enums (as integers), vectors of
// those, and nested records.
template <class T, class M>
struct JsonField {
    std::string_view name;
    M T::*member;
};
template <class T, class M>
constexpr JsonField<T, M> Field(std::string_view name, M T::*member) {
    return {name, member};
}

template <class T>
concept JsonRecord = requires { T::JsonFields(); };

template <class T>
void ReadRecord(const JsonValue& object, T& record, std::string_view context);
template <class T>
JsonValue RecordToJson(const T& record);

namespace json_detail {

void WarnWrongType(std::string_view context, std::string_view field, const JsonValue& value);

template <class M>
struct Codec;

template <>
struct Codec<bool> {
    static bool Read(const JsonValue& j, bool& out, std::string_view) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    static JsonValue Write(bool v) { return v; }
};

template <class I>
    requires(std::integral<I> && !std::same_as<I, bool>)
struct Codec<I> {
    static bool Read(const JsonValue& j, I& out, std::string_view) {
        if (j.is_number_unsigned()) {
            auto v = j.get<uint64_t>();
            if (v > uint64_t(std::numeric_limits<I>::max())) return false;
            out = I(v);
            return true;
        }
        if (!j.is_number_integer()) return false;
        auto v = j.get<int64_t>();
        if constexpr (std::is_signed_v<I>) {
            if (v < int64_t(std::numeric_limits<I>::min()) || v > int64_t(std::numeric_limits<I>::max())) return false;
        } else {
            if (v < 0 || uint64_t(v) > uint64_t(std::numeric_limits<I>::max())) return false;
        }
        out = I(v);
        return true;
    }
    static JsonValue Write(I v) { return v; }
};

template <std::floating_point F>
struct Codec<F> {
    static bool Read(const JsonValue& j, F& out, std::string_view) {
        if (!j.is_number()) return false;
        double v = j.get<double>();
        if (v > double(std::numeric_limits<F>::max()) || v < -double(std::numeric_limits<F>::max())) return false;
        out = F(v);
        return true;
    }
    static JsonValue Write(F v) {
        if (!(v == v) || v > std::numeric_limits<F>::max() || v < -std::numeric_limits<F>::max()) return nullptr;
        if constexpr (std::same_as<F, float>) return WidenFloat(v);
        else return double(v);
    }
};

template <>
struct Codec<std::string> {
    static bool Read(const JsonValue& j, std::string& out, std::string_view) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static JsonValue Write(const std::string& v) { return v; }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    using U = std::underlying_type_t<E>;
    static bool Read(const JsonValue& j, E& out, std::string_view context) {
        U u{};
        if (!Codec<U>::Read(j, u, context)) return false;
        out = E(u);
        return true;
    }
    static JsonValue Write(E v) { return U(v); }
};

template <class M>
struct Codec<std::vector<M>> {
    // All or nothing: one wrong element leaves the whole list as it was.
    static bool Read(const JsonValue& j, std::vector<M>& out, std::string_view context) {
        if (!j.is_array()) return false;
        std::vector<M> items;
        items.reserve(j.size());
        for (const auto& e : j) {
            M item{};
            if (!Codec<M>::Read(e, item, context)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static JsonValue Write(const std::vector<M>& v) {
        JsonValue a = JsonValue::array();
        for (const auto& e : v) a.push_back(Codec<M>::Write(e));
        return a;
    }
};

template <JsonRecord R>
struct Codec<R> {
    static bool Read(const JsonValue& j, R& out, std::string_view context) {
        if (!j.is_object()) return false;
        ReadRecord(j, out, context);
        return true;
    }
    static JsonValue Write(const R& v) { return RecordToJson(v); }
};

}  // namespace json_detail

// Fills a record from an object: present fields overwrite, absent ones keep their values,
// wrongly typed ones are ignored with a warning naming `context` and the field.
template <class T>
void ReadRecord(const JsonValue& object, T& record, std::string_view context) {
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                auto it = object.find(f.name);
                if (it == object.end()) return;
                using M = std::remove_cvref_t<decltype(record.*(f.member))>;
                if (!json_detail::Codec<M>::Read(*it, record.*(f.member), context))
                    json_detail::WarnWrongType(context, f.name, *it);
            };
            (one(field), ...);
        },
        T::JsonFields());
}

// The record as an object, members in declaration order.
template <class T>
JsonValue RecordToJson(const T& record) {
    JsonValue out = JsonValue::object();
    std::apply(
        [&](const auto&... field) {
            ((out[std::string(field.name)] = json_detail::Codec<std::remove_cvref_t<decltype(record.*(field.member))>>::Write(
                  record.*(field.member))),
             ...);
        },
        T::JsonFields());
    return out;
}

// Overwrites an existing record from text (absent fields kept). False, with a logged
// error and the record untouched, when the text is not a JSON object.
template <class T>
bool FromJsonOverwrite(std::string_view text, T& record, JsonLimits limits = {}, std::string_view what = "JSON text") {
    auto j = ParseJson(text, limits, what);
    if (!j) return false;
    if (!j->is_object()) {
        engine::Log::Error("{}: expected a JSON object", what);
        return false;
    }
    ReadRecord(*j, record, what);
    return true;
}

// A new record from its defaults and the text; nullopt (error logged) for bad text.
template <class T>
std::optional<T> TryFromJson(std::string_view text, JsonLimits limits = {}, std::string_view what = "JSON text") {
    T record{};
    if (!FromJsonOverwrite(text, record, limits, what)) return std::nullopt;
    return record;
}

// A new record; its defaults when the text is bad (error logged).
template <class T>
T FromJson(std::string_view text, JsonLimits limits = {}, std::string_view what = "JSON text") {
    return TryFromJson<T>(text, limits, what).value_or(T{});
}

template <class T>
std::string ToJson(const T& record, bool pretty = false) {
    return WriteJson(RecordToJson(record), pretty);
}

}  // namespace platform
