#include "recording/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace recording {

namespace {

std::string withSeparator(std::string_view text, std::string_view separator) {
    std::string out;
    for (const char c : text) {
        if (c == '.')
            out += separator;
        else
            out += c;
    }
    return out;
}

} // namespace

std::string fixed(double value, int decimals, std::string_view separator, bool sign) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, std::fabs(value));
    std::string digits = withSeparator(buffer.data(), separator);
    // A value that rounds to zero has no sign.
    bool zero = true;
    for (const char c : digits)
        zero = zero && (c == '0' || c < '0' || c > '9');
    if (std::signbit(value) && !zero)
        return "\u2212" + digits;
    if (sign && !zero)
        return "+" + digits;
    return digits;
}

std::string exact(double value, std::string_view separator) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return withSeparator(std::string_view(buffer.data(), result.ptr), separator);
}

} // namespace recording
