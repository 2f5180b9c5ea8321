"""gruvel_tables(): zelk's chartables.c, written by gruvel at build time, for a cc_library."""

def _out_fault(out):
    """Says what is wrong with the name `out`, or returns "" for a good one."""
    if type(out) != "string":
        return "is a %s, not a file name" % type(out)
    if not out:
        return "is empty"
    if out.startswith("/") or (len(out) > 1 and out[1] == ":"):
        return "is absolute"
    if ":" in out:
        return "has a ':', which a file name of a package cannot hold"
    if "\\" in out:
        return "has a backslash, where folders are written with '/'"
    parts = out.split("/")
    if ".." in parts:
        return "leaves its package through '..'"
    if "" in parts or "." in parts:
        return "has an empty or '.' part"
    return ""

def _gruvel_tables_impl(ctx):
    if ctx.attr.fault:
        fail(ctx.attr.fault)
    gruvel = ctx.executable.gruvel
    if not gruvel:
        fail(("gruvel = \"{label}\" is no program: name a target that Bazel can run, such " +
              "as a cc_binary or an sh_binary").format(label = ctx.attr.gruvel.label))
    out = ctx.actions.declare_file(ctx.attr.out)

    # gruvel writes the text on standard output. A run that fails leaves no file behind under
    # any spawn strategy, so no part of a text is ever taken for the tables. The program is
    # the action's one input, not a tool: a tool brings its runfiles tree, which is named for
    # the main workspace, into the action's key, and the cache would then serve no other
    # workspace.
    ctx.actions.run_shell(
        outputs = [out],
        inputs = [gruvel],
        command = "\"$1\" > \"$2\" || { status=$?; rm -f \"$2\"; exit \"$status\"; }",
        arguments = [gruvel.path, out.path],
        mnemonic = "GruvelTables",
        progress_message = "Writing %s with gruvel" % out.short_path,
    )

    # The folder that `#include "<out>"` is found from: the package's own in the output tree.
    folder = out.path[:-len(ctx.attr.out)].rstrip("/")

    # CcInfo and cc_common are globals in every Bazel up to 8, and the rules_cc that Bazel 4
    # pins has no module to load them from.
    # buildifier: disable=native-cc-info
    # buildifier: disable=native-cc-common
    return [
        DefaultInfo(files = depset([out])),
        CcInfo(compilation_context = cc_common.create_compilation_context(
            headers = depset([out]),
            quote_includes = depset([folder]),
        )),
    ]

_gruvel_tables = rule(
    implementation = _gruvel_tables_impl,
    doc = "The rule behind gruvel_tables(), whose docstring is its contract.",
    attrs = {
        "out": attr.string(
            default = "chartables.c",
            doc = "The name that the sources include, relative to the package.",
        ),
        "fault": attr.string(doc = "What gruvel_tables() found wrong with its arguments."),
        "gruvel": attr.label(
            default = Label("//:gruvel"),
            executable = True,
            cfg = "exec",
            doc = "The program that writes the text, built for the machine that runs the build.",
        ),
    },
    provides = [CcInfo],  # buildifier: disable=native-cc-info
)

def gruvel_tables(name, out = "chartables.c", **kwargs):
    """Writes zelk's default character tables with gruvel at build time.

    A `cc_library` that lists this target in `deps` compiles `#include "chartables.c"` (or
    the name given as `out`) against the generated file, from any package of any repository.
    The file is never compiled on its own. gruvel is built for the machine that runs the
    build (the exec configuration) whatever the target, and the action reads nothing but
    gruvel, so a cache keyed by inputs serves it across machines.

    A file of the name `out` checked in to this package, in its folder or in any folder below
    it, would be found beside the sources there that include it before the generated one, so
    loading stops naming it; so does a second gruvel_tables() of the package with the same
    `out`.

    Args:
      name: the target's name.
      out: the name that the sources include: relative to the package, with subfolders if
        wanted ("gen/chartables.c"), never absolute nor with '..'. "chartables.c" by default.
      **kwargs: `gruvel`, the program that writes the text (@gruvel//:gruvel by default),
        and the attributes every rule has (visibility, tags, ...).
    """
    fault = _out_fault(out)
    if fault:
        shown = ("\"%s\"" % out) if type(out) == "string" else repr(out)
        fault = ("out = {out} {fault}: give a name relative to the package, such as " +
                 "\"chartables.c\" or \"gen/chartables.c\"").format(out = shown, fault = fault)
    else:
        for rule in native.existing_rules().values():
            if rule["kind"] == "_gruvel_tables" and rule["out"] == out:
                fault = ("out = \"{out}\" is written by gruvel_tables(name = \"{other}\") " +
                         "of this package already: give each its own out").format(
                    out = out,
                    other = rule["name"],
                )
    if fault:
        # Analysis stops at this target alone, naming the attribute; the package still loads.
        _gruvel_tables(name = name, out = "", fault = fault, **kwargs)
        return

    # Not through the links that Bazel makes in a workspace's folder to its output trees.
    stale = native.glob(["**/" + out], exclude = ["bazel-*/**"], allow_empty = True)
    if stale:
        fail(("{file} is checked in to the package //{package}, where gruvel_tables(name = " +
              "\"{name}\") writes it: the sources beside it would compile it in place of " +
              "gruvel's. Remove it, or give out another name.").format(
            file = stale[0],
            package = native.package_name(),
            name = name,
        ))
    _gruvel_tables(name = name, out = out, **kwargs)
