#pragma once

#include <algorithm>
#include <vector>

// The components of one kind that are switched on, in the order they were switched on. A component joins in its
// `Enabled` and leaves in its `Disabled`. The list is never destroyed, as a component may still be leaving it while the
// process ends.
template <class Kind>
class SwitchedOn {
public:
    static const std::vector<Kind*>& All() { return List(); }
    static void Join(Kind& component) { List().push_back(&component); }
    static void Leave(Kind& component) { std::erase(List(), &component); }

private:
    static std::vector<Kind*>& List() {
        static auto* components = new std::vector<Kind*>;
        return *components;
    }
};
