"""A Meson project's consumer of gruvel as Conan 2 writes it: gruvel as a tool_requires, and
PkgConfigDeps, which writes the gruvel.pc of a tool only where build_context_activated names
it. GRUVEL_PC_FOR_TOOLS, in the environment, is "0" to leave that line out."""

import os

from conan import ConanFile
from conan.tools.gnu import PkgConfigDeps


class ZelkMesonConan(ConanFile):
    name = "zelk-meson"
    version = "0.1"
    settings = "os", "arch", "compiler", "build_type"

    def build_requirements(self):
        self.tool_requires("gruvel/[>=1.0 <2]")

    def generate(self):
        deps = PkgConfigDeps(self)
        if os.environ.get("GRUVEL_PC_FOR_TOOLS") != "0":
            deps.build_context_activated = ["gruvel"]
        deps.generate()
