"""check_tables_test(): the test that zelk's compiled array holds the expected tables."""

load("@rules_cc//cc:defs.bzl", "cc_test")

def check_tables_test(name, deps):
    """check_tables.c of the package, linked with `deps`, run on //:expected_tables.bin."""
    cc_test(
        name = name,
        srcs = ["check_tables.c"],
        args = ["$(location //:expected_tables.bin)"],
        data = ["//:expected_tables.bin"],
        deps = deps,
    )
