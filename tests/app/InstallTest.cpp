// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BuildSettings.h"
#include "support/ProgramRun.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::ProgramRun;
using test::runProcess;

// Installs the build into a temporary prefix before each test and then examines what landed there:
// the exact set of files, the desktop entry and metadata as outside validators judge them, the
// icons, the manual page and the running program. The fixture makes the prefix and turns relative
// paths into paths inside it, and the tests read or run files from that tree. Paths that carry the
// app's id are built from this one constant, so the tests agree on where a file should be.
const QString appId = QStringLiteral(DOREZVORN_APP_ID);
// Edge lengths in pixels. The file list and the icon test both loop over these, so a size added to
// the install rules has to be added here too, or the exact file comparison fails.
const QList<int> iconSizes{16, 24, 32, 48, 64, 128, 256, 512};

// The build installed into a fresh temporary prefix, as `cmake --install` does for a user or a package.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to
        // examine a missing or half-filled prefix.
        ASSERT_TRUE(prefix_.isValid());
        const ProgramRun install =
            runProcess(QStringLiteral(DOREZVORN_CMAKE_COMMAND),
                       {QStringLiteral("--install"), QStringLiteral(DOREZVORN_BUILD_DIR),
                        QStringLiteral("--prefix"), prefix_.path()});
        ASSERT_EQ(install.exitCode, 0) << qPrintable(install.out + install.err);
    }

    QString installed(const QString& path) const { return prefix_.filePath(path); }
    QString desktopEntry() const {
        return installed(QStringLiteral("share/applications/%1.desktop").arg(appId));
    }
    QString metainfo() const {
        return installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId));
    }

    // The value of a key of the desktop entry's main group.
    QString desktopEntryValue(const QString& key) const {
        QFile file(desktopEntry());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // The equals sign belongs to the prefix, so that asking for "Name" does not stop at a line
        // such as "Name[de]=...".
        const QString prefix = key + QLatin1Char('=');
        // Group headers are not looked at and the first match wins, so the result is the main
        // group's value as long as that group comes first and has the key.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        // A missing key gives the same empty string as a file that cannot be opened, so a
        // comparison with a non-empty expected value fails in both cases.
        return {};
    }

    // GoogleTest builds a new fixture for each test, so each one gets its own directory, which is
    // deleted with the fixture.
    QTemporaryDir prefix_;
};

TEST_F(InstallTest, PutsTheProgramEntryIconsMetadataAndLicencesUnderThePrefix) {
    QStringList expected{
        QStringLiteral("bin/dorez-vorn"),
        QStringLiteral("share/applications/%1.desktop").arg(appId),
        QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId),
        QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId),
        QStringLiteral("share/doc/dorez-vorn/copyright"),
        QStringLiteral("share/doc/dorez-vorn/OFL.txt"),
        QStringLiteral("share/doc/dorez-vorn/changelog.gz"),
        QStringLiteral("share/man/man1/dorez-vorn.1.gz"),
        QStringLiteral("share/bash-completion/completions/dorez-vorn"),
        QStringLiteral("share/zsh/vendor-completions/_dorez-vorn"),
    };
    // Both places of %1 take the size, so 16 gives share/icons/hicolor/16x16/apps/ followed by the
    // id and .png.
    for (int size : iconSizes)
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
    QStringList files;
    for (QDirIterator it(prefix_.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(prefix_.path()).relativeFilePath(it.next());
    // Directory iteration promises no order, so both lists are sorted first. Comparing them whole
    // makes an unexpected extra file fail the test just as a missing one does.
    files.sort();
    expected.sort();
    EXPECT_EQ(files, expected);
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("bin/dorez-vorn"))).isExecutable());
}

