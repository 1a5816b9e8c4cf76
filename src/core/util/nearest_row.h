#pragma once

#include <iterator>

// The row at the least distance among those that pass a test, or null. Of equally near rows the first wins.
template <class Rows, class Test, class Distance>
auto* NearestRow(Rows& rows, Test test, Distance distance) {
    decltype(&*std::begin(rows)) nearest = nullptr;
    for (auto& row : rows) {
        if (test(row) && (!nearest || distance(row) < distance(*nearest))) nearest = &row;
    }
    return nearest;
}

template <class Rows, class Distance>
auto* NearestRow(Rows& rows, Distance distance) {
    const auto anyRow = [](const auto&) { return true; };
    return NearestRow(rows, anyRow, distance);
}
