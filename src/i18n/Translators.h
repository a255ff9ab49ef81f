#pragma once

#include <QString>

// The translators of this process: ours (kelvo_<code>.qm, embedded) and Qt's own for its
// standard buttons and dialogs (qtbase_<code>.qm). Installing them makes Qt send every window a
// LanguageChange, so open windows follow at once (see keepTranslated()).
namespace translators {

// Replaces the installed translators by those of `code` (a code of languages::codes());
// English installs none. False when our translation of `code` is missing, which a build that
// embeds every shipped language never is. Needs the application object.
bool install(const QString &code);
// The code installed last; "en" before any.
QString current();

} // namespace translators
