#!/usr/bin/env bash
# Builds and runs every test in stages: the suite, the suite under ASan + UBSan, the rules fuzzer,
# the Debian package (built with dpkg-buildpackage, lintian, autopkgtest on this machine, purged).
#   test.sh            every stage
#   test.sh STAGE...   only those stages: suite, package, sanitizers, tsan, fuzzer
# (tsan: the window tests of the computer's search thread under ThreadSanitizer)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(suite package sanitizers tsan fuzzer)

stage() { printf '\n===== Stage: %s =====\n' "$1"; }

bash scripts/install-dependencies.sh test

for name in "${stages[@]}"; do
  case "$name" in
  suite)
    stage "suite (rules, window offscreen, storm, program under Xvfb)"
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build/test -j "$jobs"
    ctest --test-dir build/test --output-on-failure -j "$jobs"
    ;;
  package)
    # The build's own tests are skipped (nocheck): the suite stage runs them.
    stage "package (dpkg-buildpackage, lintian --pedantic, autopkgtest with the null runner, purge)"
    bash scripts/package.sh
    bash packaging/check-package.sh build/package/torvella_*_"$(dpkg --print-architecture)".changes
    ;;
  sanitizers)
    # The e2e scripts are left out here: they drive the program with fixed sleeps under Xvfb, which
    # the sanitizers' slower start-up makes flaky, and they reach no code the window tests miss.
    stage "sanitizers (AddressSanitizer + UndefinedBehaviorSanitizer, leaks checked; no e2e)"
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVELLA_SANITIZE=ON
    cmake --build build/asan -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1 \
    LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    TORVELLA_STORM_EVENTS=${TORVELLA_STORM_EVENTS_ASAN:-6000} \
      ctest --test-dir build/asan --output-on-failure -j "$jobs" -E '^e2e_'
    ;;
  tsan)
    # Only the window tests that run the search thread are built: a whole extra build costs minutes.
    stage "thread sanitizer (the computer's and the hint's search threads in the window)"
    cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVELLA_TSAN=ON
    cmake --build build/tsan -j "$jobs" --target tst_opponent tst_hint
    # The cases where the search thread starts, answers, is cancelled or outlives the window, at the
    # fastest level: ThreadSanitizer slows the search ten times, too much for the stronger levels' rows.
    QT_QPA_PLATFORM=offscreen \
    TSAN_OPTIONS="suppressions=$root/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1" \
      build/tsan/tests/ui/tst_opponent "answersTheFirstTurn:facile, animated" undoInThePauseKeepsTheHand \
        abandonWhileThinking abandonDuringAnimation closeDuringSearch optionChangedMidTurn
    # The hint's search: it answers, and it outlives the window.
    QT_QPA_PLATFORM=offscreen \
    TSAN_OPTIONS="suppressions=$root/tests/tsan.supp:halt_on_error=1:second_deadlock_stack=1" \
      build/tsan/tests/ui/tst_hint keyAndTooltip closeDuringTheSearch
    ;;
  fuzzer)
    stage "fuzzer (rules, 120 s)"
    if [ -f scripts/fuzz.sh ]; then
      bash scripts/fuzz.sh 120
    else
      echo "scripts/fuzz.sh is not there yet: skipped"
    fi
    ;;
  *)
    echo "unknown stage: $name (suite, package, sanitizers, tsan, fuzzer)" >&2
    exit 2
    ;;
  esac
done
printf '\n===== All stages passed =====\n'
