// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFuture>

#include <functional>

class QThreadPool;

namespace dv {

// Runs work on a pool thread. The hand-over is announced to the thread sanitizer, which cannot see
// the locks inside Qt (Qt is not built with it).
void startTask(QThreadPool& pool, std::function<void()> work);

// Starts work on the shared concurrent executor (QThreadPool::globalInstance()). Nobody needs to
// wait for it; the future is for those who do (the command line, tests).
QFuture<void> detachedTask(std::function<void()> work);

// True on the thread that runs the application's event loop.
bool isMainThread();

// Runs work on the main thread's event loop, queued behind what is already there, from any
// thread. Nothing runs when the application object is gone.
void runOnMain(std::function<void()> work);

} // namespace dv
