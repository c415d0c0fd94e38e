#include "model/stretch_text.h"

#include <cstddef>

namespace model {

namespace {

// Value of c as a digit of the base, or -1 when it is none.
int digitValue(char c, uint32_t base) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16) {
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
    }
    return -1;
}

} // namespace

int32_t stretchFromText(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }

    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }

    uint32_t base = 10;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }

    // Unsigned arithmetic: out-of-range digits wrap around instead of overflowing.
    uint32_t value = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0) {
            break;
        }
        value = value * base + static_cast<uint32_t>(d);
    }

    if (negative && i == n) {
        value = 0u - value;
    }
    return static_cast<int32_t>(value);
}

} // namespace model
