/*
 * Parses the teacher's exercise file into exercises, collecting every error in French instead of
 * stopping at the first, and chooses between those exercises and the built-in set.
 * parseExerciseFile first checks that the whole text is UTF-8, then reads it line by line,
 * gathering the "clé = valeur" lines of each "[exercice]" section into a Pending. finish turns a
 * Pending into an Exercise when the next section starts or the text ends. An exercise is added
 * only if its own checks found nothing, and the file is used only when the error list stays empty.
 */
#include "exercises/exercise_file.h"

#include "exercises/builtin.h"
#include "exercises/french.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace exercises {

namespace {

// Every key the file may use; any other key is refused on its line.
constexpr std::array<const char *, 14> Keys{
    "id",     "titre",  "but",   "preparation", "manipulation", "a_mesurer", "indice",
    "mesure", "animal", "fibre", "etirement",   "rampe",        "tolerance", "unite"};
// Keys each exercise must give; the others depend on the measure or keep the Exercise defaults.
constexpr std::array<const char *, 9> Required{"id",          "titre",        "but",
                                               "preparation", "manipulation", "a_mesurer",
                                               "indice",      "mesure",       "tolerance"};

// Carriage returns count as blanks, so lines of a file with CRLF endings still compare equal to
// "[exercice]" and to the keys.
std::string trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

std::string lineText(size_t line) {
    return "ligne " + std::to_string(line) + Nbsp + ": ";
}

// The lead byte gives the sequence length, 1 to 4; each following byte must have the form
// 10xxxxxx, and a sequence running past the end fails.
bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80         ? 1
                         : (c >> 5) == 6  ? 2
                         : (c >> 4) == 14 ? 3
                         : (c >> 3) == 30 ? 4
                                          : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2)
                return false;
        i += n;
    }
    return true;
}

struct Entry {
    std::string value;
    // Kept so that errors found later in finish can name the line where the key was given.
    size_t line;
};

struct Pending {
    size_t line = 0; // of "[exercice]"
    std::map<std::string, Entry> entries;
};

// The keys of all measures in table order, joined by ", ", for the unknown-measure message.
std::string measureList() {
    std::string list;
    for (const Measure m : allMeasures())
        list += (list.empty() ? "" : ", ") + measureKey(m);
    return list;
}

