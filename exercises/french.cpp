/*
 * Formats and reads French text and numbers for the exercises: quotes with guillemets, turns plain
 * spaces into non-breaking ones where French typography wants them, writes numbers to one decimal
 * with a comma, and reads numbers typed with a comma or point and an optional unit. Neither number
 * function goes through the C library's locale.
 */
#include "exercises/french.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace exercises {

std::string quoted(const std::string &text) {
    return std::string("«") + Nbsp + text + Nbsp + "»";
}

std::string typeset(const std::string &text) {
    const std::string nbsp = Nbsp;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != ' ') {
            out += c;
            continue;
        }
        // Only the next byte is looked at; "»" is two bytes in UTF-8, hence the two-byte compare.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const bool beforeMark = next == ':' || next == ';' || next == '!' || next == '?' ||
                                text.compare(i + 1, 2, "»") == 0;
        const bool afterQuote = out.size() >= 2 && out.compare(out.size() - 2, 2, "«") == 0;
        const bool afterNumber = !out.empty() && out.back() >= '0' && out.back() <= '9';
        const bool beforeWord = (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') ||
                                next == '%' || static_cast<unsigned char>(next) >= 0x80;
        // "4 mm", "10 %" and "2 étés" get a non-breaking space, since a non-ASCII byte counts as a
        // word start; "4 + 2" keeps a plain one.
        out += (beforeMark || afterQuote || (afterNumber && beforeWord)) ? nbsp : " ";
    }
    return out;
}

std::string frenchNumber(double value) {
    const double tenths = std::nearbyint(value * 10.0);
    // Whole tenths, written by hand: printf would follow the C library's locale.
    const long long whole = std::llabs(static_cast<long long>(tenths));
    // Rounding to tenths: 10.56 gives 106 and "10,6"; -0.5 gives "-0,5"; -0.04 rounds to 0, whose
    // sign is dropped so it reads "0".
    std::string text = whole == 0 ? "" : (tenths < 0 ? "-" : "");
    text += std::to_string(whole / 10);
    if (whole % 10 != 0)
        text += "," + std::to_string(whole % 10);
    return text;
}

std::optional<double> parseNumber(const std::string &text) {
    std::string digits;
    size_t i = 0;
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < text.size() && isBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        digits += text[i++];
    bool any = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
        } else if ((c == ',' || c == '.') && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!any)
        return std::nullopt;
    // What follows may only be blanks (with non-breaking spaces) and the unit.
    std::string rest = text.substr(i);
    std::string kept;
    for (size_t j = 0; j < rest.size(); ++j) {
        if (isBlank(rest[j]))
            continue;
        // The non-breaking space is two bytes in UTF-8; both are skipped.
        if (rest.compare(j, 2, "\u00a0") == 0) {
            ++j;
            continue;
        }
        kept += rest[j];
    }
    // Blanks are removed before comparing, so "21 imp/s" and "21imp/s" both pass and "21 Hz"
    // fails.
    if (!kept.empty() && kept != "N" && kept != "imp/s")
        return std::nullopt;
    // from_chars, unlike strtod, ignores the C library's locale (which Qt sets).
    double value = 0.0;
    // A leading '+' is skipped because from_chars does not accept it.
    const char *begin = digits.c_str() + (digits[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, digits.c_str() + digits.size(), value);
    if (error != std::errc() || end != digits.c_str() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace exercises
