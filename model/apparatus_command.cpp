/*
 * Maps the apparatus movie's two leg commands onto PatteEtiree, for narrow and for UTF-16 text,
 * through one template so both overloads match the same spellings.
 */
#include "model/apparatus_command.h"

namespace model {

namespace {

// Any other command leaves the state untouched and returns false.
template <typename Char>
bool applyLegCommand(ModelState &s, std::basic_string_view<Char> command,
                     std::basic_string_view<Char> held, std::basic_string_view<Char> released) {
    if (command == held) {
        s.PatteEtiree = true;
        return true;
    }
    if (command == released) {
        s.PatteEtiree = false;
        return true;
    }
    return false;
}

} // namespace

bool applyApparatusCommand(ModelState &s, std::string_view command) {
    return applyLegCommand<char>(s, command, "pattetiree", "pattelachee");
}

bool applyApparatusCommand(ModelState &s, std::u16string_view command) {
    return applyLegCommand<char16_t>(s, command, u"pattetiree", u"pattelachee");
}

} // namespace model
