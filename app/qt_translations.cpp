#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

bool installQtTranslations(const QLocale &system) {
    if (system.language() != QLocale::French)
        return false;
    // "qt_fr" gathers Qt's modules' catalogues (qtbase_fr, qtdeclarative_fr…), which must lie
    // in the same folder.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(system, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace app
