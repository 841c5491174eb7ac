// Reading an input as a row of choices. Past its end every byte is 0, which is always the most ordinary choice.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace velto::fuzz {

struct Choices {
    std::string_view rest;

    uint8_t Byte() {
        const std::string_view next = Bytes(1);
        return next.empty() ? 0 : static_cast<uint8_t>(next.front());
    }

    std::string_view Bytes(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }

    bool Flag() { return Byte() % 2 == 1; }
    int32_t Below(int32_t count) { return Byte() % count; }

    // Any value of the type.
    template <class T>
    T Raw() {
        T value{};
        Bytes(sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    const auto& OneOf(const auto& list) { return list[Byte() % std::size(list)]; }
};

}  // namespace velto::fuzz
