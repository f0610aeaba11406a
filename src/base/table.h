// Look-ups in constant tables of codes.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>

namespace pcl5c {

template <class Key, class Value>
struct Mapping {
    Key key;
    Value value;
};

template <class Key, class Value, size_t N>
constexpr std::optional<Value> Lookup(const Mapping<Key, Value> (&table)[N], std::type_identity_t<Key> key) {
    for (const auto& row : table) {
        if (row.key == key) return row.value;
    }
    return std::nullopt;
}

// The row of a wider table whose given column holds the key, or null.
template <class Row, size_t N, class Key>
constexpr const Row* FindRow(const Row (&table)[N], Key Row::*column, std::type_identity_t<Key> key) {
    const Row* row = std::ranges::find(table, key, column);
    return row == table + N ? nullptr : row;
}

constexpr bool IsOneOf(int code, std::initializer_list<int> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace pcl5c