// Turns the entries of one exercise into an exercise, or adds the errors.
void finish(const Pending &p, std::vector<Exercise> &out, std::vector<std::string> &errors) {
    const std::string where =
        "exercice commencé à la ligne " + std::to_string(p.line) + Nbsp + ": ";
    // Errors of earlier exercises are already in the list, so this exercise is judged by whether
    // the count grew past before.
    const size_t before = errors.size();
    for (const char *key : Required)
        if (!p.entries.count(key))
            errors.push_back(where + "clé " + quoted(key) + " manquante.");
    Exercise e;
    // An absent key reads as empty text; values are typeset, so every field gets the same French
    // spacing.
    auto text = [&](const char *key) {
        const auto it = p.entries.find(key);
        return it == p.entries.end() ? std::string() : typeset(it->second.value);
    };
    e.id = text("id");
    e.titre = text("titre");
    e.but = text("but");
    e.preparation = text("preparation");
    e.manipulation = text("manipulation");
    e.aMesurer = text("a_mesurer");
    e.indice = text("indice");

    // Called only for keys whose presence was checked just before, since at() throws for an absent
    // key.
    auto bad = [&](const char *key, const std::string &what) {
        errors.push_back(lineText(p.entries.at(key).line) + what);
    };
    if (p.entries.count("mesure")) {
        if (const auto m = measureFromKey(text("mesure")))
            e.mesure = *m;
        else
            bad("mesure", "mesure inconnue " + quoted(text("mesure")) + Nbsp +
                              "; mesures possibles" + Nbsp + ": " + measureList() + ".");
    }
    if (p.entries.count("animal")) {
        const std::string a = text("animal");
        if (a == "decerebre")
            e.Preparation = 1;
        else if (a == "demedulle")
            e.Preparation = 2;
        else
            bad("animal", "animal inconnu " + quoted(a) + Nbsp + "; valeurs possibles" + Nbsp +
                              ": decerebre, demedulle.");
    }
    if (p.entries.count("fibre")) {
        const std::string f = text("fibre");
        if (f == "Ia")
            e.fibre = model::Electrode::Ia;
        else if (f == "II")
            e.fibre = model::Electrode::II;
        else if (f == "motrice")
            e.fibre = model::Electrode::Motor;
        else
            bad("fibre", "fibre inconnue " + quoted(f) + Nbsp + "; valeurs possibles" + Nbsp +
                             ": Ia, II, motrice.");
    }
    if (p.entries.count("etirement")) {
        const auto mm = parseNumber(text("etirement"));
        // Accepts 0 to 5 mm in half-millimetre steps: 2,5 doubles to 5.0 and passes; 2,3 doubles
        // to 4.6, leaves 0.6 and is refused.
        if (mm && *mm >= 0.0 && *mm <= 5.0 && std::fmod(*mm * 2.0, 1.0) == 0.0)
            e.etirementMm = *mm;
        else
            bad("etirement", "étirement " + quoted(text("etirement")) + Nbsp +
                                 ": un nombre de millimètres de 0 à 5, par demi-millimètre, "
                                 "est attendu.");
    }
    if (p.entries.count("rampe")) {
        const std::string r = text("rampe");
        if (r == "rapide")
            e.rampe = Ramp::Fast;
        else if (r == "lente")
            e.rampe = Ramp::Slow;
        else
            bad("rampe", "rampe inconnue " + quoted(r) + Nbsp + "; valeurs possibles" + Nbsp +
                             ": rapide, lente.");
    }
    if (p.entries.count("tolerance")) {
        std::string t = text("tolerance");
        // A trailing "%" makes the number a share of the expected value: "10%" gives tolerance 10
        // with tolerancePercent set.
        const bool percent = !t.empty() && t.back() == '%';
        if (percent)
            t.pop_back();
        // parseNumber accepts a trailing "N" or "imp/s"; refusing any N, n or slash keeps the
        // tolerance a bare number or a percentage.
        const auto value =
            t.find_first_of("Nn/") == std::string::npos ? parseNumber(t) : std::nullopt;
        if (value && *value >= 0.0 && *value < 1e6) {
            e.tolerance = *value;
            e.tolerancePercent = percent;
        } else {
            bad("tolerance", "tolérance " + quoted(text("tolerance")) + Nbsp +
                                 ": un nombre positif est attendu, dans l'unité de la mesure, "
                                 "ou suivi de " +
                                 quoted("%") + " pour une part de la valeur attendue.");
        }
    }
    if (p.entries.count("unite")) {
        const std::string u = text("unite");
        // Checked only when no error came before, since an unknown mesure leaves e.mesure at its
        // default and the unit error would then be misleading.
        if (errors.size() == before && u != measureUnit(e.mesure))
            bad("unite", "unité " + quoted(u) + Nbsp + ": la mesure " +
                             quoted(measureKey(e.mesure)) + " se donne en " +
                             measureUnit(e.mesure) + ".");
    }
    // The checks below rely on a valid measure and on the optional settings having parsed, so a
    // faulty section stops here.
    if (errors.size() != before)
        return;
    // A needed key that is absent is reported at the section's start; a key the measure does not
    // use is reported at that key's own line.
    auto need = [&](bool needed, bool given, const char *key) {
        if (needed && !given)
            errors.push_back(where + "la mesure " + quoted(measureKey(e.mesure)) +
                             " demande la clé " + quoted(key) + ".");
        if (!needed && given)
            errors.push_back(lineText(p.entries.at(key).line) + "la mesure " +
                             quoted(measureKey(e.mesure)) + " n'a pas de clé " + quoted(key) + ".");
    };
    need(needsFibre(e.mesure), e.fibre.has_value(), "fibre");
    need(needsStretch(e.mesure), e.etirementMm.has_value(), "etirement");
    need(needsRamp(e.mesure), e.rampe.has_value(), "rampe");
    // Only exercises accepted so far are in out, so the id is compared with earlier sound sections
    // only.
    for (const Exercise &other : out)
        if (other.id == e.id)
            errors.push_back(lineText(p.entries.at("id").line) + "l'identifiant " + quoted(e.id) +
                             " est déjà celui d'un autre exercice.");
    if (errors.size() == before)
        out.push_back(std::move(e));
}

} // namespace

