/*
 * Checks how ChosenLanguage picks a translation from the LANGUAGE, LC_ALL, LC_MESSAGES and LANG
 * variables. The data-driven test passes its own lookup function, so each row sets all four values
 * without touching the real environment, and an empty expectation means English. The rows fix the
 * order of precedence, the stripping of codeset and modifier, the fallback from language_country
 * to a bare language, and when LANGUAGE is ignored. The last test calls the overload that reads
 * the process environment.
 */
#include "platform/translations.h"

#include <QHash>
#include <QTest>

// The language chosen from the locale variables, as gettext chooses its catalogue.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the four variables in order of precedence, highest first, then the expected
    // result.
    void chosenLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");

        // The English default is an empty string, not "en".
        QTest::addRow("nothing set: English") << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "";
        // The codeset after the dot is dropped, and a country that is not shipped falls back to
        // the language alone, so "de_DE.UTF-8" gives "de".
        QTest::addRow("LANG alone") << ""
                                    << ""
                                    << ""
                                    << "de_DE.UTF-8"
                                    << "de";
        QTest::addRow("LANG with a modifier") << ""
                                              << ""
                                              << ""
                                              << "fr_FR@euro"
                                              << "fr";
        // A country is kept when that exact catalogue is shipped, so "pt_BR" stays whole.
        QTest::addRow("LANG names language and country") << ""
                                                         << ""
                                                         << ""
                                                         << "pt_BR.UTF-8"
                                                         << "pt_BR";
        QTest::addRow("LANG of a country not shipped falls back to the language") << ""
                                                                                  << ""
                                                                                  << ""
                                                                                  << "es_MX.UTF-8"
                                                                                  << "es";
        // With no shipped "pt_PT" and no bare "pt", the result is English rather than "pt_BR", a
        // sibling variant.
        QTest::addRow("a variant not shipped is not taken for another") << ""
                                                                        << ""
                                                                        << ""
                                                                        << "pt_PT.UTF-8"
                                                                        << "";
        // The fallback never moves sideways to another country of the same language, so "zh_TW"
        // gives English, not "zh_CN".
        QTest::addRow("Traditional Chinese is not Simplified") << ""
                                                               << ""
                                                               << ""
                                                               << "zh_TW.UTF-8"
                                                               << "";
        QTest::addRow("Simplified Chinese") << ""
                                            << ""
                                            << ""
                                            << "zh_CN.UTF-8"
                                            << "zh_CN";
        QTest::addRow("LANG of a language not shipped") << ""
                                                        << ""
                                                        << ""
                                                        << "ja_JP.UTF-8"
                                                        << "";
        QTest::addRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "ru_RU.UTF-8"
                                                 << "de_DE.UTF-8"
                                                 << "ru";
        QTest::addRow("LC_ALL before LC_MESSAGES") << ""
                                                   << "pl_PL.UTF-8"
                                                   << "ru_RU.UTF-8"
                                                   << "de_DE.UTF-8"
                                                   << "pl";
        QTest::addRow("LANGUAGE before everything") << "it"
                                                    << "pl_PL.UTF-8"
                                                    << "ru_RU.UTF-8"
                                                    << "de_DE.UTF-8"
                                                    << "it";
        // "ja" is not shipped and is skipped, "pt_BR" matches, and "de" after it is never reached.
        QTest::addRow("LANGUAGE: the first shipped entry wins") << "ja:pt_BR:de"
                                                                << ""
                                                                << ""
                                                                << "en_US.UTF-8"
                                                                << "pt_BR";
        // Inside LANGUAGE an entry also falls back from "de_AT" to "de".
        QTest::addRow("LANGUAGE entries with a country") << "de_AT:fr"
                                                         << ""
                                                         << ""
                                                         << "en_US.UTF-8"
                                                         << "de";
        // Empty entries between colons are skipped, not read as English.
        QTest::addRow("LANGUAGE with empty entries") << "::fr::"
                                                     << ""
                                                     << ""
                                                     << "de_DE.UTF-8"
                                                     << "fr";
        // An English entry counts as a match and ends the search, so LANG's "de" is not used.
        QTest::addRow("LANGUAGE that names English keeps English") << "en_GB:en"
                                                                   << ""
                                                                   << ""
                                                                   << "de_DE.UTF-8"
                                                                   << "";
        // LC_ALL=C outranks LANG, so the locale is C and LANGUAGE is ignored even though LANG
        // names French.
        QTest::addRow("LANGUAGE is ignored under the C locale") << "de"
                                                                << "C"
                                                                << ""
                                                                << "fr_FR.UTF-8"
                                                                << "";
        QTest::addRow("LANGUAGE is ignored under POSIX") << "de"
                                                         << ""
                                                         << ""
                                                         << "POSIX"
                                                         << "";
        // With no locale variable set at all, the locale is treated as C, which also turns
        // LANGUAGE off.
        QTest::addRow("LANGUAGE is ignored without any locale") << "de"
                                                                << ""
                                                                << ""
                                                                << ""
                                                                << "";
        // C.UTF-8 is not treated like C or POSIX, so LANGUAGE still applies.
        QTest::addRow("LANGUAGE counts under C.UTF-8") << "ru"
                                                       << ""
                                                       << ""
                                                       << "C.UTF-8"
                                                       << "ru";
        QTest::addRow("LC_ALL=C overrides LANG") << ""
                                                 << "C"
                                                 << ""
                                                 << "de_DE.UTF-8"
                                                 << "";
    }
    void chosenLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        // All four keys are always present, and a variable meant as unset is given as an empty
        // string.
        const QHash<QString, QString> environment{
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        // The lambda takes the variable name as a C string and returns its value as a QString.
        QCOMPARE(ChosenLanguage([&](const char* name) { return environment.value(QLatin1String(name)); }),
                 chosen);
    }

    // The variables of the running process are the ones read.
    void chosenFromTheProcess() {
        // These calls change the real process environment and do not restore it afterwards.
        qputenv("LANGUAGE", "zh_CN:de");
        // The empty values keep any LC_ALL or LC_MESSAGES from the test runner from outranking
        // LANG.
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "en_US.UTF-8");
        // "zh_CN" is the first LANGUAGE entry and is shipped, so "de" and LANG's English are never
        // reached.
        QCOMPARE(ChosenLanguage(), QStringLiteral("zh_CN"));
        // Once LANGUAGE is empty, LANG's "en_US" decides, and English comes back as an empty
        // string.
        qputenv("LANGUAGE", "");
        QCOMPARE(ChosenLanguage(), QString());
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
