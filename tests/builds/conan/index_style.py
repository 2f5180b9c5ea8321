"""A recipe for gruvel in the style of the central index's build tools, with nothing of
gruvel's own: gruvel's CMake config removed, CMakeDeps to write gruvel-config.cmake with an
INTERFACE gruvel::gruvel, and gruvel_target_tables.cmake as its build module, kept where
MODULE_FOLDER says (share/cmake/gruvel, where the install puts it, when not given; lib/cmake,
where the index's recipes of other build tools keep theirs). GRUVEL_SOURCE, in the
environment, is the tree to package; VERSION its version."""

import os

from conan import ConanFile
from conan.tools.cmake import CMake, CMakeToolchain, cmake_layout
from conan.tools.files import copy, rename, rm


class GruvelConan(ConanFile):
    name = "gruvel"
    version = os.environ.get("VERSION", "0")
    license = "MIT"
    package_type = "application"
    settings = "os", "arch", "compiler", "build_type"

    def export_sources(self):
        for pattern in ("CMakeLists.txt", "LICENSE", "cmake/*", "char_tables/*", "gruvel/*",
                        "doc/*"):
            copy(self, pattern, src=os.environ["GRUVEL_SOURCE"], dst=self.export_sources_folder)

    def layout(self):
        cmake_layout(self)

    def generate(self):
        toolchain = CMakeToolchain(self)
        toolchain.cache_variables["GRUVEL_TESTS"] = False
        toolchain.cache_variables["GRUVEL_BENCH"] = False
        toolchain.generate()

    def build(self):
        cmake = CMake(self)
        cmake.configure()
        cmake.build()

    _module_folder = os.environ.get("MODULE_FOLDER", "share/cmake/gruvel")

    def package(self):
        CMake(self).install()
        installed_folder = os.path.join(self.package_folder, "share", "cmake", "gruvel")
        rm(self, "gruvel-config*.cmake", installed_folder)
        rm(self, "gruvel-targets*.cmake", installed_folder)
        module_folder = os.path.join(self.package_folder, self._module_folder)
        if module_folder != installed_folder:
            os.makedirs(os.path.dirname(module_folder), exist_ok=True)
            rename(self, installed_folder, module_folder)

    def package_id(self):
        del self.info.settings.compiler

    def package_info(self):
        self.cpp_info.includedirs = []
        self.cpp_info.libdirs = []
        self.cpp_info.set_property("cmake_file_name", "gruvel")
        self.cpp_info.set_property("cmake_target_name", "gruvel::gruvel")
        self.cpp_info.set_property("cmake_build_modules",
                                   [os.path.join(self._module_folder,
                                                 "gruvel_target_tables.cmake")])
