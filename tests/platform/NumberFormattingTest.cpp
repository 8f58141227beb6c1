// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/calendar/NumberFormatting.h"

#include <QTextBoundaryFinder>
#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <gtest/gtest.h>

using namespace dv;

// Covers two number formatters: formattedNumber, which writes a fixed count of decimals whatever
// the default locale, and spacedDecimalText, which separates groups of three digits with a
// no-break space. ICU's default locale is shared by the whole process, so tests that change it
// save the old one first and put it back at the end.
struct NumberCase {
    double value;
    int digits;
    const char* text;
};

class FormattedNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormattedNumber, UsesPosixLocaleAndRoundsHalfUp) {
    const NumberCase c = GetParam();
    EXPECT_EQ(formattedNumber(c.value, c.digits), QString::fromUtf8(c.text));
}

// 0.125 is exact in binary and so a true tie: rounding half to even would give 0.12. 12 is padded
// to two decimals, and 12345.678 shows that no group separator is written.
INSTANTIATE_TEST_SUITE_P(Examples, FormattedNumber,
                         ::testing::Values(NumberCase{3.14159, 2, "3.14"}, NumberCase{12, 2, "12.00"},
                                           NumberCase{812, 0, "812"}, NumberCase{2.345, 2, "2.35"},
                                           NumberCase{0.125, 2, "0.13"}, NumberCase{0, 0, "0"},
                                           NumberCase{12345.678, 2, "12345.68"}));

TEST(FormattedNumber, IgnoresTheUserRegion) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale saved = icu::Locale::getDefault();
    // German writes 3,14, so a formatter that followed the default locale would fail the next
    // check.
    icu::Locale::setDefault(icu::Locale("de_DE"), status);
    EXPECT_EQ(formattedNumber(3.14159, 2), "3.14");
    icu::Locale::setDefault(saved, status);
}

TEST(SpacedDecimalText, GroupsWithANoBreakSpace) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale saved = icu::Locale::getDefault();
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    EXPECT_EQ(spacedDecimalText(12345), "12\u00a0345");
    EXPECT_EQ(spacedDecimalText(14000), "14\u00a0000");
    // Four digits are already grouped; some locales leave numbers of this length unseparated.
    EXPECT_EQ(spacedDecimalText(6000), "6\u00a0000");
    EXPECT_EQ(spacedDecimalText(950), "950");
    // The fraction follows a plain point and is neither grouped nor padded.
    EXPECT_EQ(spacedDecimalText(1234567.5), "1\u00a0234\u00a0567.5");
    icu::Locale::setDefault(saved, status);
}

// Wherever a shown text wraps, it does so between words, never between a number's groups.
TEST(SpacedDecimalText, OffersNoLineBreakInsideTheNumber) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale saved = icu::Locale::getDefault();
    // These locales differ in separators, digits and writing direction, so a dependence on any of
    // them shows up below.
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "ar_EG", "he_IL", "en_US_POSIX"}) {
        icu::Locale::setDefault(icu::Locale(locale), status);
        const QString number = spacedDecimalText(1234567);
        const QString text = QStringLiteral("%1 samples added").arg(number);
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        // The boundary at the end of the text is skipped. Any other must lie at or after the
        // number's last character; a break after "1" would be at 1 or 2 and fail.
        for (qsizetype at = lines.toNextBoundary(); at != -1 && at < text.size(); at = lines.toNextBoundary())
            EXPECT_GE(at, number.size()) << locale << ": a break at " << at << " in " << text.toStdString();
        // Seven digits and two separators make 9, so there is no room for hidden direction marks.
        EXPECT_EQ(number.size(), 9) << locale << ": " << number.toStdString();
    }
    icu::Locale::setDefault(saved, status);
}
