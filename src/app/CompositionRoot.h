// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace dv {

class HealthKitManager;
class HealthStore;
struct HealthDataServices;
struct InsightSources;

// The composition root: says once, in dependency order, how the container makes each long-lived
// service. A service is made on its first read, so a run's profile and clock (set from the command
// line or by a test) are in place before anything opens them, and the Application comes after the
// QGuiApplication. Every program calls this before its first read of the container; resetAll()
// forgets what was made and keeps these recipes.
void fillInjectedValues();

// What the Health data window and the insights are handed, from the filled container.
HealthDataServices healthDataServices();
InsightSources insightSources();

// The health manager over `store`, with the container's other services: the root's over the
// profile's store, a test's over a store of its own.
std::shared_ptr<HealthKitManager> makeHealthKitManager(std::shared_ptr<HealthStore> store);

} // namespace dv
