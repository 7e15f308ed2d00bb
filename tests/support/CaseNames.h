// Readable tables of cases: a case names itself in the test list and prints its
// values when it fails, instead of gtest's dump of its bytes.
//
//   INSTANTIATE_TEST_SUITE_P(Fractions, EnemySlow, ::testing::Values(...), ::sb::testing::CaseName{});
//   SB_PRINTABLE_CASE(SlowCase)   // next to the case struct, in its namespace
//
// A case with a `name` member is called by it; any other case by its values in
// order (`0p5_0p08333`, `Stored_7_7`).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <cstdio>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace sb::testing {

namespace detail {

// Converts to any member type, so `Case{Any{}, Any{}}` tells how many members a case has.
struct Any {
    template <typename T>
    operator T() const;
};

template <typename Case, typename... Filled>
constexpr int MemberCount() {
    if constexpr (requires { Case{Filled{}..., Any{}}; })
        return MemberCount<Case, Filled..., Any>();
    else
        return static_cast<int>(sizeof...(Filled));
}

// Calls `visit` with every member of an aggregate case, in order.
template <typename Case, typename Visit>
void ForEachMember(const Case& c, Visit&& visit) {
    constexpr int n = MemberCount<Case>();
    static_assert(n <= 10, "a case of more than ten members: add a branch here");
    if constexpr (n == 1) { const auto& [a] = c; visit(a); }
    else if constexpr (n == 2) { const auto& [a, b] = c; visit(a), visit(b); }
    else if constexpr (n == 3) { const auto& [a, b, d] = c; visit(a), visit(b), visit(d); }
    else if constexpr (n == 4) { const auto& [a, b, d, e] = c; visit(a), visit(b), visit(d), visit(e); }
    else if constexpr (n == 5) {
        const auto& [a, b, d, e, f] = c;
        visit(a), visit(b), visit(d), visit(e), visit(f);
    } else if constexpr (n == 6) {
        const auto& [a, b, d, e, f, g] = c;
        visit(a), visit(b), visit(d), visit(e), visit(f), visit(g);
    } else if constexpr (n == 7) {
        const auto& [a, b, d, e, f, g, h] = c;
        visit(a), visit(b), visit(d), visit(e), visit(f), visit(g), visit(h);
    } else if constexpr (n == 8) {
        const auto& [a, b, d, e, f, g, h, i] = c;
        visit(a), visit(b), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i);
    } else if constexpr (n == 9) {
        const auto& [a, b, d, e, f, g, h, i, j] = c;
        visit(a), visit(b), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j);
    } else if constexpr (n == 10) {
        const auto& [a, b, d, e, f, g, h, i, j, k] = c;
        visit(a), visit(b), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k);
    }
}

inline std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

template <typename Case>
std::vector<std::string> Values(const Case& c);

// One value as a person reads it: text as is, numbers short, vectors as x,y,z,
// a nested struct as its values in braces.
template <typename T>
std::string Show(const T& v) {
    if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
    else if constexpr (std::is_convertible_v<T, const char*>) return v ? std::string(v) : "none";
    else if constexpr (std::is_same_v<T, std::string>) return v;
    else if constexpr (std::is_floating_point_v<T>) return Number(v);
    else if constexpr (std::is_enum_v<T> && requires(std::ostream* os) { PrintTo(v, os); })
        return ::testing::PrintToString(v);
    else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<long long>(v));
    else if constexpr (std::is_integral_v<T>) return std::to_string(v);
    else if constexpr (std::is_aggregate_v<T> && std::is_class_v<T>) {
        std::string out;
        for (const std::string& value : Values(v)) out += (out.empty() ? "" : " ") + value;
        return "{" + out + "}";
    } else if constexpr (requires { v.x; v.y; v.z; v.w; })
        return Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + "," + Number(v.w);
    else if constexpr (requires { v.x; v.y; v.z; }) return Number(v.x) + "," + Number(v.y) + "," + Number(v.z);
    else if constexpr (requires { v.x; v.y; }) return Number(v.x) + "," + Number(v.y);
    else if constexpr (requires { v.has_value(); *v; }) return v ? Show(*v) : "unset";
    else if constexpr (requires { v.first; v.second; }) return Show(v.first) + ": " + Show(v.second);
    else if constexpr (requires { v.size(); v.begin(); }) {
        std::string out = "[";
        for (const auto& item : v) out += (out.size() > 1 ? " " : "") + Show(item);
        return out + "]";
    } else if constexpr (requires { { v.ToText() } -> std::convertible_to<std::string>; }) return v.ToText();
    else return ::testing::PrintToString(v);
}

template <typename Case>
std::vector<std::string> Values(const Case& c) {
    std::vector<std::string> values;
    if constexpr (std::is_aggregate_v<Case>)
        ForEachMember(c, [&](const auto& member) { values.push_back(Show(member)); });
    else
        values.push_back(Show(c));
    return values;
}

// gtest takes letters, digits and underscores only.
inline std::string Identifier(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
        else if (ch == '.') out += 'p';
        else if (ch == '-') out += "minus";
        else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

}  // namespace detail

// The name generator of a table of cases.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        if constexpr (requires { info.param.name; }) {
            return detail::Identifier(detail::Show(info.param.name));
        } else {
            std::string joined;
            for (const std::string& value : detail::Values(info.param)) joined += (joined.empty() ? "" : "_") + value;
            return detail::Identifier(joined);
        }
    }
};

// What a failing case prints: its values, `{0.5, 0.08333}`.
template <typename Case>
void PrintCase(const Case& c, std::ostream* os) {
    *os << '{';
    bool first = true;
    for (const std::string& value : detail::Values(c)) {
        *os << (first ? "" : ", ") << value;
        first = false;
    }
    *os << '}';
}

}  // namespace sb::testing

// gtest finds a case's printer next to the case, so each case struct names itself once.
#define SB_PRINTABLE_CASE(Case) \
    [[maybe_unused]] inline void PrintTo(const Case& c, std::ostream* os) { ::sb::testing::PrintCase(c, os); }
