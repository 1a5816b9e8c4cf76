#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

// The number of elements, as the `int` that game arithmetic uses.
template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

// The element at `index`, or null when there is none.
template <class List>
constexpr auto* ElementAt(List& list, int index) {
    return index >= 0 && index < Count(list) ? &list[index] : nullptr;
}

// The first element that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test) {
    const auto found = std::find_if(std::begin(list), std::end(list), test);
    return found == std::end(list) ? nullptr : &*found;
}

// The first element whose field has the value, or null: `FindBy(rows, &Row::id, 12)`.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
    return FindIf(list, [&](const auto& element) { return std::invoke(field, element) == value; });
}

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
