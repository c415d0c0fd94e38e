#include "model/tension_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace model {

namespace {

// Tenths below 10^15 have at most 15 digits: k / 10 is written exactly from the integer.
constexpr long double exactTenthsLimit = 1e15L;

void appendTenths(std::string &text, int64_t tenths, std::string_view decimalSeparator) {
    if (tenths < 0) {
        text += '-';
        tenths = -tenths;
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, tenths / 10).ptr;
    text.append(digits, end);
    if (tenths % 10 != 0) {
        text += decimalSeparator;
        text += static_cast<char>('0' + tenths % 10);
    }
}

// Larger values: 15 significant digits, with an exponent from 10^15 on.
void appendGeneral(std::string &text, long double value, std::string_view decimalSeparator) {
    char digits[64];
    const auto [end, ec] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
    if (ec != std::errc()) {
        text += '?'; // cannot happen: 64 characters hold any long double at 15 digits
        return;
    }
    const std::string_view number(digits, static_cast<std::size_t>(end - digits));
    const std::size_t exponentAt = number.find('e');
    const std::string_view mantissa = number.substr(0, exponentAt);

    const std::size_t pointAt = mantissa.find('.');
    text += mantissa.substr(0, pointAt);
    if (pointAt != std::string_view::npos) {
        text += decimalSeparator;
        text += mantissa.substr(pointAt + 1);
    }
    if (exponentAt != std::string_view::npos) {
        // "e+18" -> "E18", "e-05" -> "E-5"
        std::string_view exponent = number.substr(exponentAt + 1);
        text += 'E';
        if (exponent.front() == '-') {
            text += '-';
        }
        exponent.remove_prefix(1);
        while (exponent.size() > 1 && exponent.front() == '0') {
            exponent.remove_prefix(1);
        }
        text += exponent;
    }
}

} // namespace

std::string tensionText(double tension, std::string_view decimalSeparator) {
    // Tenths as a whole number, kept in long double so that no tension can overflow it.
    const long double tenths = std::rint(static_cast<long double>(tension) * 10.0L);

    std::string text;
    if (std::fabs(tenths) < exactTenthsLimit) {
        appendTenths(text, static_cast<int64_t>(static_cast<double>(tenths)), decimalSeparator);
    } else {
        appendGeneral(text, tenths / 10.0L, decimalSeparator);
    }
    text += " N";
    return text;
}

} // namespace model
