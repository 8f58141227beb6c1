// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/StepRecordDisplay.h"

#include "activity/UserDefaults.h"
#include "charts/ChartMath.h"
#include "ui/L10n.h"

#include <QLocale>
#include <cmath>
#include <unicode/locid.h>

namespace dv {

namespace {

// Turns a step record into what the charts show: a percent and its colour band, bar colours, date
// texts and short counts. Colours start from progressPercent, whose result picks a band that
// barColors then reorders, after handling bars without steps or with very few. Date texts start
// from the table in formats(), which gives each category a label pattern and a long pattern.
// BarTexts turns those patterns into formatters, keeps them per category and serves both the label
// and the spoken text. The free functions barLabel and chartAccessibilityText build a BarTexts for
// a single call, so code that draws many bars should keep one instead.
struct CategoryFormats {
    const char* label;
    bool labelInDeviceLocale;
    const char* longFormat;
};

CategoryFormats formats(StepRecord::Category category) {
    switch (category) {
    case StepRecord::Category::hourly:
    case StepRecord::Category::today:
        return {"HH", false, "MMM d, yyyy, HH:mm"};
    case StepRecord::Category::weekly:
        return {"EEE", false, "EEE, MMM d, yyyy"};
    case StepRecord::Category::monthly:
        return {"dd", true, "MMM d, yyyy"};
    case StepRecord::Category::yearly:
        return {"MMM", false, "MMMM, yyyy"};
    }
    // Reached only by a value outside the enumerators, which then gets the hourly formats.
    return {"HH", false, "MMM d, yyyy, HH:mm"};
}

// Reads ICU's default locale at each call, so nothing is cached here.
QString deviceLocaleId() {
    return QString::fromLatin1(icu::Locale::getDefault().getName());
}

// The shortest decimal form of a Double with at least one fractional digit: 1.5, 3.0, 300.0.
QString shortestDecimal(double value) {
    // The text can come out in exponent form, and a ".0" after an exponent would not be a number,
    // so the check below also looks for 'e'.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains('.') && !text.contains('e'))
        text += QStringLiteral(".0");
    return text;
}

// Scales by ten, rounds to a whole number and scales back: 1.234 becomes 12.34, then 12, then 1.2.
double roundedToOneDecimal(double value) {
    return std::round(value * 10) / 10;
}

} // namespace

double progressPercent(const StepRecord& record) {
    if (record.goal == 0)
        return 0;
    // The cast comes before the division, so the fraction is kept: 523 of 10000 gives 5.23.
    return static_cast<double>(record.stepCount) / record.goal * 100;
}

ProgressColors progressColors(double percent) {
    using namespace ProgressPalette;
    // The tests run upwards and each relies on the ones before it. The upper bounds belong to
    // their band up to 75, but 100 does not belong to lime: 99.9 is lime and 100 is green.
    if (percent <= 25)
        return {red, deepRed, red};
    if (percent <= 50)
        return {apricot, deepOrange, orange};
    if (percent <= 75)
        return {yellow, amber, gold};
    if (percent < 100)
        return {olive, lime, lime};
    return {green, brightGreen, brightGreen};
}

ProgressColors progressColors(const StepRecord& record) {
    return progressColors(progressPercent(record));
}

QList<QColor> barColors(const StepRecord& record) {
    const int steps = record.stepCount;
    // Tested before the minimum, because a small goal can bring the minimum down to 0 and a bar
    // without steps would then get a band colour.
    if (steps <= 0)
        return {ProgressPalette::gray, ProgressPalette::gray};
    // A goal of 10000 gives 500: 499 steps take the fixed red pair, while 500 steps go on to the
    // band lookup. With a goal of 0 the minimum is 0, and the record gets the band of 0 percent.
    const int minimumVisible = truncatedInt(record.goal * 0.05);
    if (steps < minimumVisible)
        return {ProgressPalette::red, ProgressPalette::deepRed};
    const ProgressColors band = progressColors(record);
    // At 60 percent the band is yellow, amber, gold, so the bar gets amber, then yellow; the third
    // colour is not used for bars.
    return {band[1], band[0]};
}

QString barLabel(const StepRecord& record, const Calendar& calendar) {
    return BarTexts(calendar).label(record);
}

QString chartAccessibilityText(const StepRecord& record, const Calendar& calendar) {
    return BarTexts(calendar).accessibilityText(record);
}

QString BarTexts::label(const StepRecord& record) {
    return formattersFor(record.recordType).label.format(record.date);
}

QString BarTexts::accessibilityText(const StepRecord& record) {
    // The count is written without digit grouping, so 12000 steps read "12000".
    return formattersFor(record.recordType).longDate.format(record.date) + QStringLiteral(", ") +
           L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "steps")) + QStringLiteral(", ") +
           QString::number(record.stepCount);
}

// Makes both formatters of a category on its first use and finds them in the map afterwards. The
// returned reference stays valid while other categories are added, because a std::map does not
// move its elements.
const BarTexts::Formatters& BarTexts::formattersFor(StepRecord::Category category) {
    auto found = formatters_.find(category);
    if (found == formatters_.end()) {
        const CategoryFormats format = formats(category);
        const QString label = QString::fromLatin1(format.label);
        // Only the label can use the device's locale; the long date is in the app's language for
        // every category.
        found = formatters_
                    .emplace(category, Formatters{format.labelInDeviceLocale ? deviceDateFormatter(label, calendar_)
                                                                             : localizedDateFormatter(label, calendar_),
                                                  localizedDateFormatter(QString::fromLatin1(format.longFormat), calendar_)})
                    .first;
    }
    return found->second;
}

QString abbreviatedCount(int count) {
    const double value = count;
    // The larger unit is tried first, since a count in millions would also pass the test for
    // thousands. 1500000 gives "1.5M", 1000 gives "1.0K" and 999 stays "999".
    if (value / 1'000'000 >= 1)
        return shortestDecimal(roundedToOneDecimal(value / 1'000'000)) + QLatin1Char('M');
    if (value / 1000 >= 1)
        return shortestDecimal(roundedToOneDecimal(value / 1000)) + QLatin1Char('K');
    return QString::number(count);
}

DateFormatter localizedDateFormatter(const QString& format, const Calendar& calendar) {
    // The language is read at each call, which is what lets a new formatter follow a language
    // change; one already made keeps its own.
    const QString language = UserDefaults::getCurrentLanguageCode();
    return DateFormatter(format, language.isEmpty() ? deviceLocaleId() : language, calendar);
}

DateFormatter deviceDateFormatter(const QString& format, const Calendar& calendar) {
    return DateFormatter(format, deviceLocaleId(), calendar);
}

// Returns the key untranslated: QT_TRANSLATE_NOOP only marks the text for the translation tools,
// so the caller does the lookup.
QString categoryTitleKey(StepRecord::Category category) {
    switch (category) {
    case StepRecord::Category::hourly:
    case StepRecord::Category::today:
        return QT_TRANSLATE_NOOP("DorezVorn", "Daily");
    case StepRecord::Category::weekly:
        return QT_TRANSLATE_NOOP("DorezVorn", "Weekly");
    case StepRecord::Category::monthly:
        return QT_TRANSLATE_NOOP("DorezVorn", "Monthly");
    case StepRecord::Category::yearly:
        return QT_TRANSLATE_NOOP("DorezVorn", "Annual");
    }
    return QT_TRANSLATE_NOOP("DorezVorn", "Daily");
}

} // namespace dv
