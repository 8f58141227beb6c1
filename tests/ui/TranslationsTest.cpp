// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/LanguageScope.h"
#include "support/ProgramRun.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

using namespace dv;

namespace {

// One message of a .ts file: its translation, or its plural forms.
struct Message {
    bool numerus = false;
    bool finished = false;
    QStringList forms; // one entry for a plain text
};

std::map<QString, Message> readTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::map<QString, Message> messages;
    QXmlStreamReader xml(&file);
    QString source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"message") {
            source.clear();
            message = Message{};
            message.numerus = xml.attributes().value("numerus") == u"yes";
        } else if (xml.isStartElement() && xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            const auto type = xml.attributes().value("type");
            message.finished = type != u"unfinished" && type != u"vanished" && type != u"obsolete";
            if (!message.numerus)
                message.forms = {xml.readElementText()};
        } else if (xml.isStartElement() && xml.name() == u"numerusform") {
            message.forms.append(xml.readElementText());
        } else if (xml.isEndElement() && xml.name() == u"message") {
            messages[source] = message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The texts the sources show today, gathered by the same lupdate project the build's
// update_translations target uses, into a scratch file.
std::map<QString, Message> textsInSources(const QTemporaryDir& scratch) {
    const QString project = scratch.filePath("project.json");
    const auto generated =
        test::runProcess(DOREZVORN_CMAKE, {"-DIN_FILE=" DOREZVORN_LUPDATE_PROJECT, "-DOUT_FILE=" + project,
                                           "-P", DOREZVORN_LUPDATE_PROJECT_SCRIPT});
    EXPECT_EQ(generated.exitCode, 0) << generated.err.toStdString();
    const QString ts = scratch.filePath("sources.ts");
    const auto extracted =
        test::runProcess(DOREZVORN_LUPDATE, {"-project", project, "-ts", ts, "-locations", "none"});
    EXPECT_EQ(extracted.exitCode, 0) << extracted.err.toStdString();
    return readTs(ts);
}

QStringList placeholders(const QString& text) {
    QStringList found;
    for (const auto& match : QRegularExpression("%L?[0-9n]").globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

const QString translations = QStringLiteral(DOREZVORN_TRANSLATIONS_DIR);

} // namespace

// Every text the sources show has a finished translation in every shipped language, keeping the
// text's placeholders; English, whose texts are the keys, only needs its plural forms.
TEST(Translations, EveryShownTextIsTranslatedInEveryShippedLanguage) {
    QTemporaryDir scratch;
    const auto sources = textsInSources(scratch);
    ASSERT_GT(sources.size(), 40u) << "the lupdate project found the sources' texts";
    ASSERT_TRUE(sources.contains("Settings")); // C++ and QML alike
    ASSERT_TRUE(sources.contains("Turn On All"));

    for (const char* language : {"de", "fr", "ar", "he", "en"}) {
        SCOPED_TRACE(language);
        const bool english = QLatin1String(language) == "en";
        const auto shipped = readTs(QStringLiteral("%1/dorezvorn_%2.ts").arg(translations, language));
        for (const auto& [source, text] : sources) {
            if (english && !text.numerus)
                continue;
            const auto found = shipped.find(source);
            ASSERT_NE(found, shipped.end()) << "not in the file: " << source.toStdString();
            const Message& translation = found->second;
            EXPECT_TRUE(translation.finished) << source.toStdString();
            EXPECT_EQ(translation.numerus, text.numerus) << source.toStdString();
            ASSERT_FALSE(translation.forms.isEmpty()) << source.toStdString();
            for (const QString& form : translation.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty()) << source.toStdString();
                // A plural form may spell its number out ("one step"), but never drops another value.
                QStringList expected = placeholders(source);
                if (text.numerus && !form.contains("%n"))
                    expected.removeAll("%n");
                EXPECT_EQ(placeholders(form), expected)
                    << source.toStdString() << " -> " << form.toStdString();
            }
        }
    }
}

// The compiled translations are in the binary: each language changes the texts, and a count picks
// the language's plural form.
TEST(Translations, EachLanguageIsCompiledInWithItsPluralForms) {
    const struct {
        const char* language;
        const char* settings;
        const char* one;
        const char* two;
        const char* many;
        bool rightToLeft;
        const char* qtCancel;
    } cases[] = {
        {"en", "Settings", "1 step out of 10000", "2 steps out of 10000", "8421 steps out of 10000", false,
         "Cancel"},
        {"de", "Einstellungen", "1 Schritt von 10000", "2 Schritte von 10000", "8421 Schritte von 10000",
         false, "Abbrechen"},
        {"fr", "Réglages", "1 pas sur 10000", "2 pas sur 10000", "8421 pas sur 10000", false, "Annuler"},
        {"ar", "الإعدادات", "خطوة واحدة من أصل 10000", "خطوتان من أصل 10000", "8421 خطوة من أصل 10000", true,
         "ألغِ"},
        {"he", "הגדרות", "צעד אחד מתוך 10000", "2 צעדים מתוך 10000", "8421 צעדים מתוך 10000", true, "ביטול"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        test::LanguageScope language(QString::fromLatin1(c.language));
        EXPECT_EQ(L10n::localizedString("Settings"), QString::fromUtf8(c.settings));
        const QString key = "%n steps out of %1";
        EXPECT_EQ(L10n::localizedString(key, 1).arg(10000), QString::fromUtf8(c.one));
        EXPECT_EQ(L10n::localizedString(key, 2).arg(10000), QString::fromUtf8(c.two));
        EXPECT_EQ(L10n::localizedString(key, 8421).arg(10000), QString::fromUtf8(c.many));
        EXPECT_EQ(LocalizationManager::shared().isRightToLeft(), c.rightToLeft);
        // Qt's own texts follow, as the file dialog's buttons show them.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel));
    }
}
