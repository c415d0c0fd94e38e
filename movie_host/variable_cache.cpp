#include "movie_host/variable_cache.h"

namespace movie_host {

void VariableCache::clear() {
    variables_.clear();
}

void VariableCache::watched(const QString &name, const QString &value) {
    Variable &variable = variables_[name];
    if (variable.value != value)
        variable.settledText.reset();
    variable.value = value;
}

void VariableCache::changed(const QString &name, const QString &value) {
    const auto found = variables_.find(name);
    if (found == variables_.end())
        return; // not one the program asked to watch
    found->value = value;
    found->settledText.reset();
}

void VariableCache::written(const QString &name, const QString &text, bool settled,
                            const QString &value) {
    Variable &variable = variables_[name];
    variable.value = value;
    variable.settledText = settled ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> VariableCache::value(const QString &name) const {
    const auto found = variables_.constFind(name);
    if (found == variables_.cend())
        return std::nullopt;
    return found->value;
}

bool VariableCache::writeChangesNothing(const QString &name, const QString &text) const {
    const auto found = variables_.constFind(name);
    return found != variables_.cend() && found->settledText == text;
}

} // namespace movie_host
