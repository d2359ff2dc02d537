"""Every test registered with CTest carries exactly one label of its kind, so that
`ctest -L rules` (or ui, e2e, analysis, install, suite) runs that kind alone, and
the only other labels are the known extras (slow: over 10 s; memcheck)."""
import json
import subprocess
import sys

KINDS = {"rules", "ui", "e2e", "analysis", "install", "suite"}
EXTRAS = {"slow", "memcheck"}

ctest, build = sys.argv[1], sys.argv[2]
listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                         capture_output=True, text=True, check=True).stdout
faults = []
tests = json.loads(listing)["tests"]
for test in tests:
    labels = set()
    for prop in test.get("properties", []):
        if prop["name"] == "LABELS":
            labels = set(prop["value"])
    kinds = labels & KINDS
    if len(kinds) != 1:
        faults.append(f"{test['name']}: {len(kinds)} kinds among its labels {sorted(labels)}")
    if labels - KINDS - EXTRAS:
        faults.append(f"{test['name']}: unknown labels {sorted(labels - KINDS - EXTRAS)}")
for fault in faults:
    print("FAILED:", fault)
print(f"{len(tests)} tests, {len(faults)} without exactly one kind or with unknown labels")
sys.exit(1 if faults else 0)
