/*
 * Picks a shipped translation from the locale variables and installs it through Qt's translators.
 * Shipped cuts each entry down to language and country and matches it against ShippedLanguages.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

const QStringList& ShippedLanguages() {
    static const QStringList languages{"de", "fr", "es", "it", "pt_BR", "ru", "pl", "zh_CN"};
    return languages;
}

namespace {

// "de_DE.UTF-8@euro" -> "de_DE": the codeset and the modifier say nothing about the words.
QString LocaleName(QString entry) {
    const qsizetype cut = entry.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        entry.truncate(cut);
    return entry;
}

QString Shipped(const QString& entry) {
    const QString name = LocaleName(entry);
    if (name.isEmpty())
        return {};
    if (ShippedLanguages().contains(name))
        return name;
    // "de_AT" is not shipped, so its language part "de" is tried and returned; "pt_PT" gives
    // nothing, since only "pt_BR" is shipped.
    const QString language = name.section(u'_', 0, 0);
    return ShippedLanguages().contains(language) ? language : QString();
}

} // namespace

QString ChosenLanguage(const std::function<QString(const char*)>& variable) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    // "C" or "POSIX" means English even when LANGUAGE is set.
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {};
    const QString list = variable("LANGUAGE");
    // When LANGUAGE names nothing shipped, the result is English; the locale is not tried then.
    if (!list.isEmpty() && !locale.isEmpty()) {
        for (const QString& entry : list.split(u':', Qt::SkipEmptyParts)) {
            const QString language = Shipped(entry);
            if (!language.isEmpty())
                return language;
        }
        return {};
    }
    return Shipped(locale);
}

QString ChosenLanguage() {
    return ChosenLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

bool InstallTranslations(const QString& language) {
    if (language.isEmpty())
        return true;
    // Parented to the application object, so it lives as long as the application. A missing Qt
    // catalogue is simply dropped; only the program's own file decides the result.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(QStringLiteral(":/i18n/quelvid_") + language + QStringLiteral(".qm"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}
