#pragma once

#include <functional>

// What a page offers the input method when it is attached to the window. A page that edits
// text in scripts with their own keyboard page also declares the signal
// switchBengalLanguage(bool); the input method connects to it by name.
class InputMethodClient {
public:
    virtual ~InputMethodClient() = default;
    // Called with the action that stops the keyboard's backspace repeat.
    virtual void setKeyRepeatStop(std::function<void()> stop) = 0;
};
