// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace dv::bench {

// Where generated data is kept between runs (the build folder).
QString benchDataDirectory();

// A health-app export.xml of about `megabytes` MB made from the synthetic history (watch and
// phone minutes, user entries) plus heart-rate records, the most common other type of real
// exports. Made once; later calls return the existing file.
QString exportFile(int megabytes);

// A health store holding `years` of the synthetic history up to profileNow(), every type readable.
// Made once; later calls return the existing file.
QString profileDatabase(int years);

// The instant the profiles end.
const char* profileNow();

} // namespace dv::bench