ParsedFile parseExerciseFile(std::string_view text) {
    ParsedFile result;
    // A text that is not UTF-8 gets this single error and no line checks.
    if (!validUtf8(text)) {
        result.errors.push_back("le fichier n'est pas un texte en UTF-8.");
        return result;
    }
    std::optional<Pending> pending;
    size_t line = 0;
    size_t start = 0;
    // The <= lets a last line without a newline be read; a text ending in a newline gives one more
    // empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        // Lines are counted from 1, blank and comment lines included, so messages match an
        // editor's numbering.
        ++line;
        const std::string content = trim(text.substr(start, end - start));
        start = end + 1;
        if (content.empty() || content[0] == '#')
            continue;
        // A bracket line is judged as a section header before any test for '=', so "[x] = y" is an
        // unknown section.
        if (content[0] == '[') {
            if (content != "[exercice]") {
                result.errors.push_back(lineText(line) + "section inconnue " + quoted(content) +
                                        Nbsp + "; seule « [exercice] » commence un exercice.");
                continue;
            }
            // A new section completes the previous one before it starts.
            if (pending)
                finish(*pending, result.exercises, result.errors);
            pending = Pending{line, {}};
            continue;
        }
        const size_t equals = content.find('=');
        if (equals == std::string::npos) {
            result.errors.push_back(lineText(line) + "signe " + quoted("=") + " manquant" + Nbsp +
                                    "; une ligne s'écrit " + quoted("clé = valeur") + ".");
            continue;
        }
        // The '=' test comes first, so a line without '=' before any section is reported as a
        // missing '=' rather than as outside an exercise.
        if (!pending) {
            result.errors.push_back(lineText(line) + "ligne en dehors d'un exercice" + Nbsp +
                                    "; un exercice commence par la ligne « [exercice] ».");
            continue;
        }
        // Only the first '=' splits the line, so the value may itself contain '='.
        const std::string key = trim(content.substr(0, equals));
        const std::string value = trim(content.substr(equals + 1));
        if (std::find(Keys.begin(), Keys.end(), key) == Keys.end()) {
            result.errors.push_back(lineText(line) + "clé inconnue " + quoted(key) + ".");
            continue;
        }
        if (value.empty()) {
            result.errors.push_back(lineText(line) + "la clé " + quoted(key) +
                                    " n'a pas de valeur.");
            continue;
        }
        // A repeated key is refused and the first value is kept.
        if (const auto it = pending->entries.find(key); it != pending->entries.end()) {
            result.errors.push_back(lineText(line) + "la clé " + quoted(key) +
                                    " est déjà donnée à la ligne " +
                                    std::to_string(it->second.line) + ".");
            continue;
        }
        pending->entries[key] = {value, line};
    }
    if (pending)
        finish(*pending, result.exercises, result.errors);
    // An empty or comment-only file gets this error, so it is never ok and chooseExercises falls
    // back to the built-in set.
    if (result.errors.empty() && result.exercises.empty())
        result.errors.push_back("le fichier ne contient aucun exercice.");
    return result;
}

ExerciseSet chooseExercises(const std::optional<std::string> &text, const std::string &fault) {
    const std::string file = ExerciseFileName;
    const std::string fallback = " Les exercices intégrés au programme sont proposés à la place.";
    // A reading fault wins over any text given with it.
    if (!fault.empty())
        return {builtinExercises(), file + Nbsp + ": " + fault + fallback, false};
    // With no file, the built-in set comes with an empty message.
    if (!text)
        return {builtinExercises(), {}, false};
    ParsedFile parsed = parseExerciseFile(*text);
    if (parsed.ok())
        return {std::move(parsed.exercises), {}, true};
    std::string message = "Le fichier " + file + " contient des erreurs" + Nbsp + ":";
    for (const std::string &error : parsed.errors)
        message += "\n– " + error;
    // The fallback sentence drops its leading space, which only joins it to the fault on one line,
    // because here it follows a line break.
    return {builtinExercises(), message + "\n" + fallback.substr(1), false};
}

} // namespace exercises
