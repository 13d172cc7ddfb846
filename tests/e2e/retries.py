"""The end-to-end cases' rules for doing a thing again and for going without.

- until() is the one way a case does something until it holds. Every time it does it again is
  a retry: counted, said on standard error, and reported with the case as "retries: N". With
  CI=true the budget is 0: a case that took a retry fails, naming what was retried. Elsewhere a
  retry is allowed, and still reported.
- unavailable() is the one way a case goes without what it needs: with CI=true the case fails,
  naming what is missing; elsewhere it is skipped, saying plainly what is missing.

A test class takes both through CountedTestCase."""

import os
import sys
import time
import unittest

IN_CI = os.environ.get("CI", "").lower() == "true"
# Retries a case may take before it fails; None: any number, reported.
BUDGET = 0 if IN_CI else None

_taken = []


def until(act, holds, what, timeout=10, attempts=2, interval=0.05):
    """Does act(), then waits up to timeout seconds for holds() to give something true, and
    gives that. When it has not, that is a retry of `what`: counted, and act() is done again,
    up to `attempts` times in all; after the last the wait's failure is raised."""
    for attempt in range(attempts):
        if attempt:
            _taken.append(what)
            sys.stderr.write("retry %d of %s\n" % (attempt, what))
            sys.stderr.flush()
        act()
        deadline = time.monotonic() + timeout
        while True:
            value = holds()
            if value:
                return value
            if time.monotonic() >= deadline:
                break
            time.sleep(interval)
    raise AssertionError("%s did not hold after %d attempt(s) of %g s"
                         % (what, attempts, timeout))


def take():
    """What was retried since the last call, in order, and forgets it."""
    taken = list(_taken)
    del _taken[:]
    return taken


def check(case):
    """Reports the retries taken since the last check (the case's own, and those of a module
    set-up before it) as "retries: N", and fails the case when they exceed the budget."""
    taken = take()
    sys.stderr.write("retries: %d (%s)%s\n" % (len(taken), case.id(),
                                               (": " + "; ".join(taken)) if taken else ""))
    sys.stderr.flush()
    if BUDGET is not None and len(taken) > BUDGET:
        case.fail("%d retries taken with CI=true, where %d may be: %s"
                  % (len(taken), BUDGET, "; ".join(taken)))


def unavailable(case, what, missing):
    """Fails the case with CI=true, skips it elsewhere, naming what it lacks. Nothing when
    nothing is missing."""
    if not missing:
        return
    reason = "%s needs what this machine lacks: %s" % (what, ", ".join(missing))
    if IN_CI:
        case.fail(reason + " (CI=true: nothing may be skipped)")
    case.skipTest(reason)


class CountedTestCase(unittest.TestCase):
    """A case whose retries are checked after everything else it does, its clean-ups
    included: the check is the first clean-up registered, so it runs last."""

    def run(self, result=None):
        self.addCleanup(check, self)
        return super().run(result)

    def clean_up_now(self):
        """Runs the clean-ups registered so far, but for the retry check, which stays for the
        end (a tear-down that must stop what a case started before it closes the program)."""
        check_entries = [entry for entry in self._cleanups if entry[0] is check]
        self._cleanups[:] = [entry for entry in self._cleanups if entry[0] is not check]
        self.doCleanups()
        self._cleanups[:] = check_entries
