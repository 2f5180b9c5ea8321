"""A Meson project that takes gruvel with tool_requires, built for another host, as
doc/integration.md's cure has it: PkgConfigDeps writes the build context's .pc files into a
folder of their own, and a second MesonToolchain, for the build machine, names that folder,
where dependency('gruvel', native: true) looks."""

import os

from conan import ConanFile
from conan.tools.gnu import PkgConfigDeps
from conan.tools.layout import basic_layout
from conan.tools.meson import Meson, MesonToolchain


class ZelkMesonCrossConan(ConanFile):
    name = "zelk-meson-cross"
    version = "0.1"
    settings = "os", "arch", "compiler", "build_type"
    exports_sources = "meson.build", "tables_size.c"

    def build_requirements(self):
        self.tool_requires("gruvel/[>=1.0 <2]")

    def layout(self):
        basic_layout(self)

    def generate(self):
        deps = PkgConfigDeps(self)
        deps.build_context_activated = ["gruvel"]
        deps.build_context_folder = os.path.join(self.generators_folder, "build")
        deps.generate()
        MesonToolchain(self).generate()
        native = MesonToolchain(self, native=True)
        native.pkg_config_path = os.path.join(self.generators_folder, "build")
        native.generate()

    def build(self):
        meson = Meson(self)
        meson.configure()
        meson.build()
