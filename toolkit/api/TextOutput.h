#pragma once
// The program's standard text output as a window shows it: lines of text
// appended one after another.

#include <string>

namespace toolkit {

class TextOutput {
public:
    virtual ~TextOutput() = default;
    // Appends text and a line end.
    virtual void WriteLine(const std::string& text) = 0;
    // Everything shown so far, lines ended by "\n".
    virtual std::string Text() const = 0;
};

}  // namespace toolkit