TEST_F(InstallTest, DesktopEntryAndMetadataPassTheirValidators) {
    const ProgramRun entry = runProcess(QStringLiteral(DOREZVORN_DESKTOP_FILE_VALIDATE), {desktopEntry()});
    EXPECT_EQ(entry.exitCode, 0) << qPrintable(entry.out + entry.err);
    // Exit code 0 alone would let warnings through, so the validator must also print nothing.
    EXPECT_EQ(entry.out + entry.err, QString()) << "no warnings either";

    // With the multiline option, ^ matches at the start of each output line, so an indented "  I:
    // ..." in the middle of the report is found as well.
    const QRegularExpression finding(QStringLiteral("^\\s*[EWI]: "), QRegularExpression::MultilineOption);
    // The metadata file on its own, then the installed tree (its launchable names the installed entry).
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo()},
          QStringList{QStringLiteral("validate-tree"), QStringLiteral("--no-net"), prefix_.path()}}) {
        const ProgramRun metadata = runProcess(QStringLiteral(DOREZVORN_APPSTREAMCLI), arguments);
        EXPECT_EQ(metadata.exitCode, 0) << qPrintable(metadata.out + metadata.err);
        // Informational findings fail the test too, even when the exit code is 0.
        EXPECT_FALSE(metadata.out.contains(finding)) << qPrintable(metadata.out);
    }
}

TEST_F(InstallTest, DesktopEntryStartsTheInstalledProgramWithItsIconAndTakesTheAppsLinks) {
    // `open %u`: without a link the launcher, with one the handler of the app's scheme.
    EXPECT_EQ(desktopEntryValue(QStringLiteral("Exec")), QStringLiteral("dorez-vorn open %u"));
    EXPECT_TRUE(QFileInfo::exists(installed(QStringLiteral("bin/dorez-vorn"))));
    EXPECT_EQ(desktopEntryValue(QStringLiteral("MimeType")),
              QStringLiteral("x-scheme-handler/%1;").arg(BuildSettings::appUrlScheme));
    EXPECT_EQ(desktopEntryValue(QStringLiteral("Icon")), appId);
    // The window's X11 class, by which desktops match a running window to its entry.
    EXPECT_EQ(desktopEntryValue(QStringLiteral("StartupWMClass")), QStringLiteral("dorez-vorn"));
}

TEST_F(InstallTest, IconComesScalableAndInEverySizeDesktopsAskFor) {
    const QImage scalable(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId)));
    EXPECT_FALSE(scalable.isNull());
    for (int size : iconSizes) {
        const QString path =
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("png")) << size;
        // A file that cannot be decoded reads as a null image of size 0x0, so this check covers
        // damaged files as well as wrong dimensions.
        EXPECT_EQ(reader.read().size(), QSize(size, size)) << size;
    }
}

TEST_F(InstallTest, ManualPageIsTheInstalledProgramsHelp) {
    const ProgramRun page =
        runProcess(QStringLiteral("gzip"),
                   {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/dorez-vorn.1.gz"))});
    ASSERT_EQ(page.exitCode, 0) << qPrintable(page.err);
    const ProgramRun help = runProcess(installed(QStringLiteral("bin/dorez-vorn")),
                                       {QStringLiteral("help"), QStringLiteral("--roff")});
    ASSERT_EQ(help.exitCode, 0) << qPrintable(help.err);
    EXPECT_EQ(page.out, help.out);
    // Equality alone would also hold for two empty outputs; a known heading shows that there is a
    // real page.
    EXPECT_TRUE(page.out.contains(QStringLiteral(".SH EXIT STATUS\n")));
}

TEST_F(InstallTest, InstalledProgramStartsOffscreenAndWritesItsScreenshot) {
    QTemporaryDir run;
    // The screenshot and the profile go to a directory of their own, apart from the installed
    // tree, and disappear with it after the test.
    const QString png = run.filePath(QStringLiteral("s.png"));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DISPLAY"), QString());
    const ProgramRun app = runProcess(installed(QStringLiteral("bin/dorez-vorn")),
                                      {QStringLiteral("--profile"), run.filePath(QStringLiteral("profile")),
                                       QStringLiteral("--screenshot"), png},
                                      environment);
    ASSERT_EQ(app.exitCode, 0) << qPrintable(app.err);
    QImageReader reader(png);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    // The format check does not prove that the pixels can be decoded; reading the image does.
    EXPECT_FALSE(reader.read().isNull());
}

} // namespace
} // namespace dv
