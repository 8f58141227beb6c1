#pragma once

#include <QFuture>

#include <functional>

namespace dv {

// Starts work on the shared concurrent executor (QThreadPool::globalInstance()). Nobody needs to
// wait for it; the future is for those who do (the command line, tests).
QFuture<void> detachedTask(std::function<void()> work);

// True on the thread that runs the application's event loop.
bool isMainThread();

// Runs work on the main thread's event loop, queued behind what is already there. Nothing runs
// when the application object is gone.
void runOnMain(std::function<void()> work);

} // namespace dv
