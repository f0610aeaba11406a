// Undoing a change on every way out of a scope, a failed allocation included.
#pragma once

#include <type_traits>
#include <utility>

namespace pcl5c {

template <class Action>
class [[nodiscard]] OnExit {
public:
    explicit OnExit(Action action) : m_action(std::move(action)) {}
    ~OnExit() { m_action(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    Action m_action;
};

// Gives a variable another value for a while.
template <class T>
class [[nodiscard]] Override {
public:
    Override(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_saved(std::exchange(variable, value)) {}
    ~Override() { m_variable = m_saved; }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    T& m_variable;
    T m_saved;
};

}  // namespace pcl5c
