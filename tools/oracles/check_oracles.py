"""Checks that the independent readers the tests rely on are importable."""
import importlib
import sys

missing = []
for name in ("ezdxf", "ezdxf.addons.drawing", "matplotlib"):
    try:
        importlib.import_module(name)
    except Exception as exc:  # report every missing reader at once
        missing.append(f"{name}: {exc}")
if missing:
    print("\n".join(missing))
    sys.exit(1)
print("oracles: ezdxf", importlib.import_module("ezdxf").__version__)
