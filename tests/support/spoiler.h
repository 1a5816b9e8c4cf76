#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "net/json.h"

// Makes of a sound message what a broken or hostile peer might send.
class Spoiler {
public:
    explicit Spoiler(std::uint32_t seed) : dice_(seed) {}

    // Copies with one fault each: a value left out, of another type, or extreme. All there are, up to `most`.
    std::vector<Json> WithOneFault(const Json& message, std::size_t most = SIZE_MAX) {
        std::vector<Fault> faults;
        ListFaults(message, {}, faults);
        std::ranges::shuffle(faults, dice_);
        faults.resize(std::min(most, faults.size()));
        std::vector<Json> spoiled;
        for (const Fault& fault : faults) spoiled.push_back(Apply(message, fault, 0).value_or(Json()));
        return spoiled;
    }

    // A copy that keeps its form, so that a parser lets it through, with that share of its numbers extreme.
    Json WithExtremes(const Json& value, double share) {
        if (value.IsNumber() && std::bernoulli_distribution(share)(dice_)) {
            return kWholeExtremes[dice_() % std::size(kWholeExtremes)];
        }
        return MapChildren(value, [&](std::size_t, const Json& child) { return WithExtremes(child, share); });
    }

private:
    using Path = std::vector<std::size_t>;
    struct Fault {
        Path path;
        std::optional<Json> replacement;  // none leaves the value out
    };

    static constexpr int kWholeExtremes[] = {0, -1, 99'999, 1'000'000'000, -1'000'000'000};

    static std::vector<std::optional<Json>> Replacements(const Json& value) {
        std::vector<std::optional<Json>> all{std::nullopt, Json(), Json("x"), Json(7), Json::Array(), Json::Object()};
        if (value.IsNumber()) {
            for (const int number : kWholeExtremes) all.emplace_back(number);
            all.insert(all.end(), {Json(INT_MAX), Json(INT_MIN), Json(INT64_MAX), Json(INT64_MIN), Json(0.5),
                                   Json(3e38), Json(-3e38), Json(1e300)});
        } else if (value.IsString()) {
            all.insert(all.end(), {Json(""), Json("-2147483648"), Json("2147483647:2147483647:2147483647"),
                                   Json("9999-12-31T23:59:59.999Z"), Json("<b>{0}%s'\"\n../\u202E😀"),
                                   Json(std::string(2000, 'W'))});
        } else if (value.IsBool()) {
            all.emplace_back(!value.Bool());
        }
        return all;
    }

    // The entries of a list, or of an object whose keys are numbers, are all read alike: the first stands for them.
    static void ListFaults(const Json& value, const Path& path, std::vector<Fault>& faults) {
        for (auto& replacement : Replacements(value)) faults.push_back({path, std::move(replacement)});
        for (std::size_t i = 0; i < value.Size(); ++i) {
            Path inner = path;
            inner.push_back(i);
            ListFaults(value.IsArray() ? value[i] : value.Members()[i].value, inner, faults);
            if (value.IsArray() || value.Members()[i].key.find_first_not_of("0123456789") == std::string::npos) break;
        }
    }

    static std::optional<Json> Apply(const Json& value, const Fault& fault, std::size_t depth) {
        if (depth == fault.path.size()) return fault.replacement;
        return MapChildren(value, [&](std::size_t i, const Json& child) {
            return i == fault.path[depth] ? Apply(child, fault, depth + 1) : std::optional(child);
        });
    }

    template <class Convert>
    static Json MapChildren(const Json& value, Convert convert) {
        if (value.Size() == 0) return value;
        Json mapped = value.IsArray() ? Json::Array() : Json::Object();
        for (std::size_t i = 0; i < value.Size(); ++i) {
            std::optional<Json> child = convert(i, value.IsArray() ? value[i] : value.Members()[i].value);
            if (child && value.IsArray()) mapped.Push(std::move(*child));
            if (child && value.IsObject()) mapped.Set(value.Members()[i].key, std::move(*child));
        }
        return mapped;
    }

    std::mt19937 dice_;
};
