#pragma once
// Numbers written for people, with the decimal separator of the system's language.

#include <string>
#include <string_view>

namespace recording {

// `value` with `decimals` decimals (halves as printf rounds them), the separator in place
// of the full stop, and the minus sign "−" (U+2212) for negatives; `sign` writes "+" before
// positives too (for differences).
std::string fixed(double value, int decimals, std::string_view separator, bool sign = false);

// The shortest text that reads back as exactly `value`, the separator in place of the full
// stop, "-" for negatives (for spreadsheets).
std::string exact(double value, std::string_view separator);

} // namespace recording
