#pragma once

#include "platform/failure.h"

#include <map>
#include <memory>

// Controls of one name addressed by index; asking for an index that has no control is failure 340.
template <typename T> class ControlArray {
public:
    T& operator()(int index) const {
        const auto found = controls_.find(index);
        if (found == controls_.end())
            throw Failure(Failure::NoSuchElement, QStringLiteral("Tonarka"));
        return *found->second;
    }
    bool contains(int index) const { return controls_.contains(index); }
    T& add(int index, std::unique_ptr<T> control) { return *(controls_[index] = std::move(control)); }

    auto begin() const { return controls_.begin(); }
    auto end() const { return controls_.end(); }

private:
    std::map<int, std::unique_ptr<T>> controls_;
};
