// Qt's own texts in the language Quorlex shows: the buttons of the message
// boxes, the folder dialog, the standard context menus. Quorlex's texts
// come from its compiled catalogs (Tr); Qt's come from Qt's translations
// (qtbase_<code>.qm in Qt's translations folder, Debian's
// qt6-translations-l10n), loaded here. A language Qt has no file for keeps
// Qt's English. With the pseudo-language of the layout tests, Qt's texts
// are marked and lengthened as Quorlex's are, so that a layout test sees
// them too.
#pragma once

#include <QString>
#include <string>

#include "quorlex/tr.h"

namespace quorlex {

// A text of the catalogs (UTF-8) as Qt shows it.
inline QString QtText(const std::string& text) { return QString::fromStdString(text); }
inline QString QtText(const i18n::Text& text) { return QString::fromStdString(i18n::Tr(text)); }

// Installs Qt's translator for `code` (a code from i18n::Languages())
// in the running application, replacing the one installed before, and
// makes the language Qt's default locale (dates in the folder dialog);
// "en" removes the translator. Returns false when Qt has no translations
// for `code`.
bool UseQtTranslations(const std::string& code);

// The pseudo-language's form of a text: each line wrapped in ⟦ ⟧ and
// lengthened by about 40% (as the build makes the catalogs' pseudo texts).
std::string PseudoText(const std::string& text);

}  // namespace quorlex
