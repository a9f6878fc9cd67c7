#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The languages the program speaks besides English, by the names of their translation files
// (":/i18n/quelvid_<name>.qm"): "de", "fr", "es", "it", "pt_BR", "ru", "pl", "zh_CN".
const QStringList& ShippedLanguages();

// The language the user's locale asks for, as gettext chooses it: the colon list in LANGUAGE, else
// the first of LC_ALL, LC_MESSAGES and LANG that is set. LANGUAGE counts only while that locale is
// not "C" or "POSIX". Each entry ("pt_BR.UTF-8@euro") is tried as language and country ("pt_BR"),
// then as language alone ("pt"), against the shipped languages; the first entry that names one
// wins. An empty text means English, the language of the program's own texts.
// The variables are read through `variable`, so tests can hand in any environment.
QString ChosenLanguage(const std::function<QString(const char*)>& variable);
QString ChosenLanguage();

// Loads the program's translation for `language` and Qt's own (qtbase_<language>.qm from Qt's
// translations folder, for the stock dialogs) and installs both into the running application.
// An empty language installs nothing. Returns false when the program's own translation is missing.
bool InstallTranslations(const QString& language);
