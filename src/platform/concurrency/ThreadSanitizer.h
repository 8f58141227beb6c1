// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// DOREZVORN_TSAN is defined in a build with the thread sanitizer (GCC's and clang's spellings).
#if defined(__SANITIZE_THREAD__)
#define DOREZVORN_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DOREZVORN_TSAN 1
#endif
#endif

namespace dv {

constexpr bool builtWithThreadSanitizer() {
#ifdef DOREZVORN_TSAN
    return true;
#else
    return false;
#endif
}

} // namespace dv
