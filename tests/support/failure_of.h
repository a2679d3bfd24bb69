#pragma once

#include "platform/failure.h"

#include <optional>

// The failure that `call` raises, or none.
template <typename Call> std::optional<Failure> failureOf(Call&& call) {
    try {
        call();
    } catch (const Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

// The number of the failure that `call` raises, 0 when it raises none.
template <typename Call> int failureNumber(Call&& call) {
    const std::optional<Failure> failure = failureOf(call);
    return failure ? failure->number() : 0;
}
