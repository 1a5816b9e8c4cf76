/*
 * Runs the tests with two hooks: one seeds the random numbers before each test and shuts the world
 * down after it, the other turns a logged error into a failure unless an ExpectedErrors takes the
 * line.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "tests/support/expected_errors.h"

namespace {

ExpectedErrors* expected = nullptr;

// Gives each test an empty world and the same random numbers.
class FreshWorld final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Random::Seed(1); }
    void OnTestEnd(const testing::TestInfo&) override { World::ShutDown(); }
};

void FailOnError(Log::Level level, const std::string& line) {
    if (level != Log::Level::Error) return;
    if (expected) {
        expected->lines.push_back(line);
    } else {
        ADD_FAILURE() << "logged error: " << line;
    }
}

}  // namespace

ExpectedErrors::ExpectedErrors() : outer_(std::exchange(expected, this)) {}

// Gives the errors back to the enclosing one, so nested ones must end in reverse order.
ExpectedErrors::~ExpectedErrors() {
    expected = outer_;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
    const Log::Listener errors(FailOnError);
    return RUN_ALL_TESTS();
}
