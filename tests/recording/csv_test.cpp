// The recording as a spreadsheet table reads back to the same values, with a full stop and
// with a comma as decimal separator.
#include "recording/csv.h"

#include <algorithm>
#include <charconv>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Keeps empty pieces, so n separators always give n + 1 parts: "a;;b" gives "a", "", "b", and a
// text that ends with the separator gives a last part "". The check that the last row ends its
// line relies on that.
std::vector<std::string> split(const std::string &text, const std::string &separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// A number as a spreadsheet in that language reads it.
double readNumber(std::string field, char decimalSeparator) {
    // With a comma style, any full stop in the field fails the test. The commas are then turned
    // into full stops, because std::from_chars reads only a full stop: "0,8" becomes "0.8".
    if (decimalSeparator != '.') {
        EXPECT_EQ(field.find('.'), std::string::npos) << field;
        for (char &c : field)
            if (c == decimalSeparator)
                c = '.';
    }
    double value = 0.0;
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << field;
    // The parse must use the whole field, so a unit or trailing text after the number fails the
    // check.
    EXPECT_EQ(result.ptr, field.data() + field.size()) << field;
    return value;
}

// Six ticks after a restart at clock 1000. Only the second tick carries spikes, and only the first
// is not drawn. Preparation cycles 0, 1, 2 and the fibre alternates between II and Motor.
recording::Recording someRecording() {
    recording::Recording r;
    r.restart(1000);
    // Values such as 1/3 and 123456.789012345 check that the written text reads back to the exact
    // double, since the row checks compare with EXPECT_EQ.
    const double tensions[] = {8.0, 10.625, 39.59375, 1.0 / 3.0, 42.25, 123456.789012345};
    const int32_t spikes[] = {17, 20, 23};
    for (int i = 0; i < 6; ++i) {
        recording::TickInput t;
        t.clock = 1001 + i * 7;
        t.column = 16 + 12 * i;
        t.drawn = i > 0;
        t.Etirement = 3 * i - 5;
        t.Tension = tensions[i];
        t.NombreImpulsions = 4 * i;
        t.spikeColumns = i == 1 ? std::span<const int32_t>(spikes) : std::span<const int32_t>();
        t.Preparation = i % 3;
        t.fibre = i % 2 ? model::Electrode::Motor : model::Electrode::II;
        t.PasTemporel = 12;
        t.legHeld = i == 3;
        r.add(t);
    }
    return r;
}

TEST(Csv, ReadsBackToTheSameValuesInBothNumberStyles) {
    const recording::Recording r = someRecording();
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(std::string("decimal separator ") + separator);
        const std::string text = recording::csvText(r, std::string(1, separator));
        ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
        std::vector<std::string> lines = split(text.substr(3), "\r\n");
        ASSERT_EQ(lines.back(), ""); // the last row ends its line
        lines.pop_back();
        // One header line, then one line per kept sample.
        ASSERT_EQ(lines.size(), r.size() + 1);

        const std::vector<std::string> header = split(lines[0], ";");
        ASSERT_EQ(header.size(), std::size(recording::CsvHeader));
        EXPECT_EQ(header[0], "Temps (s)");
        EXPECT_EQ(header[2], "Étirement (mm)");
        EXPECT_EQ(header[3], "Tension (N)");
        EXPECT_EQ(header[5], "Fréquence de décharge (imp/s)");

        for (std::size_t i = 0; i < r.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "row " << i + 1);
            const recording::Sample &s = r.at(i);
            const std::vector<std::string> f = split(lines[i + 1], ";");
            ASSERT_EQ(f.size(), header.size());
            EXPECT_EQ(readNumber(f[0], separator), s.time());
            EXPECT_EQ(std::stoi(f[1]), s.column);
            EXPECT_EQ(readNumber(f[2], separator), s.stretchMm());
            EXPECT_EQ(readNumber(f[3], separator), s.Tension);
            EXPECT_EQ(std::stoi(f[4]), s.impulses);
            EXPECT_EQ(std::stoi(f[5]), s.frequency());
            EXPECT_EQ(std::stoi(f[8]), s.PasTemporel);
            EXPECT_EQ(f[9], s.legHeld ? "oui" : "non");
        }
        // Traced from the second tick (i = 1): clock 1008 is 8 ticks of 0.1 s after the restart,
        // so "0.8". Etirement −2 gives −1 mm. Its three spike columns count 3 impulses.
        // Preparation 1 and the Motor fibre give the two texts.
        const std::vector<std::string> second = split(lines[2], ";");
        EXPECT_EQ(second[0], std::string("0") + separator + "8");
        EXPECT_EQ(second[2], std::string("-1"));
        EXPECT_EQ(second[4], "3");
        EXPECT_EQ(second[6], "chat décérébré");
        EXPECT_EQ(second[7], "fibre motrice");
    }
}

TEST(Csv, AnEmptyRecordingHasItsHeaderOnly) {
    const std::string text = recording::csvText(recording::Recording(), ",");
    // With no samples only the header row is written, and its "\r\n" holds the one '\n'.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

} // namespace
