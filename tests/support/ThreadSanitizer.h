// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/concurrency/ThreadSanitizer.h"

namespace dv::test {

// Qt starts a child process with a vfork-style clone (CLONE_VM | CLONE_VFORK): until its exec the
// child runs in the parent's memory, through the thread sanitizer's runtime, which then no longer
// sees the parent thread's own locks. Afterwards even a hand-over under one std::mutex is reported
// as a race. Tests that start a process and then hand work between threads skip under the sanitizer.
inline constexpr char processStartBlindsThreadSanitizer[] =
    "a started child process hides this thread's locks from the thread sanitizer";

} // namespace dv::test
