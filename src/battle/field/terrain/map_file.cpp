/*
 * Turns the text of a map into a MapFile, reading strictly from top to bottom: header, lowest
 * ground, points, object count, objects, starting places. Parse moves through the non-empty lines
 * with one counter, so a wrong count shifts everything after it. Missing or malformed numbers end
 * the reading with an exception.
 */
#include "battle/field/terrain/map_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace {

using Fields = std::vector<std::string>;

constexpr int kFewestPoints = 4;

Fields NonEmptyPieces(std::string_view text, char separator) {
    Fields pieces = Split(text, separator);
    // Dropping empty pieces moves later ones forward: "10,,5" has 5 as its second field. The
    // header and the starts use plain Split and keep their positions.
    std::erase(pieces, "");
    return pieces;
}

const std::string& Required(const Fields& pieces, int index) {
    if (const std::string* piece = ElementAt(pieces, index)) return *piece;
    throw std::runtime_error("a line or a field is missing");
}

template <class Number>
Number Checked(std::optional<Number> number, const std::string& text) {
    if (!number) throw std::runtime_error(fmt::format("'{}' is not a number", Trim(text)));
    return *number;
}

int Int(const Fields& fields, int index) {
    const std::string& text = Required(fields, index);
    return Checked(ParseInt(text), text);
}

void ReadPoint(MapFile& map, const std::string& line, double baseY) {
    const Fields fields = NonEmptyPieces(line, ',');
    const int x = Int(fields, 0);
    // The file measures y downwards from baseY: with a base of 600, a y of 200 becomes a height of
    // 400.
    map.line.push_back({static_cast<float>(x), static_cast<float>(baseY - Int(fields, 1))});
    if (Count(fields) < 3) return;
    const std::string flag = Trim(fields[2]);
    // A flag of "0" or only blanks means bare; a point without a third field gets no entry at all.
    map.bare[x] = flag.empty() || flag == "0";
}

MapFile::Placement ReadPlacement(const Fields& lines, int lineNumber) {
    const Fields fields = NonEmptyPieces(Required(lines, lineNumber), ',');
    MapFile::Placement placement{.kind = Int(fields, 0), .x = Int(fields, 1), .lineNumber = lineNumber};
    if (Count(fields) > 2) placement.scale = Checked(ParseFloat(fields[2]), fields[2]);
    if (Count(fields) > 3) placement.mirror = Int(fields, 3);
    return placement;
}

void ReadStarts(MapFile& map, const std::string& line) {
    const Fields starts = Split(Required(Split(line, ':'), 1), ',');
    for (int i = 0; i < Count(map.leftStarts); ++i) {
        map.leftStarts[i] = Int(starts, i);
        // Six numbers follow the colon, the three left starts and then the three right ones.
        map.rightStarts[i] = Int(starts, Count(map.leftStarts) + i);
    }
}

}  // namespace

MapFile MapFile::Parse(std::string_view text) {
    const Fields lines = NonEmptyPieces(text, '\n');
    const Fields header = Split(Required(lines, 0), ',');
    const int pointCount = Int(header, 0);
    const double baseY = Int(header, 2);

    MapFile map;
    map.spacing = Int(header, 1);
    if (pointCount < kFewestPoints || map.spacing <= 0) throw std::runtime_error("the header describes no ground");
    // The 1.0 makes this a double calculation, so a large header cannot overflow an int. 101
    // points spaced by 10 give a width of 1000.
    map.width = ToInt(map.spacing * (pointCount - 1.0));
    map.minGroundY = ToInt(baseY - Int(lines, 1));

    int next = 2;
    // The first closing point, at (0, 0); its partner below the last point is added after the
    // loop.
    map.line.emplace_back();
    for (int i = 0; i < pointCount; ++i) ReadPoint(map, Required(lines, next++), baseY);
    map.line.push_back({map.line.back().x, 0});
    // Equal neighbours pass, as the last closing point needs. Since the line starts at x 0, a
    // negative first x is refused too.
    if (!std::ranges::is_sorted(map.line, {}, &Vec2::x)) throw std::runtime_error("the ground runs backwards");

    const int objectCount = Int(Split(Required(lines, next++), ':'), 1);
    for (int i = 0; i < objectCount; ++i) map.objects.push_back(ReadPlacement(lines, next++));
    ReadStarts(map, Required(lines, next));
    return map;
}
