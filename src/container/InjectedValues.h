// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "container/Injected.h"

namespace dv {

class Clock;
class Profile;
class KeyValueStore;
class UserDefaults;
class GoalManaging;
class GoalObserving;
class UnitManaging;
class UnitObserving;
class AuthorizationPrompter;
class SqliteHealthStore;
class AnalyticsClient;
class AnalyticsProtocol;
class UserNotificationCenter;
class Application;
class Bundle;
class DeepLinkManager;
class VornOneDeepLinkManager;
class HealthKitManager;
class HealthKitStarting;
class HealthKitPermissioning;
class DistanceObserver;
class ScreenNavigating;
class HapticFeedback;
class AIFeatureOpening;
class VornUserManager;
class VORNManager;
class AppThemeManager;
class LocalizationManager;
class SystemHelper;
class VornDatabase;
class ImportFolderService;
class OnboardingContainerViewController;
class AnalyticsService;
class FirebaseAnalyticsAdapterReporting;

// The registry of long-lived services, filled by the composition root (app/CompositionRoot.h):
// it provides each member's factory, and the member is made on its first read and then lives
// for the process; a derived member takes its base member's object on its own first read, so
// one object can serve in several roles. Replacing a member changes what every consumer sees at
// its next access.
struct InjectedValues {
    // Where the settings, the health store and the analytics outbox live.
    static InjectedMember<Profile>& profile();
    static InjectedMember<Clock>& clock();
    // The standard user-defaults store of the profile.
    static InjectedMember<UserDefaults>& userDefaults();
    static InjectedMember<KeyValueStore>& keyValueStore();  // derived: the userDefaults object

    static InjectedMember<GoalManaging>& goalManager();
    static InjectedMember<GoalObserving>& goalObserver();  // derived: the goalManager object
    static InjectedMember<UnitManaging>& unitManager();
    static InjectedMember<UnitObserving>& unitObserver();  // derived: the unitManager object

    // Asks the user for read access to health data; until the app installs its access sheet,
    // requests are dismissed (the command line stores answers with `authorize`).
    static InjectedMember<AuthorizationPrompter>& healthAccessPrompter();
    // The device health store of the profile ("health.sqlite").
    static InjectedMember<SqliteHealthStore>& healthStore();

    // The analytics client of the profile (outbox, uploads when configured).
    static InjectedMember<AnalyticsClient>& analyticsClient();
    static InjectedMember<AnalyticsProtocol>& analytics();  // derived: the analyticsService object
    // The desktop's notification centre on the session bus; local and push notifications share it.
    static InjectedMember<UserNotificationCenter>& notificationCenter();
    // State, badge, quick actions and device idiom. First read after the QGuiApplication exists.
    static InjectedMember<Application>& application();
    // The app's information dictionary, compiled in.
    static InjectedMember<Bundle>& mainBundle();
    static InjectedMember<DeepLinkManager>& deepLinkManager();
    // The host's user manager (VornUserManager.shared).
    static InjectedMember<VornUserManager>& userManager();
    // The bridge between the host and the app's root (VORNManager.shared).
    static InjectedMember<VORNManager>& vornManager();
    // Takes the umbrella's links and notification buttons.
    static InjectedMember<VornOneDeepLinkManager>& vornOneDeepLinkManager();
    // The one HealthKitManager, over the health store, with its own LocalNotificationManager on the
    // notification centre. Create on the main thread.
    static InjectedMember<HealthKitManager>& healthKitManager();
    static InjectedMember<HealthKitStarting>& healthKitStarter();              // derived: the healthKitManager object
    static InjectedMember<HealthKitPermissioning>& healthPermissionManager();  // derived: the healthKitManager object
    static InjectedMember<DistanceObserver>& distanceObserver();              // derived: the healthKitManager object

    // The window's stack of pushed screens.
    static InjectedMember<ScreenNavigating>& navigation();
    static InjectedMember<HapticFeedback>& hapticFeedback();
    // The host's AI feature: the insights sheet, pushed on the navigation stack.
    static InjectedMember<AIFeatureOpening>& aiFeature();

    // The app-wide objects the host and QML reach by their shared instance.
    static InjectedMember<AppThemeManager>& appThemeManager();
    static InjectedMember<LocalizationManager>& localizationManager();
    static InjectedMember<SystemHelper>& systemHelper();
    // The host's cloud database (VornDatabase.shared).
    static InjectedMember<VornDatabase>& vornDatabase();
    // The folder watch of the Import page. Create on the main thread.
    static InjectedMember<ImportFolderService>& importFolderService();
    // The host's onboarding container (OnboardingContainerViewController.shared).
    static InjectedMember<OnboardingContainerViewController>& onboardingContainer();
    // The one sink of the app's and the host's analytics.
    static InjectedMember<AnalyticsService>& analyticsService();
    // The host's analytics reporter: empty until the app's start-up sets it.
    static InjectedMember<FirebaseAnalyticsAdapterReporting>& firebaseAnalyticsReporting();

    // Forgets every member, as a new process would. For tests.
    static void resetAll();
};

} // namespace dv
