#include "tools/harness/monkey.h"

#include <gtest/gtest.h>

#include "tools/harness/harness.h"

namespace {

class Monkey : public testing::TestWithParam<Account> {};

// A short run; docs/tools.md shows how to let it loose for longer.
TEST_P(Monkey, BreaksNothingOnAFaultyLink) {
    Harness game({.account = GetParam(), .faults = {.drop = 0.1f, .duplicate = 0.1f, .delay = 1}});
    game.Launch();
    RunMonkey(game, 800, 1);
}

INSTANTIATE_TEST_SUITE_P(EachAccount, Monkey, testing::Values(Account::New, Account::Beginner, Account::Veteran));

}  // namespace
