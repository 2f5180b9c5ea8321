# A stale chartables.c in the build folder once configuration is done. It compiles but holds
# one byte, so a build that takes it fails its check, not its compile.
file(WRITE "${bin}/chartables.c" "static unsigned char zelk_default_tables[] = {0};\n")
