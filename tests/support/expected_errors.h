#pragma once

#include <string>
#include <vector>

// Any logged error fails the test, unless one of these is alive to take it:
//
//     ExpectedErrors errors;
//     Scenes::Load("Nowhere");
//     EXPECT_EQ(errors.lines.size(), 1u);
struct ExpectedErrors {
    ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;
    ~ExpectedErrors();

    std::vector<std::string> lines;

private:
    ExpectedErrors* outer_;
};
