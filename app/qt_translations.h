#pragma once
// Qt's own texts (the buttons of the error box and of every standard dialog, the file
// dialogs) in French when the system speaks French, from Qt's translations as the system
// installs them (Debian: qt6-translations-l10n). The program's own texts are French
// whatever the system's language, so no other language is loaded.

class QLocale;

namespace app {

// Installs Qt's French translation on the application when `system` is a French locale and
// the translation is there. True when it was installed.
bool installQtTranslations(const QLocale &system);

} // namespace app
