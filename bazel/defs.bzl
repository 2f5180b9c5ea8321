"""gruvel_tables(): zelk's chartables.c, written by gruvel at build time, for a cc_library."""

def _out_fault(out):
    """Says what is wrong with the name `out`, or returns "" for a good one."""
    if not out:
        return "is empty"
    if out.startswith("/") or (len(out) > 1 and out[1] == ":"):
        return "is absolute"
    if "\\" in out:
        return "has a backslash, where folders are written with '/'"
    parts = out.split("/")
    if ".." in parts:
        return "leaves its package through '..'"
    if "" in parts or "." in parts:
        return "has an empty or '.' part"
    return ""

def _gruvel_tables_impl(ctx):
    fault = _out_fault(ctx.attr.out)
    if fault:
        fail(("out = \"{out}\" {fault}: give a name relative to the package, such as " +
              "\"chartables.c\" or \"gen/chartables.c\"").format(out = ctx.attr.out, fault = fault))
    out = ctx.actions.declare_file(ctx.attr.out)
    gruvel = ctx.executable.gruvel

    # gruvel writes the text on standard output. A run that fails leaves no file behind under
    # any spawn strategy, so no part of a text is ever taken for the tables.
    ctx.actions.run_shell(
        outputs = [out],
        tools = [gruvel],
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
        "out": attr.string(default = "chartables.c"),
        "gruvel": attr.label(default = Label("//:gruvel"), executable = True, cfg = "exec"),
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

    A file of the name `out` checked in to this package would be found beside the sources
    that include it before the generated one, so loading stops naming it.

    Args:
      name: the target's name.
      out: the name that the sources include: relative to the package, with subfolders if
        wanted ("gen/chartables.c"), never absolute nor with '..'. "chartables.c" by default.
      **kwargs: `gruvel`, the program that writes the text (@gruvel//:gruvel by default),
        and the attributes every rule has (visibility, tags, ...).
    """
    stale = [] if _out_fault(out) else native.glob([out], allow_empty = True)
    if stale:
        fail(("{file} is checked in to the package //{package}, where gruvel_tables(name = " +
              "\"{name}\") writes it: the sources beside it would compile it in place of " +
              "gruvel's. Remove it, or give out another name.").format(
            file = stale[0],
            package = native.package_name(),
            name = name,
        ))
    _gruvel_tables(name = name, out = out, **kwargs)
