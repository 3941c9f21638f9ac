// SPDX-License-Identifier: GPL-3.0-or-later
#include "tst_sim.h"

#include <QTest>

// The test slots live in the *_tests.cpp files, one file per behaviour.
QTEST_GUILESS_MAIN(TestSim)
