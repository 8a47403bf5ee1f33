"""Test classes ctest runs as entries of their own, side by side: the
module's own entry runs the rest, so that a class added later still runs
there."""

import os
import unittest


def all_but_excepted(tests, module_globals):
    """The suite less the classes QORVA_TEST_CLASSES_EXCEPT names
    (comma-separated); a name that is no class of the module is an error."""
    skip = set(filter(None, os.environ.get("QORVA_TEST_CLASSES_EXCEPT", "").split(",")))
    unknown = skip - {name for name, value in module_globals.items() if isinstance(value, type)}
    if unknown:
        raise ValueError(f"QORVA_TEST_CLASSES_EXCEPT names no class here: {sorted(unknown)}")
    kept = unittest.TestSuite()
    for suite in tests:
        for test in suite:
            if type(test).__name__ not in skip:
                kept.addTest(test)
    return kept
