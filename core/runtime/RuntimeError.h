#pragma once

#include <stdexcept>
#include <string>

namespace kestrov {

// A numbered run-time error (6 "Overflow", 9, 11, 91) and its text. Nothing in
// the game catches it; the window reports it to the player.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& text);

    int Number() const { return number_; }

    static RuntimeError Overflow();
    static RuntimeError SubscriptOutOfRange();
    static RuntimeError DivisionByZero();
    static RuntimeError ObjectNotSet();

private:
    int number_;
};

} // namespace kestrov
