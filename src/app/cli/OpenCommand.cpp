// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppInstanceChannel.h"
#include "app/BuildSettings.h"
#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "container/InjectedValues.h"
#include "platform/profile/Profile.h"

#include <QCoreApplication>
#include <QProcess>

namespace dv {

namespace {

// Hands a link to the app instance running for the current profile, or starts the app detached
// when there is none or no link was given. runOpenCommand checks the arguments, tries delivery
// first and only then asks hasDisplay, so a running app can take a link even from a shell without
// a display. It returns 0 after delivery or start and 1 on failure; bad arguments leave as
// UsageError. hasDisplay treats a platform name starting with offscreen or minimal as no display,
// even when DISPLAY is set.
bool hasDisplay() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal")))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

// The desktop entry runs `open %u`: with a link it hands it over, without one it is the launcher.
int runOpenCommand(CommandContext& context) {
    if (context.arguments.size() > 1)
        throw UsageError{QStringLiteral("usage: open [URL]")};
    const QString profileDirectory = InjectedValues::profile().get()->directory();
    QStringList appArguments{QStringLiteral("--profile"), profileDirectory};
    const bool withLink = !context.arguments.isEmpty();

    if (withLink) {
        // StrictMode turns a malformed link into an invalid QUrl instead of quietly correcting it.
        const QUrl url(context.arguments.at(0), QUrl::StrictMode);
        const AcceptedLinks accepted = BuildSettings::acceptedLinks();
        if (!accepted.accepts(url))
            throw UsageError{QStringLiteral("'%1' is not a %2: link or an https://%3 link")
                                 .arg(context.arguments.at(0), accepted.scheme, accepted.universalLinkHost)};
        switch (sendLinkToRunningInstance(profileDirectory, url)) {
        case LinkDelivery::delivered:
            context.out << "dorez-vorn open: delivered to the running app\n";
            return 0;
        case LinkDelivery::refused:
            context.err << "dorez-vorn open: the running app did not take the link\n";
            return 1;
        // Only this outcome goes on to start the app; the other two have already answered for the
        // link.
        case LinkDelivery::noRunningInstance:
            break;
        }
        appArguments << QStringLiteral("--link") << QString::fromUtf8(url.toEncoded());
    }

    if (!hasDisplay()) {
        context.err
            << (withLink ? "dorez-vorn open: the app is not running and there is no display to start it on\n"
                         : "dorez-vorn open: there is no display to start the app on\n");
        return 1;
    }
    // The app outlives this command: holding its caller's pipes would keep `$(dorez-vorn open)` waiting.
    QProcess app;
    // The same executable is started without a subcommand, which makes its main open the app
    // window.
    app.setProgram(QCoreApplication::applicationFilePath());
    app.setArguments(appArguments);
    app.setStandardInputFile(QProcess::nullDevice());
    app.setStandardOutputFile(QProcess::nullDevice());
    app.setStandardErrorFile(QProcess::nullDevice());
    if (!app.startDetached()) {
        context.err << "dorez-vorn open: could not start the app\n";
        return 1;
    }
    context.out << (withLink ? "dorez-vorn open: started the app with the link\n"
                             : "dorez-vorn open: started the app\n");
    return 0;
}

} // namespace dv
