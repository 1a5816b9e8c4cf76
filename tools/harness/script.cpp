/*
 * Turns lines of text into actions on the harness. `RunCommand` splits off the first word, looks
 * it up in `kCommands` and hands the rest to that entry as `Arguments`; `DescribeCommands` prints
 * the same table, so a new entry is both runnable and listed. A bad line throws, whether the
 * command is unknown, a number is missing or the harness cannot do what is asked.
 */
#include "tools/harness/script.h"

#include <fmt/core.h>

#include <ostream>

#include "battle/flow/hand/battle_card.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "garage/deck/deck_card.h"
#include "tools/harness/battle_pilot.h"
#include "tools/harness/harness.h"
#include "tools/harness/sight.h"

namespace {

// What follows a command's word: a name, which may hold blanks, and then numbers.
struct Arguments {
    // Numbers are taken off the end until a word is not one: "main menu 10" leaves the name "main
    // menu" and {10}, and "680 470" leaves an empty name and {680, 470}. Each goes in at the
    // front, which keeps them in the order written.
    explicit Arguments(std::string text) : all(std::move(text)), name(Trim(all)) {
        while (!name.empty()) {
            const auto blank = name.rfind(' ');
            // Without a blank, `blank` is npos and adding 1 wraps to 0, so the whole of the name
            // is tried as a number.
            const auto number = ParseFloat(name.substr(blank + 1));
            if (!number) break;
            numbers.insert(numbers.begin(), *number);
            name = blank == name.npos ? "" : Trim(name.substr(0, blank));
        }
    }

    float Number(int index) const {
        if (!ElementAt(numbers, index)) throw std::runtime_error("a number is missing");
        return numbers[index];
    }
    Vec2 Point(int index) const { return {Number(index), Number(index + 1)}; }

    // Declared before `name`, which is initialised from it.
    std::string all;
    std::string name;
    std::vector<float> numbers;
};

// The ammo of a card of the deck screen or of the battle's hand, as `tree` shows it and `card` finds it.
std::optional<int> AmmoOf(const Object& object) {
    // An empty slot of the deck has no ammo to report and falls through to the next lookup.
    if (const auto* card = object.GetInParents<SelectBullet_Button>(); card && !card->empty) return card->Id();
    if (const auto* card = object.GetInParents<BattleCard>()) return card->AmmoId();
    return std::nullopt;
}

std::string AmmoAside(const Object& object) {
    const auto ammo = AmmoOf(object);
    return ammo ? fmt::format(" ammo {}", *ammo) : "";
}

// By the card's own name, so that the tap waits, as any other, for a card that is still being dealt.
void TapCard(Harness& game, int ammoId) {
    std::vector<const Object*> cards;
    for (const auto* card : World::FindAll<SelectBullet_Button>()) cards.push_back(&card->object());
    for (const auto* card : World::FindAll<BattleCard>()) cards.push_back(&card->object());
    // A card without ammo yields an empty optional, which is unequal to any id and so is dropped
    // as well.
    std::erase_if(cards, [&](const Object* card) { return AmmoOf(*card) != ammoId; });
    const auto seen =
        std::ranges::find_if(cards, [](const Object* card) { return !Sight::FindVisible(card->name).empty(); });
    if (cards.empty()) throw std::runtime_error(fmt::format("there is no card of ammo {}", ammoId));
    // A visible card is preferred, as deck and hand may hold the same ammo. If none is visible
    // yet, the first one's name is used and the tap waits for it, or fails in `Reach`.
    game.Tap(seen == cards.end() ? cards.front()->name : (*seen)->name);
}

// `run` is a plain function pointer, so the lambdas in the table must not capture anything; its
// signature settles their `auto` parameters.
struct Command {
    std::string_view word;
    std::string_view usage;
    void (*run)(Harness&, const Arguments&, std::ostream&);
};

// `tap`, `type` and `shot` use `all`, because `name` has lost its trailing numbers: "tap Slot 3"
// must look for "Slot 3", not "Slot". `hold` and `until` do read `name`, so for them a number at
// the end is always the time.
constexpr Command kCommands[] = {
    {"tap", "NAME | X Y",
     [](auto& game, auto& a, auto&) { a.name.empty() ? game.Tap(a.Point(0)) : game.Tap(Trim(a.all)); }},
    {"hold", "NAME SECONDS", [](auto& game, auto& a, auto&) { game.Hold(a.name, a.Number(0)); }},
    {"drag", "X1 Y1 X2 Y2", [](auto& game, auto& a, auto&) { game.Drag(a.Point(0), a.Point(2)); }},
    {"type", "TEXT (\\n is Enter)", [](auto& game, auto& a, auto&) { game.Type(ReplaceAll(a.all, "\\n", "\n")); }},
    {"back", "", [](auto& game, auto&, auto&) { game.Back(); }},
    {"wait", "SECONDS", [](auto& game, auto& a, auto&) { game.Wait(a.Number(0)); }},
    {"until", "NAME [SECONDS]",
     [](auto& game, auto& a, auto&) { game.Until(a.name, a.numbers.empty() ? Harness::kPatience : a.Number(0)); }},
    {"card", "AMMO_ID (in the deck screen or the battle's hand)",
     [](auto& game, auto& a, auto&) { TapCard(game, ToInt(a.Number(0))); }},
    {"battle", "(from the main menu: a bot battle, the one that --battle stages)",
     [](auto& game, auto&, auto&) { BattlePilot(game).Join(); }},
    {"tree", "", [](auto&, auto&, auto& out) { out << Sight::Describe(AmmoAside) << std::flush; }},
    {"shot", "FILE.png", [](auto& game, auto& a, auto&) { game.Screenshot(Trim(a.all)); }},
};

}  // namespace

void RunCommand(Harness& game, const std::string& line, std::ostream& out) {
    const std::string text = Trim(line);
    // Blank lines and those starting with # do nothing, so a script can be spaced and annotated.
    if (text.empty() || text.starts_with('#')) return;
    const auto blank = text.find(' ');
    // For a word alone, such as "back", `blank` is npos and the whole line is the word; its
    // arguments are then empty.
    const Command* command = FindBy(kCommands, &Command::word, text.substr(0, blank));
    if (!command) throw std::runtime_error("there is no such command");
    command->run(game, Arguments(blank == text.npos ? "" : text.substr(blank + 1)), out);
}

std::string DescribeCommands() {
    std::string lines;
    for (const Command& command : kCommands)
        lines.append("  ").append(command.word).append(" ").append(command.usage) += '\n';
    return lines;
}
