/*
 * Builds numbered run-time errors. The constructor hands the text to std::runtime_error, where
 * what() returns it, and keeps the number; each factory pairs one fixed number with its message.
 */
#include "RuntimeError.h"

namespace kestrov {

RuntimeError::RuntimeError(int number, const std::string& text)
    : std::runtime_error(text), number_(number) {}

RuntimeError RuntimeError::Overflow() {
    return RuntimeError(6, "Overflow");
}

RuntimeError RuntimeError::SubscriptOutOfRange() {
    return RuntimeError(9, "Subscript out of range");
}

RuntimeError RuntimeError::DivisionByZero() {
    return RuntimeError(11, "Division by zero");
}

RuntimeError RuntimeError::ObjectNotSet() {
    return RuntimeError(91, "Object variable or With block variable not set");
}

} // namespace kestrov
