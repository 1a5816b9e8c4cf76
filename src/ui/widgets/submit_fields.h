#pragma once

#include "engine/ui/input_field.h"

// A line of text that a button opens the keyboard for, and that reports a finished entry.
class TuskoInputField final : public InputField {
public:
    Callback<> Submit;

    void openKeyboard() { Focus(); }

private:
    void Setup() override {
        onSubmit.Add(this, [this] { Submit(); });
    }
};

// A field in which Enter submits while somebody listens, and otherwise starts a new line.
class InputFieldSubmit final : public InputField {
public:
    Callback<> Submit;

private:
    void Setup() override {
        accepts = [this](char32_t character) { return character != U'\n' || !Submit; };
        onSubmit.Add(this, [this] { Submit(); });
    }
};
