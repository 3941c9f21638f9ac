// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only so that the build makes the tests' shared precompiled header.
